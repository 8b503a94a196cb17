# What Ostrevan's shell scripts share; source it, don't run it. It gives a tally of checks with
# one closing line, a private X server, and one exit trap that undoes everything a script started.
#
#   source "$(dirname "$0")/../../scripts/lib.sh"    (or wherever the script sits)
#   check "the window appears" test -n "$window"
#   start_xvfb 1024x768 && echo "$DISPLAY"
#   on_exit "rm -rf '$work'"
#   finish                                          # prints "N passed, N failed"; fails on a failure

checks_passed=0
checks_failed=0
exit_actions=()

# Runs an action when the script ends, however it ends; the last one given runs first.
on_exit() {
    exit_actions=("$1" "${exit_actions[@]}")
}
run_exit_actions() {
    local action
    for action in "${exit_actions[@]}"; do eval "$action" || true; done
}
trap run_exit_actions EXIT

stage() { printf '\n=== %s\n' "$*"; }

# check NAME COMMAND...: runs the command and counts it as passed or failed.
check() {
    local name=$1
    shift
    if "$@"; then
        checks_passed=$((checks_passed + 1))
    else
        checks_failed=$((checks_failed + 1))
        echo "FAILED: $name"
    fi
}

# Helpers for check that say what they saw when they fail.
equal() {
    [ "$1" = "$2" ] || { echo "    got '$1', want '$2'"; false; }
}
contains() {
    [[ $1 == *"$2"* ]] || { echo "    '$2' not in: $1"; false; }
}

# Prints the tally; returns non-zero when any check failed, so it can end a script.
finish() {
    echo "$checks_passed passed, $checks_failed failed"
    [ "$checks_failed" -eq 0 ]
}

# start_xvfb [WIDTHxHEIGHT [DOTS-PER-INCH]]: starts an X server of our own (1024x768 at 96 dpi
# unless told), exports DISPLAY for it and stops it when the script ends. Sets xvfb_pid.
start_xvfb() {
    local size=${1:-1024x768} dpi=${2:-96} work
    work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    on_exit "kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -rf '$work'"
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")"; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
}

# stop_xvfb: stops the server start_xvfb started, before the script ends.
stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] || return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    unset DISPLAY
}

# start_openbox: starts the openbox window manager on $DISPLAY, waits until it has taken charge
# of the screen, and stops it when the script ends. Sets wm_pid.
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    on_exit "kill $wm_pid 2>/dev/null; wait $wm_pid 2>/dev/null"
    # Ready once it announces itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start"
    return 1
}
