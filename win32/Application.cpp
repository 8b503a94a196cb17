#include "win32/Application.h"

namespace ostrevan::win32 {

void Application::Run(HWND dialog, const std::function<bool(MSG&)>& preTranslate)
{
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return;
            if (preTranslate(message))
                continue;
            if (IsDialogMessageW(dialog, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (OnIdle)
            OnIdle();
        // Returns once a message has arrived that the loop has not seen yet, sent ones included.
        WaitMessage();
    }
}

} // namespace ostrevan::win32
