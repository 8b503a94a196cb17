#!/usr/bin/env bash
# Starts the real program on an X server of its own, finds its window, photographs it and closes it
# as a user would, then checks the exit code and where the window stood: first on a bare server,
# where the window is its client area, then under a window manager (openbox), whose frame counts
# towards the window's outer size.
# Usage: smoke_test.sh PATH/TO/ostrevan PATH/TO/close-window SCREENSHOT.png
set -u
program=$1
close_window=$2
screenshot=$3
work=$(mktemp -d)
passed=0
failed=0
check() {
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
stop() { [ -n "${1:-}" ] && kill "$1" 2>/dev/null; }
cleanup() {
    stop "${program_pid:-}"
    stop "${wm_pid:-}"
    stop "${xvfb_pid:-}"
    rm -rf "$work"
}
trap cleanup EXIT

# A screen of 1024 x 768: the window's outer 325 x 350 belong at ((1024 - 325) / 2, (768 - 350) / 2).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

# run_window WHERE [SCREENSHOT]: one run of the program, its window measured and closed.
run_window() {
    local where=$1 shot=${2:-} window geometry x y width height extents left=0 right=0 top=0 bottom=0
    "$program" 2>"$work/program.log" &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ostrevan$' | head -n1)
    check "$where: the window titled Ostrevan appears" test -n "$window"
    if [ -n "$window" ]; then
        sleep 1 # let the first idle pass, the first paint and any framing happen
        geometry=$(xwininfo -id "$window")
        x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
        y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
        width=$(awk '/Width:/ {print $2}' <<<"$geometry")
        height=$(awk '/Height:/ {print $2}' <<<"$geometry")
        # The frame's widths: left, right, top, bottom, as the window manager announces them.
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9][0-9]*, [0-9, ]*' || true)
        [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<<"$extents"
        check "$where: outer size 325 x 350 (client ${width} x ${height}, frame $left $right $top $bottom)" \
            test "$((width + left + right)) x $((height + top + bottom))" = "325 x 350"
        check "$where: centred on the screen (frame at $((x - left)), $((y - top)))" \
            test "$((x - left)),$((y - top))" = "349,209"
        if [ -n "$shot" ]; then
            import -window "$window" "$shot"
            check "$where: a screenshot is saved" test -s "$shot"
        fi
        "$close_window" "$window"
        check "$where: the close request is sent" test $? -eq 0
        for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    fi
    wait "$program_pid"
    local status=$?
    program_pid=
    check "$where: the program ends with exit code 0 (got $status)" test "$status" -eq 0
    if [ "$failed" -gt 0 ]; then cat "$work/program.log"; fi
}

run_window "bare X server" "$screenshot"

if command -v openbox >/dev/null; then
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
    run_window "under openbox"
else
    echo "SKIPPED: the run under a window manager, because openbox is not installed"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
