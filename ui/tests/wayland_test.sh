#!/usr/bin/env bash
# Runs the window natively on Wayland, through Qt's Wayland platform plugin, under Weston
# compositors of its own. Under a headless Weston the real program must start and stay up, name its
# toplevel and ask for its sizes, and the consultation rows of the window's Qt Test suite must hold.
# A headless Weston has no seat, so no pointer or keyboard: the rest runs under Weston's X11 backend
# on a private Xvfb, which gives it both, and there a person's hand is played by xdotool: the window
# is measured on the screen, dragged smaller than it may be, given a question and closed by its
# close box.
# Usage: wayland_test.sh PATH/TO/ostrevan PATH/TO/ostrevan-window-tests
set -u
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1
tests=$2

if ! command -v weston >/dev/null; then
    echo "SKIPPED: the Wayland run, because weston is not installed"
    exit 0
fi
export QT_QPA_PLATFORM=wayland
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
work=$XDG_RUNTIME_DIR
on_exit "rm -rf '$work'"
# A plain background and no panel, so that the window is all there is on the screen to see.
printf '[shell]\nbackground-image=/nonexistent\nbackground-color=0xff204060\npanel-position=none\n' \
    >"$work/weston.ini"

# start_weston SOCKET BACKEND: a compositor of our own on its own socket.
start_weston() {
    weston --config="$work/weston.ini" --backend="$2" --socket="$1" --width=1024 --height=768 \
        --idle-time=0 >"$work/weston-$1.log" 2>&1 &
    on_exit "kill $! 2>/dev/null; wait $! 2>/dev/null"
    for _ in $(seq 100); do [ -S "$work/$1" ] && break; sleep 0.1; done
    check "weston starts with $2" test -S "$work/$1" || cat "$work/weston-$1.log"
    export WAYLAND_DISPLAY=$1
}

# The requests the program made of the compositor, and the last arguments of one of them.
requests() { grep -o -- '-> xdg_[a-z_]*@[0-9]*\.[a-z_]*(.*)' "$1"; }
last() { requests "$1" | grep -- "\.$2(" | tail -n1 | sed 's/.*(\(.*\))/\1/'; }
first() { requests "$1" | grep -- "\.$2(" | head -n1 | sed 's/.*(\(.*\))/\1/'; }

echo "--- Under a headless Weston"
start_weston headless headless-backend.so
protocol=$work/headless.log
env -u DISPLAY WAYLAND_DEBUG=1 "$program" 2>"$protocol" &
program_pid=$!
on_exit "kill $program_pid 2>/dev/null"
sleep 3
check "the program is up after 3 s on Wayland" kill -0 "$program_pid"
check "the toplevel's title is Ostrevan" equal "$(last "$protocol" set_title)" '"Ostrevan"'
check "the toplevel's app id is the desktop entry's" \
    equal "$(last "$protocol" set_app_id)" '"io.github.ostrevan.Ostrevan"'
# The window geometry is the window as the user sees it, its decoration included.
check "the window is 325 x 350 with its decoration" \
    equal "$(last "$protocol" set_window_geometry)" "0, 0, 325, 350"
IFS=', ' read -r min_width min_height <<<"$(last "$protocol" set_min_size)"
echo "    the toplevel asks for a minimum of ${min_width:-0} x ${min_height:-0}"
if [ "${min_width:-0}" -ge 325 ] && [ "${min_height:-0}" -ge 350 ]; then
    check "the minimum it asks for keeps the window at least 325 x 350 as seen" true
else
    # Before the frame is known the window asks for 325 x 350 for its client area alone, and the
    # compositor's first window geometry is that area with the decoration around it.
    IFS=', ' read -r first_min_width first_min_height <<<"$(first "$protocol" set_min_size)"
    IFS=', ' read -r _ _ first_width first_height <<<"$(first "$protocol" set_window_geometry)"
    decoration_width=$((first_width - first_min_width))
    decoration_height=$((first_height - first_min_height))
    if [ $((min_width + decoration_width)) -eq 325 ] && [ $((min_height + decoration_height)) -eq 350 ]; then
        echo "SKIPPED: the minimum size request: this Qt's Wayland plugin asks for the client area's minimum ($min_width x $min_height) without its ${decoration_width} x ${decoration_height} decoration; the window still keeps to 325 x 350, as the drag below shows"
    else
        check "the minimum it asks for keeps the window at least 325 x 350 as seen" false
    fi
