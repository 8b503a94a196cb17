#!/usr/bin/env bash
# Runs the window natively on Wayland, through Qt's Wayland platform plugin, under Weston
# compositors of its own. Under a headless Weston the real program must start and stay up, name its
# toplevel and ask for its sizes, and the consultation rows of the window's Qt Test suite must hold.
# A headless Weston has no seat, so no pointer or keyboard: the rest runs under Weston's X11 backend
# on a private Xvfb, which gives it both, and there a person's hand is played by xdotool: the window
# is found where the compositor says it shows it, dragged smaller than it may be, given a question
# and closed by its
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
# Under LeakSanitizer, allocations are traced by the slow unwinder: Mesa's EGL driver, which Qt's
# Wayland plugin loads, is unloaded before the leak check, and only a stack taken while it was loaded
# names the library that scripts/lsan.supp passes over.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
work=$XDG_RUNTIME_DIR
on_exit "rm -rf '$work'"
# A plain background and no panel, so that the window is all there is on the screen to see.
printf '[shell]\nbackground-image=/nonexistent\nbackground-color=0xff204060\npanel-position=none\n' \
    >"$work/weston.ini"

# start_weston SOCKET BACKEND [OPTION...]: a compositor of our own on its own socket.
start_weston() {
    local socket=$1 backend=$2
    shift 2
    weston --config="$work/weston.ini" --backend="$backend" --socket="$socket" --width=1024 \
        --height=768 --idle-time=0 "$@" >"$work/weston-$socket.log" 2>&1 &
    on_exit "kill $! 2>/dev/null; wait $! 2>/dev/null"
    wait_until test -S "$work/$socket"
    set -- "$socket" "$backend"
    check "weston starts with $2" test -S "$work/$1" || cat "$work/weston-$1.log"
    export WAYLAND_DISPLAY=$1
}

