#!/usr/bin/env bash
# Starts the real program on a bare X server, finds its window, photographs it and closes it as
# a user would, then checks the exit code and where the window stood.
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
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A screen of 1024 x 768: the window belongs at ((1024 - 325) / 2, (768 - 350) / 2) = (349, 209).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

"$program" 2>"$work/program.log" &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ostrevan$' | head -n1)
check "the window titled Ostrevan appears" test -n "$window"
if [ -n "$window" ]; then
    sleep 1 # let the first idle pass and the first paint happen
    geometry=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    width=$(awk '/Width:/ {print $2}' <<<"$geometry")
    height=$(awk '/Height:/ {print $2}' <<<"$geometry")
    check "outer size 325 x 350 without a frame (got ${width} x ${height})" test "$width x $height" = "325 x 350"
    check "centred on the screen (got $x, $y)" test "$x,$y" = "349,209"
    import -window "$window" "$screenshot"
    check "a screenshot is saved" test -s "$screenshot"
    "$close_window" "$window"
    check "the close request is sent" test $? -eq 0
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
fi
wait "$program_pid"
status=$?
program_pid=
check "the program ends with exit code 0 (got $status)" test "$status" -eq 0
if [ "$failed" -gt 0 ]; then cat "$work/program.log"; fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
