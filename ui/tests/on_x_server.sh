#!/usr/bin/env bash
# Runs a test program on an X server of its own, with Qt on its X11 platform: either bare, where
# nothing frames or activates a window, or under a window manager (openbox), as on a desktop.
# Usage: on_x_server.sh bare|openbox PROGRAM [ARGUMENT...]
set -u
source "$(dirname "$0")/../../scripts/lib.sh"
mode=$1
shift

start_xvfb || exit 1
if [ "$mode" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    on_exit "kill $wm_pid 2>/dev/null; wait $wm_pid 2>/dev/null"
    # Ready once it announces itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start"; exit 1; }
fi
export QT_QPA_PLATFORM=xcb
"$@"
