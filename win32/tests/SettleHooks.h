#pragma once

// What the test driver and its hooks in the window's thread agree on. The driver loads
// ostrevan-settle-hooks.dll, whose hooks Windows (and Wine) then call inside the window's own
// thread as it takes its messages: one tells when the window has taken a key released after all
// the input sent to it, the other whether anything is waiting in the window's queue when a marked
// WM_NULL arrives. Each tells by setting an event named after the window's thread.

#include <string>

#include <windows.h>

namespace ostrevan::win32::testing {

// Pressed and released after the input, as a marker: nothing in the window answers it.
constexpr WORD SentinelKey = VK_F24;
// The wParam of a WM_NULL that asks whether the queue holds anything but sent messages.
constexpr WPARAM QueueQuestion = 0x5e771e;

// Set once the window's thread has taken the sentinel key's release from its queue.
inline std::wstring SentinelTakenEvent(DWORD thread)
{
    return L"Local\\ostrevan-settle-taken-" + std::to_wstring(thread);
}

// Set when a QueueQuestion arrives and nothing else is waiting in the window's queue.
inline std::wstring QueueEmptyEvent(DWORD thread)
{
    return L"Local\\ostrevan-settle-empty-" + std::to_wstring(thread);
}

} // namespace ostrevan::win32::testing
