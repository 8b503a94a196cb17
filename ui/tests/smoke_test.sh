#!/usr/bin/env bash
# Starts the real program on an X server of its own, finds its window, photographs it and closes it
# as a user would, then checks the exit code and the window's size and place in the server's own
# pixels: on a bare server, where the window is its client area; on dense screens, at scale factors
# 2 and 1.5, where every pixel of the window scales; and under a window manager (openbox), whose
# frame counts towards the window's outer size. The framed window's picture is the README's.
# Usage: smoke_test.sh PATH/TO/ostrevan PATH/TO/close-window SCREENSHOT.png
set -u
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1
close_window=$2
screenshot=$3
mkdir -p "$(dirname "$screenshot")"
work=$(mktemp -d)
on_exit "rm -rf '$work'"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# A screen of 1920 x 1080, which every scale factor here divides into whole logical pixels.
screen_width=1920
screen_height=1080
start_xvfb "${screen_width}x${screen_height}" || exit 1

# Device pixels for a length in logical pixels at a scale factor, rounded half up as Qt does.
device() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n * s + 0.5 }'; }

logical() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n / s }'; }

# The colour of one pixel of a picture, as six hex digits.
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

# run_window WHERE SCALE SLACK [SCREENSHOT]: one run of the program at a scale factor, its window
# measured, photographed and closed. SLACK is how many device pixels the outer size and place may be
# off by: none, unless a window manager's frame is not a whole number of logical pixels.
run_window() {
    local where=$1 scale=$2 slack=$3 shot=${4:-} window geometry x y width height extents
    local left=0 right=0 top=0 bottom=0 outer_width outer_height want_x want_y status
    QT_SCALE_FACTOR=$scale "$program" 2>"$work/program.log" &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ostrevan$' | head -n1)
    check "$where: the window titled Ostrevan appears" test -n "$window"
    if [ -n "$window" ]; then
        # The first idle pass, the first paint and any framing have happened once the screen
        # stops changing.
        steady_picture "$work/screen.png" -window root
        geometry=$(xwininfo -id "$window")
        x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
        y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
        width=$(awk '/Width:/ {print $2}' <<<"$geometry")
        height=$(awk '/Height:/ {print $2}' <<<"$geometry")
        # The frame's widths: left, right, top, bottom, as the window manager announces them.
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9]*, [0-9, ]*' || true)
        [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<<"$extents"
        outer_width=$((width + left + right))
        outer_height=$((height + top + bottom))
        echo "$where: outer ${outer_width} x ${outer_height} at $((x - left)), $((y - top)) (client ${width} x ${height}, frame $left $right $top $bottom)"
        # Centred in logical pixels: ((screen - 325) / 2, (screen - 350) / 2), each halving truncated.
        want_x=$(device $((($(logical "$screen_width" "$scale") - 325) / 2)) "$scale")
        want_y=$(device $((($(logical "$screen_height" "$scale") - 350) / 2)) "$scale")
        check "$where: outer size $(device 325 "$scale") x $(device 350 "$scale") (client ${width} x ${height}, frame $left $right $top $bottom)" \
            within "$slack" "$outer_width $outer_height" "$(device 325 "$scale") $(device 350 "$scale")"
        check "$where: centred at $want_x, $want_y (frame at $((x - left)), $((y - top)))" \
            within "$slack" "$((x - left)) $((y - top))" "$want_x $want_y"
        # The screen's own pixels: the question field ends and the panel begins 184 logical pixels
        # above the bottom, and the answer field begins 45 pixels below the panel's top.
        local panel_top=$((y + height - $(device 184 "$scale"))) column=$((x + $(device 100 "$scale")))
        check "$where: the question field reaches down to the panel, scaled" \
            equal "$(pixel "$work/screen.png" "$column" $((panel_top - $(device 8 "$scale"))))" FFFFFF
        check "$where: the panel, scaled, lies between the two fields" \
            not_equal "$(pixel "$work/screen.png" "$column" $((panel_top + $(device 3 "$scale"))))" FFFFFF
        check "$where: the answer field starts 45 pixels into the panel, scaled" \
            equal "$(pixel "$work/screen.png" "$column" $((panel_top + $(device 49 "$scale"))))" FFFFFF
        if [ -n "$shot" ]; then
            convert "$work/screen.png" -crop "${outer_width}x${outer_height}+$((x - left))+$((y - top))" +repage -strip "$shot"
            check "$where: a screenshot of the window, frame and all, is saved" \
                equal "$(identify -format '%w x %h' "$shot")" "$outer_width x $outer_height"
        fi
        "$close_window" "$window"
        check "$where: the close request is sent" test $? -eq 0
        for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    fi
    wait "$program_pid"
    status=$?
    program_pid=
    check "$where: the program ends with exit code 0 (got $status)" test "$status" -eq 0
    if [ "$checks_failed" -gt 0 ]; then cat "$work/program.log"; fi
}

# within SLACK "A B" "C D": each number of the first pair is within SLACK of the second's.
within() {
    local slack=$1 a b c d
    read -r a b <<<"$2"
    read -r c d <<<"$3"
    [ $((a > c ? a - c : c - a)) -le "$slack" ] && [ $((b > d ? b - d : d - b)) -le "$slack" ] \
        || { echo "    got '$2', want '$3' (give or take $slack)"; false; }
}
not_equal() {
    [ "$1" != "$2" ] || { echo "    got '$1', want anything else"; false; }
}

run_window "bare X server" 1 0
run_window "bare X server at scale 2" 2 0
run_window "bare X server at scale 1.5" 1.5 0

check "openbox starts" start_openbox
run_window "under openbox" 1 0 "$screenshot"
# In other languages, as a writer's locale asks for them; Arabic mirrored. Each picture is looked at.
for locale in ja_JP ar_EG ru_RU de_DE; do
    LC_ALL=$locale.UTF-8 run_window "under openbox in ${locale%_*}" 1 0 "${screenshot%.png}-${locale%_*}.png"
done
# Openbox's frame is 2 x 25 device pixels, which no scale factor of 2 or 1.5 divides into whole
# logical pixels, and Qt keeps a window's geometry in whole logical pixels.
run_window "under openbox at scale 2" 2 2

finish