# The requests the program made of the compositor, and the last arguments of one of them.
requests() { grep -o -- '-> xdg_[a-z_]*@[0-9]*\.[a-z_]*(.*)' "$1"; }
last() { requests "$1" | grep -- "\.$2(" | tail -n1 | sed 's/.*(\(.*\))/\1/'; }
first() { requests "$1" | grep -- "\.$2(" | head -n1 | sed 's/.*(\(.*\))/\1/'; }
# The toplevel is up once the program has acknowledged a configure and then attached a buffer: its
# first frame, drawn at the size that configure gave it.
drawn() { sed -n '/-> xdg_surface@[0-9]*\.ack_configure(/,$p' "$1" | grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer'; }
# The serial of the last configure the compositor sent, and of the last one the program acknowledged.
sent() { grep -oE '^\[[ 0-9.]*\] +xdg_surface@[0-9]+\.configure\([0-9]+\)' "$1" | tail -n1 | grep -oE '\([0-9]+\)'; }
acknowledged() { grep -oE -- '-> xdg_surface@[0-9]+\.ack_configure\([0-9]+\)' "$1" | tail -n1 | grep -oE '\([0-9]+\)'; }
caught_up() { [ -n "$(sent "$1")" ] && [ "$(sent "$1")" = "$(acknowledged "$1")" ]; }

echo "--- Under a headless Weston"
start_weston headless headless-backend.so
protocol=$work/headless.log
env -u DISPLAY WAYLAND_DEBUG=1 "$program" 2>"$protocol" &
program_pid=$!
on_exit "kill $program_pid 2>/dev/null"
wait_until drawn "$protocol"
check "the program draws its configured toplevel on Wayland" drawn "$protocol"
check "the program is still running once its toplevel is up" kill -0 "$program_pid"
check "the toplevel's title is Ostrevan" equal "$(last "$protocol" set_title)" '"Ostrevan"'
check "the toplevel's app id is the desktop entry's" \
    equal "$(last "$protocol" set_app_id)" '"io.github.ostrevan.Ostrevan"'
# The window geometry is the window as the user sees it, its decoration included.
check "the window is 325 x 350 with its decoration" \
    equal "$(last "$protocol" set_window_geometry)" "0, 0, 325, 350"
IFS=', ' read -r min_width min_height <<<"$(last "$protocol" set_min_size)"
# Qt's Wayland plugin asks first for a minimum of 325 x 350 for the client area alone, before it
# knows its decoration; once it does, it asks for the client area's minimum without the decoration,
# which the compositor's first window geometry, that area with the decoration around it, shows.
IFS=', ' read -r first_min_width first_min_height <<<"$(first "$protocol" set_min_size)"
IFS=', ' read -r _ _ first_width first_height <<<"$(first "$protocol" set_window_geometry)"
decoration_width=$((${first_width:-0} - ${first_min_width:-0}))
decoration_height=$((${first_height:-0} - ${first_min_height:-0}))
echo "    the toplevel asks for a minimum of ${min_width:-0} x ${min_height:-0}, with a decoration of $decoration_width x $decoration_height"
# A plugin that asks for the whole window's minimum once it knows its decoration asks for 325 x 350.
keeps_the_minimum() {
    [ "${min_width:-0}" -eq 325 ] && [ "${min_height:-0}" -eq 350 ] && return 0
    equal "$((${min_width:-0} + decoration_width)) x $((${min_height:-0} + decoration_height))" "325 x 350"
}
check "the minimum it asks for keeps the window at 325 x 350 at least, decoration and all" \
    keeps_the_minimum

# A consultation on Wayland, and the rows that need neither keys nor activation, which a compositor
# without a seat cannot give.
env -u DISPLAY "$tests" placesTheControls enablesCommandsOnlyForAQuestion consultsInWindows1252 \
    leavesAnUnchangedAnswerAlone readsTheCheckBoxOnlyWhenConsulting >"$work/tests.log" 2>&1
status=$?
grep -E '^(PASS|FAIL|SKIP|   )' "$work/tests.log" | sed 's/^/    /'
check "the window's consultation rows hold on Wayland ($(grep -o 'Totals: [^,]*, [^,]*' "$work/tests.log"))" \
    test "$status" -eq 0
[ "$status" -eq 0 ] || grep -vE '^(PASS|QDEBUG|QWARN|Config:|\*\*\*)' "$work/tests.log" | tail -n 40

echo "--- Under Weston's X11 backend, with a pointer and a keyboard"
# The X screen is larger than Weston's output, so that the pointer can leave Weston's window.
start_xvfb 1280x1024 || exit 1
# With its debugging interface on, Weston tells where it shows each surface: the window is found by
# the compositor's own account of it, not by what happens to be drawn around it (Weston draws a
# pointer of its own, wherever it last saw one).
start_weston seat x11-backend.so --debug
# The program's toplevel as Weston shows it, "LEFT TOP WIDTH HEIGHT" on Weston's output, or nothing
# while it is not mapped.
toplevel() {
    timeout 20 weston-debug scene-graph 2>/dev/null | awk '
        /role xdg_toplevel/ && /Ostrevan/ { found = 1; next }
        found && /position:/ { gsub(/[(),]/, " "); print $2, $3, $5 - $2, $6 - $3; exit }'
}
mapped() { [ -n "$(toplevel)" ]; }
# point_at X Y: puts the pointer at X, Y on Weston's output and waits until the program has been
# told that it is there. Weston's X11 backend follows the X pointer by how far it moves, counted from
# where it last came into Weston's window, so the pointer leaves the window and comes back in at the
# place meant.
entries() { grep -c 'wl_pointer@[0-9]*\.enter(' "$protocol"; }
entered_at() {
    [ "$(entries)" -gt "$1" ] && grep -o 'wl_pointer@[0-9]*\.enter(.*)' "$protocol" | tail -n1 \
        | grep -q ", $2\.0*, $3\.0*)$"
}
point_at() {
    local before
    before=$(entries)
    xdotool mousemove 1200 1000
    xdotool mousemove "$1" "$2"
    wait_until entered_at "$before" $(($1 - x)) $(($2 - y))
    check "the program sees the pointer at $(($1 - x)), $(($2 - y)) of its window" \
        entered_at "$before" $(($1 - x)) $(($2 - y))
}
# A steady picture of Weston's output, and the window in it: the box the compositor gives it, which
# the window must fill to its edges (everything that is not the background, inside that box).
photograph() { steady_picture "$work/$1.png" -window root -crop 1024x768+0+0 +repage; }
filled() {
    convert "$work/$1.png" -crop "${width}x${height}+${x}+${y}" +repage -fuzz 2% -trim \
        -format '%w x %h' info:
}
protocol=$work/seat.log
env -u DISPLAY WAYLAND_DEBUG=1 "$program" 2>"$protocol" &
program_pid=$!
wait_until mapped
read -r x y width height <<<"$(toplevel)"
echo "    Weston shows the window at ${x:-?}, ${y:-?}"
check "Weston shows the window at 325 x 350, decoration and all" \
    equal "${width:-?} x ${height:-?}" "325 x 350"
photograph opened
check "the window fills the box Weston shows it in" equal "$(filled opened)" "325 x 350"

# Dragged by its lower right corner far up and left, the window stays 325 x 350 however small the
# compositor asks it to be. The window starts the resizing itself, when its decoration sees the
# press; the pointer moves once the compositor has been asked to resize.
resizing() { grep -q -- '-> xdg_toplevel@[0-9]*\.resize(' "$protocol"; }
point_at $((x + width - 2)) $((y + height - 2))
xdotool mousedown 1
wait_until resizing
check "a press on the window's corner starts a resize" resizing
for step in 20 40 60 80 100 150 200; do
    xdotool mousemove $((x + width - step)) $((y + height - step))
done
xdotool mouseup 1
smallest=$(grep -o 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*' "$protocol" \
    | sed 's/.*(//' | awk -F', ' '$1 > 0 && ($1 < 325 || $2 < 350) { print $1 " x " $2 }' | tail -n1)
check "the drag asked the window to be smaller than 325 x 350 (last: ${smallest:-none})" \
    test -n "$smallest"
wait_until caught_up "$protocol"
read -r x y width height <<<"$(toplevel)"
# The pointer rests inside the upper field, away from the lower one that the pictures compare.
point_at $((x + 100)) $((y + 80))
photograph dragged
check "after the drag Weston still shows the window at 325 x 350" \
    equal "${width:-?} x ${height:-?}" "325 x 350"
check "after the drag the window still fills its box" equal "$(filled dragged)" "325 x 350"

# A question typed into the upper field and Alt+C change what the lower field shows.
answer_area="$((width - 20))x100+$((x + 10))+$((y + height - 120))"
answer() { convert "$work/$1.png" -crop "$answer_area" +repage "$work/$1-answer.png"; }
answer dragged
answered() {
    import -window root -crop 1024x768+0+0 +repage "$work/consulted.png"
    answer consulted
    [ "$(compare -metric AE "$work/dragged-answer.png" "$work/consulted-answer.png" null: 2>&1)" != 0 ]
}
xdotool click 1
xdotool type --delay 50 "plot"
xdotool key alt+c
wait_until answered
photograph consulted
answer consulted
difference=$(compare -metric AE "$work/dragged-answer.png" "$work/consulted-answer.png" null: 2>&1)
check "typing a question and Alt+C replace the welcome with an answer ($difference pixels changed)" \
    test "${difference%%.*}" -gt 0

# The close box sits at the right end of the title bar Qt draws.
point_at $((x + width - 16)) $((y + 14))
xdotool click 1
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && kill "$program_pid"
wait "$program_pid"
status=$?
check "closed by its close box, the program ends with exit code 0 (got $status)" test "$status" -eq 0
[ "$status" -eq 0 ] || grep -v "^\[" "$protocol" | tail -n 30

finish
