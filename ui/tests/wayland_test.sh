#!/usr/bin/env bash
# Runs the window natively on Wayland, through Qt's Wayland platform plugin, under a headless Weston
# of its own: the real program must start and stay up, name its toplevel and ask the compositor for
# a minimum size, and the window's consultation rows of the Qt Test suite must hold there too.
# Usage: wayland_test.sh PATH/TO/ostrevan PATH/TO/ostrevan-window-tests
set -u
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1
tests=$2

if ! command -v weston >/dev/null; then
    echo "SKIPPED: the Wayland run, because weston is not installed"
    exit 0
fi
unset DISPLAY
export QT_QPA_PLATFORM=wayland
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR WAYLAND_DISPLAY=ostrevan-test
on_exit "rm -rf '$XDG_RUNTIME_DIR'"
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
    --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
on_exit "kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null"
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
check "weston starts" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || cat "$XDG_RUNTIME_DIR/weston.log"

# The real program, with every request it makes of the compositor written down.
protocol=$XDG_RUNTIME_DIR/protocol.log
WAYLAND_DEBUG=1 "$program" 2>"$protocol" &
program_pid=$!
on_exit "kill $program_pid 2>/dev/null"
sleep 3
check "the program is up after 3 s on Wayland" kill -0 "$program_pid"
requests=$(grep -o -- '-> xdg_[a-z_]*@[0-9]*\.[a-z_]*(.*)' "$protocol")
last() { grep -- "\.$1(" <<<"$requests" | tail -n1 | sed 's/.*(\(.*\))/\1/'; }
check "the toplevel's title is Ostrevan" equal "$(last set_title)" '"Ostrevan"'
check "the toplevel's app id is the desktop entry's" \
    equal "$(last set_app_id)" '"io.github.ostrevan.Ostrevan"'
# The window geometry is the window as the user sees it, its decoration included.
check "the window is 325 x 350 with its decoration" equal "$(last set_window_geometry)" "0, 0, 325, 350"
IFS=', ' read -r min_width min_height <<<"$(last set_min_size)"
echo "    the toplevel asks for a minimum of ${min_width:-0} x ${min_height:-0}"
if [ "${min_width:-0}" -ge 325 ] && [ "${min_height:-0}" -ge 350 ]; then
    check "the minimum keeps the window at least 325 x 350 as seen" true
else
    # Before the frame is known the window asks for 325 x 350 for its client area alone, and the
    # compositor's first window geometry is that area with the decoration around it.
    IFS=', ' read -r first_min_width first_min_height <<<"$(grep -- '\.set_min_size(' <<<"$requests" | head -n1 | sed 's/.*(\(.*\))/\1/')"
    IFS=', ' read -r _ _ first_width first_height <<<"$(grep -- '\.set_window_geometry(' <<<"$requests" | head -n1 | sed 's/.*(\(.*\))/\1/')"
    decoration_width=$((first_width - first_min_width))
    decoration_height=$((first_height - first_min_height))
    if [ $((min_width + decoration_width)) -eq 325 ] && [ $((min_height + decoration_height)) -eq 350 ]; then
        echo "SKIPPED: the minimum size request: this Qt's Wayland plugin asks for the client area's minimum ($min_width x $min_height) without its ${decoration_width} x ${decoration_height} decoration; with it the minimum is 325 x 350"
    else
        check "the minimum keeps the window at least 325 x 350 as seen" false
    fi
fi
# Closing needs the compositor's close request, which comes from a person's click on the close box:
# a headless compositor has no seat for one, and a signal would end the program with another code.
echo "SKIPPED: closing on Wayland with exit code 0, because a headless compositor has no seat to click the close box with"
kill "$program_pid"
wait "$program_pid" 2>/dev/null

# A consultation on Wayland, and the rows that need neither keys nor activation: a headless
# compositor has no seat, so it never activates a window and gives it no keyboard.
QT_QPA_PLATFORM=wayland "$tests" placesTheControls enablesCommandsOnlyForAQuestion \
    consultsInWindows1252 leavesAnUnchangedAnswerAlone readsTheCheckBoxOnlyWhenConsulting \
    >"$XDG_RUNTIME_DIR/tests.log" 2>&1
status=$?
grep -E '^(PASS|FAIL|SKIP|   )' "$XDG_RUNTIME_DIR/tests.log" | sed 's/^/    /'
check "the window's consultation rows hold on Wayland ($(grep -o 'Totals: [^,]*, [^,]*' "$XDG_RUNTIME_DIR/tests.log"))" \
    test "$status" -eq 0

finish
