#pragma once

// Asks an X11 window to close the way a window manager's close box does, with a WM_DELETE_WINDOW
// message; the program decides what closing means. Where no window manager runs, as on a bare
// X server, this is the only polite way to close a window from outside.

#include <X11/Xlib.h>

// False when the message could not be sent.
inline bool AskToClose(Display* display, Window window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
    return sent != 0;
}
