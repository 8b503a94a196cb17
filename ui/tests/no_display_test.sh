#!/usr/bin/env bash
# Starts the real program where no window can open: with no display named at all, with an X display
# that nobody serves, and with a Wayland socket that does not exist. Each time it must say in one
# line that it needs a graphical session, point to the command for terminals, and end with status 1
# rather than abort. Qt's offscreen platform, which the test suites use, must still start it.
# Usage: no_display_test.sh PATH/TO/ostrevan
set -u
source "$(dirname "$0")/../../scripts/lib.sh"
program=$1
work=$(mktemp -d)
on_exit "rm -rf '$work'"

# An X display number with no server behind it.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done
mkdir -m 700 "$work/runtime"

# NAME ENVIRONMENT...: one start with only those display settings.
no_window() {
    local name=$1 status lines
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        XDG_RUNTIME_DIR="$work/runtime" "$@" \
        timeout 20 "$program" >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    check "$name: exit status 1" equal "$status" 1
    check "$name: one line on standard error" equal "$lines" 1
    check "$name: it needs a graphical session" grep -q 'graphical session' "$work/err"
    check "$name: it points to ostrevan-consult" grep -q 'ostrevan-consult' "$work/err"
    check "$name: nothing on standard output" test ! -s "$work/out"
    [ "$lines" = 1 ] || cat "$work/err"
}
no_window "no display named" LANG=C.UTF-8
no_window "an X display nobody serves" DISPLAY=":$free_display" LANG=C.UTF-8
no_window "X named on purpose, no display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
no_window "a Wayland socket that does not exist" WAYLAND_DISPLAY=ostrevan-none QT_QPA_PLATFORM=wayland LANG=C.UTF-8

# In the writer's language, as the window would have spoken: the catalogue's words, or the English
# while they await translation.
root=$(cd "$(dirname "$0")/../.." && pwd)
no_display_words() { # PO-FILE
    PYTHONPATH="$root/tools/catalogues" python3 -c '
import sys, catalogue
english = catalogue.cpp_constants("window/WindowTexts.h")["NoDisplay"]
found = [e.msgstr for e in catalogue.parse_po(catalogue.PO_DIR / sys.argv[1])
         if e.context == "no display" and e.msgid == english and e.msgstr and not e.fuzzy]
print((found or [english])[0])' "$1"
}
for case in ja_JP:ja.po de_DE:de.po ar_EG:ar.po; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        XDG_RUNTIME_DIR="$work/runtime" LANG="${case%%:*}.UTF-8" timeout 20 "$program" \
        >"$work/out" 2>"$work/err"
    check "no display, LANG=${case%%:*}.UTF-8: exit status 1" equal "$?" 1
    check "no display, LANG=${case%%:*}.UTF-8: in its language" \
        equal "$(cat "$work/err")" "ostrevan: $(no_display_words "${case#*:}")"
done

# The offscreen platform opens the window as always: it is still running when timeout ends it.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 5 "$program" 2>"$work/err"
check "offscreen: the window stays open until it is closed" equal "$?" 124

finish
