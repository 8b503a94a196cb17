// Asks an X11 window to close as a window manager's close box would, for scripts that must close a
// real window from outside: the window's smoke test and the package test.
// Usage: close-window WINDOW-ID

#include "tools/close-window/AskToClose.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: close-window WINDOW-ID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("close-window: cannot open the display\n", stderr);
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const bool sent = AskToClose(display, window);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
