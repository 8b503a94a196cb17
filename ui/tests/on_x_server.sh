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
    start_openbox || exit 1
fi
export QT_QPA_PLATFORM=xcb
"$@"
