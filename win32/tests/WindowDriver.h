#pragma once

// Drives the real ostrevan.exe from another process, as a person at the keyboard would: starts it,
// finds its window and controls, types with SendInput and reads every control back through
// messages (WM_GETTEXT, GetWindowRect, EM_GETRECT, BM_GETCHECK, GetGUIThreadInfo), which Windows
// and Wine both carry across processes. It can also drive the same window made in a thread of the
// test itself, in words the test gives it, the same way. What to check is the tests' business.

#include "engine/Language.h"
#include "win32/TOstrevan.h"
#include "window/Keyboard.h"
#include "window/WindowLayout.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <windows.h>

namespace ostrevan::win32::testing {

// The folder this test program lives in, with a final backslash; ostrevan.exe is built there.
std::wstring ProgramFolder();

class WindowDriver {
public:
    // Starts `program` and waits until its window has been shown and its first idle pass is done.
    explicit WindowDriver(const std::wstring& program);
    // The window in `language`, which must outlive the driver, made and run in a thread of this
    // process, as ostrevan.exe makes and runs it.
    explicit WindowDriver(const Language& language);
    // Closes the window, if it is still open, and waits for the program to end.
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    HWND Window() const { return MainWindow; }
    HWND Item(int id) const;
    bool Started() const { return MainWindow != nullptr; }

    // Asks the window to close as its close box would, and returns the program's exit code.
    DWORD Close();
    bool Running() const;

    std::wstring Text(HWND control) const;
    void SetText(HWND control, std::wstring_view text) const;
    // Puts `text` on the clipboard and pastes it into `field`, as Ctrl+V would; false if the
    // clipboard would not take it.
    bool Paste(HWND field, std::wstring_view text) const;
    bool Enabled(HWND control) const { return IsWindowEnabled(control) != FALSE; }
    bool Checked(HWND control) const;
    // The control that has the keyboard focus in the window's thread, null for none.
    HWND Focus() const;
    // Bounds relative to the client area of `parent`.
    window::Rect BoundsIn(HWND control, HWND parent) const;
    window::Size OuterSize(HWND control) const;
    window::Size ClientSize(HWND control) const;
    window::TextRect FormattingRect(HWND field) const;
    void Click(HWND button) const;
    // Gives `control` the focus from within the window's thread, as a click would.
    void PlaceFocus(HWND control) const;
    void Resize(int width, int height) const;
    // Activates a window of the test's own, then this one again; false if either would not come
    // to the front.
    bool SwitchAwayAndBack() const;

    // Keys as the keyboard gives them, to the window once it is in front.
    void Type(std::u16string_view text) const;
    // A key with modifiers held around it, e.g. Press(VK_TAB, {VK_SHIFT}).
    void Press(WORD key, std::vector<WORD> held = {}) const;
    // The key that types `typed` in the window's keyboard layout, with `held` (Shift as the
    // character needs it); with Control, the key of the letter from A to Z. A character no key of
    // the layout types is typed as Unicode input, or with Alt given as the WM_SYSCHAR the
    // layout's key would make. False, typing nothing, when neither can stand for it: Control
    // with a character of another layout.
    bool PressCharacter(char32_t typed, window::Modifiers held) const;
    bool CanPress(char32_t typed, window::Modifiers held) const;
    // Waits until the window has handled everything sent so far and run its idle pass after it,
    // for checks that something did not happen.
    void Settle() const;

private:
    void Foreground() const;
    void WaitForFirstIdlePass();
    // The key in the window's keyboard layout that types `typed`, as VkKeyScanEx gives it: the
    // virtual key, and Shift in the high byte; -1 for none.
    SHORT KeyOf(char32_t typed) const;
    void SetHooks();

    PROCESS_INFORMATION Process{};
    std::thread Thread;
    std::atomic<bool> ThreadEnded{ false };
    HWND MainWindow = nullptr;
    // The hooks in the window's thread that Settle waits by, and the events they set.
    HMODULE Hooks = nullptr;
    HHOOK KeyboardHook = nullptr;
    HHOOK SentMessageHook = nullptr;
    HANDLE SentinelTaken = nullptr;
    HANDLE QueueEmpty = nullptr;
};

// Waits up to five seconds for `condition`; true if it came about.
bool WaitFor(const std::function<bool()>& condition,
    std::chrono::milliseconds limit = std::chrono::seconds(5));

} // namespace ostrevan::win32::testing
