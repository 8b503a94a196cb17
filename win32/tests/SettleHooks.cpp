// The hooks the test driver sets in the window's thread (see SettleHooks.h). They only look and
// set an event; every message goes on to the window as it would without them.

#include "win32/tests/SettleHooks.h"

namespace {

using namespace ostrevan::win32::testing;

void Signal(const std::wstring& name)
{
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
    if (event == nullptr)
        return;
    SetEvent(event);
    CloseHandle(event);
}

} // namespace

// Called as the window's thread takes a key from its queue: HC_ACTION when it removes it.
extern "C" __declspec(dllexport) LRESULT CALLBACK
    SettleKeyboardHook(int code, WPARAM key, LPARAM flags)
{
    constexpr LPARAM released = LPARAM{ 1 } << 31;
    if (code == HC_ACTION && key == SentinelKey && (flags & released) != 0)
        Signal(SentinelTakenEvent(GetCurrentThreadId()));
    return CallNextHookEx(nullptr, code, key, flags);
}

// Called before a sent message reaches its window procedure, in the window's thread.
extern "C" __declspec(dllexport) LRESULT CALLBACK
    SettleSentMessageHook(int code, WPARAM sender, LPARAM parameter)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(parameter);
    if (code == HC_ACTION && message->message == WM_NULL && message->wParam == QueueQuestion) {
        // Input, posted messages, timers and painting: all that the loop would take before it
        // runs its idle pass. Sent messages are answered by PeekMessage itself.
        constexpr UINT waiting = QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY;
        if ((HIWORD(GetQueueStatus(QS_ALLINPUT)) & waiting) == 0)
            Signal(QueueEmptyEvent(GetCurrentThreadId()));
    }
    return CallNextHookEx(nullptr, code, sender, parameter);
}
