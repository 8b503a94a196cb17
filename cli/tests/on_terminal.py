#!/usr/bin/env python3
"""Runs a command on a terminal of its own, types bytes at it as a user would, and prints what the
terminal showed: the echo of what was typed and the command's output, with the terminal's own line
breaks (CR LF). The command's standard error stays the caller's, so the transcript holds only what
standard input and output put on the screen.

Usage: on_terminal.py TYPED COMMAND [ARGUMENT...]
TYPED takes backslash escapes: \\n is Enter, \\x04 is Ctrl+D."""

import os
import pty
import signal
import sys


def main():
    typed = sys.argv[1].encode("latin-1").decode("unicode_escape").encode("latin-1")
    command = sys.argv[2:]
    error = os.dup(2)
    signal.alarm(30)  # a command that never sees the end of its input must not hang the tests
    pid, terminal = pty.fork()
    if pid == 0:
        os.dup2(error, 2)
        os.execvp(command[0], command)
    os.write(terminal, typed)
    shown = bytearray()
    while True:
        try:
            chunk = os.read(terminal, 65536)
        except OSError:  # Linux reports the other side's closing as EIO
            break
        if not chunk:
            break
        shown += chunk
    _, status = os.waitpid(pid, 0)
    sys.stdout.buffer.write(shown)
    sys.exit(os.waitstatus_to_exitcode(status))


main()