fi
kill "$program_pid"
wait "$program_pid" 2>/dev/null

# A consultation on Wayland, and the rows that need neither keys nor activation, which a compositor
# without a seat cannot give.
env -u DISPLAY "$tests" placesTheControls enablesCommandsOnlyForAQuestion consultsInWindows1252 \
    leavesAnUnchangedAnswerAlone readsTheCheckBoxOnlyWhenConsulting >"$work/tests.log" 2>&1
status=$?
grep -E '^(PASS|FAIL|SKIP|   )' "$work/tests.log" | sed 's/^/    /'
check "the window's consultation rows hold on Wayland ($(grep -o 'Totals: [^,]*, [^,]*' "$work/tests.log"))" \
    test "$status" -eq 0

echo "--- Under Weston's X11 backend, with a pointer and a keyboard"
# The X screen is larger than Weston's, so that the pointer can be parked where Weston draws none.
start_xvfb 1280x1024 || exit 1
start_weston seat x11-backend.so
park() { xdotool mousemove 1200 1000; }
# The screen once it has stopped changing, and the window on it: the box around everything that is
# not the background.
photograph() {
    import -window root -crop 1024x768+0+0 +repage "$work/$1.png"
    for _ in $(seq 20); do
        sleep 0.5
        import -window root -crop 1024x768+0+0 +repage "$work/$1-again.png"
        [ "$(compare -metric AE "$work/$1.png" "$work/$1-again.png" null: 2>&1)" = 0 ] && break
        mv "$work/$1-again.png" "$work/$1.png"
    done
}
seen() { convert "$work/$1.png" -fuzz 2% -trim -format '%w %h %X %Y' info:; }
park
protocol=$work/seat.log
env -u DISPLAY WAYLAND_DEBUG=1 "$program" 2>"$protocol" &
program_pid=$!
sleep 3
photograph opened
read -r width height x y <<<"$(seen opened | tr -d +)"
echo "    the window shows at $x, $y"
check "on the screen the window is 325 x 350, decoration and all" \
    equal "$width x $height" "325 x 350"

# Dragged by its lower right corner far up and left, the window stays 325 x 350 however small the
# compositor asks it to be.
xdotool mousemove $((x + width - 2)) $((y + height - 2))
sleep 0.3
xdotool mousedown 1
sleep 0.3
for step in 20 40 60 80 100 150 200; do
    xdotool mousemove $((x + width - step)) $((y + height - step))
    sleep 0.1
done
xdotool mouseup 1
# The pointer rests inside the window, where Weston's drawing of it cannot widen the box.
xdotool mousemove $((x + width / 2)) $((y + height / 2))
smallest=$(grep -o 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*' "$protocol" \
    | sed 's/.*(//' | awk -F', ' '$1 > 0 && ($1 < 325 || $2 < 350) { print $1 " x " $2 }' | tail -n1)
check "the drag asked the window to be smaller than 325 x 350 (last: ${smallest:-none})" \
    test -n "$smallest"
photograph dragged
read -r width height x y <<<"$(seen dragged | tr -d +)"
check "after the drag the window is still 325 x 350 on the screen" \
    equal "$width x $height" "325 x 350"

# A question typed into the upper field and Alt+C change what the lower field shows.
xdotool mousemove $((x + 100)) $((y + 80)) click 1
sleep 0.3
xdotool type --delay 50 "plot"
xdotool key alt+c
park
sleep 1
photograph consulted
answer_area="$((width - 20))x100+$((x + 10))+$((y + height - 120))"
for shot in dragged consulted; do
    convert "$work/$shot.png" -crop "$answer_area" +repage "$work/$shot-answer.png"
done
difference=$(compare -metric AE "$work/dragged-answer.png" "$work/consulted-answer.png" null: 2>&1)
check "typing a question and Alt+C replace the welcome with an answer ($difference pixels changed)" \
    test "${difference%%.*}" -gt 0

# The close box sits at the right end of the title bar Qt draws.
xdotool mousemove $((x + width - 16)) $((y + 14)) click 1
park
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && kill "$program_pid"
wait "$program_pid"
status=$?
check "closed by its close box, the program ends with exit code 0 (got $status)" test "$status" -eq 0
[ "$status" -eq 0 ] || grep -v "^\[" "$protocol" | tail -n 30

finish
