# What Ostrevan's shell scripts share; source it, don't run it. It gives a tally of checks with
# one closing line, a private X server, and one exit trap that undoes everything a script started.
#
#   source "$(dirname "$0")/../../scripts/lib.sh"    (or wherever the script sits)
#   check "the window appears" test -n "$window"
#   start_xvfb 1024x768 && echo "$DISPLAY"
#   on_exit "rm -rf '$work'"
#   wait_until test -S "$socket"                    # waits for a state, never for a time
#   finish                                          # prints "N passed, N failed"; fails on a failure
#   use_wine && keep_wineserver                     # for the Windows build's tests under Wine
#   setup_web                                       # what the web page and its tests need

# The programs speak the language the locale asks for, and the tests read English: a script that
# tests another language names it itself, so the tests pass on any machine's own locale.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE LC_MESSAGES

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

# What building the web page and running its tests and benchmark take: Emscripten, Chromium, node
# and the tests' npm packages (puppeteer-core only drives the system's Chromium; it downloads no
# browser of its own), installed again whenever their lock file changes. Run from the top folder.
setup_web() {
    # The fonts show every language's words in the page's screenshots without missing glyphs.
    local packages=(emscripten node-acorn chromium nodejs fonts-noto-core fonts-noto-cjk)
    # A node from elsewhere may bring its own npm, which Debian's npm package would conflict with.
    command -v npm >/dev/null || packages+=(npm)
    scripts/setup "${packages[@]}"
    if ! cmp -s web/tests/package-lock.json web/tests/node_modules/.package-lock.json.installed; then
        (cd web/tests && npm ci --no-audit --no-fund)
        cp web/tests/package-lock.json web/tests/node_modules/.package-lock.json.installed
    fi
}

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

# wait_until COMMAND...: runs the command every tenth of a second until it succeeds, and fails if it
# has not after a minute. The minute only stops a broken run: a check waits for a state, never for a
# time, so it never decides whether a check passes.
wait_until() {
    local _
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# steady_picture PNG IMPORT-ARGUMENTS...: a picture taken with ImageMagick's import once what it
# shows has stopped changing, so that it holds the last paint rather than one under way.
steady_picture() {
    local picture=$1 _
    shift
    import "$@" "$picture"
    for _ in $(seq 60); do
        sleep 0.2
        import "$@" "$picture.again.png"
        if [ "$(compare -metric AE "$picture" "$picture.again.png" null: 2>&1)" = 0 ]; then
            rm -f "$picture.again.png"
            return 0
        fi
        mv "$picture.again.png" "$picture"
    done
    echo "    the picture $picture never stopped changing"
    return 1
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

# --- Wine, for the scripts that test the Windows build --------------------------------------------

# use_wine: the environment every Wine run of ours shares, with the 64-bit loader the toolchain file
# found for build-win64; sets wine and wineserver. Fails when there is no such loader.
use_wine() {
    wine=$(sed -n 's/^OSTREVAN_WINE64:FILEPATH=//p' build-win64/CMakeCache.txt 2>/dev/null)
    [ -n "$wine" ] && [ -x "$wine" ] || return 1
    export WINEPREFIX=$PWD/build-win64/wine-prefix
    export WINEARCH=win64
    export WINEDEBUG=-all
    # Wine's menu builder would copy every Start-menu entry an installer makes into this machine's
    # own menus and icon folders, and leave them there after the uninstall.
    export WINEDLLOVERRIDES=winemenubuilder.exe=d
    # Arguments reach Windows programs as UTF-16 decoded from this locale.
    export LC_ALL=C.UTF-8
    unset DISPLAY WAYLAND_DISPLAY
    wineserver=${wine%/*}/wineserver
    [ -x "$wineserver" ] || wineserver=wineserver
}

# keep_wineserver: one wineserver for the whole script, instead of one starting and stopping
# around every run; it stops when the script ends.
keep_wineserver() {
    "$wineserver" -p || true
    on_exit '"$wineserver" -k 2>/dev/null || true'
    # Wine's first program starts its services, which keep open whatever output they were given:
    # started here with none, they never hold open the pipe of a caller waiting for its end.
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# restart_wineserver: a fresh one, so that Wine's desktop and settings start anew with the programs
# after it.
restart_wineserver() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    "$wineserver" -p || true
}

# start_wine_desktop WIDTHxHEIGHT DOTS-PER-INCH: a private X server under openbox, so that windows
# have frames as on a desktop; Wine's desktop belongs to the display it was started on.
start_wine_desktop() {
    start_xvfb "$1" "$2"
    start_openbox
    restart_wineserver
}

# set_wine_dpi DOTS-PER-INCH: the density Wine tells programs started after the change.
set_wine_dpi() {
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    restart_wineserver
}

# window_tests LOG [GTEST-ARGUMENTS...]: the window's tests, ostrevan-window-tests.exe, which drive
# ostrevan.exe from outside. Wine's output goes to LOG: its services keep open whatever pipes they
# were started with.
window_tests() {
    local log=$1
    shift
    local status=0
    timeout 1500 "$wine" build-win64/bin/ostrevan-window-tests.exe "$@" >"$log" 2>&1 || status=$?
    grep -E '^\[ *(OK|FAILED|PASSED|SKIPPED) ' "$log" | grep -v 'listed below' || true
    if [ "$status" -ne 0 ]; then
        grep -vE '^[0-9a-f]{4}:(fixme|err|warn)' "$log" | grep -B2 -A12 'Failure' | head -80
        return 1
    fi
}

# took: prints how long the script has taken since it last said so.
started=$SECONDS
took() { printf '(%d s)\n' $((SECONDS - started)); started=$SECONDS; }
