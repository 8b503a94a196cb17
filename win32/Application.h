#pragma once

// The program's message loop, with an idle notification: whenever the loop has handled every
// waiting message it calls the idle handler once, then sleeps until the next message arrives. The
// window decides what the idle handler does and which keys it handles itself.

#include <functional>

#include <windows.h>

namespace ostrevan::win32 {

class Application {
public:
    // Called each time the message queue has been emptied; the window installs it.
    std::function<void()> OnIdle;

    // Runs until WM_QUIT. `dialog` is the window whose controls the dialog manager serves;
    // `preTranslate` sees every message first and returns true for one it has handled.
    void Run(HWND dialog, const std::function<bool(MSG&)>& preTranslate);
};

} // namespace ostrevan::win32
