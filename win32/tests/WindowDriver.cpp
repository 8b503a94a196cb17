#include "win32/tests/WindowDriver.h"

#include "win32/Application.h"
#include "win32/tests/SettleHooks.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <iterator>
#include <utility>
#include <thread>

namespace ostrevan::win32::testing {
namespace {

constexpr UINT Patience = 10000; // milliseconds for one message to be answered

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindOstrevan(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t title[32]{};
    GetWindowTextW(window, title, 32);
    if (owner == search.processId && IsWindowVisible(window)
        && std::wstring_view(title) == L"Ostrevan") {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

struct ItemSearch {
    int id;
    HWND found;
};

BOOL CALLBACK FindItem(HWND control, LPARAM parameter)
{
    auto& search = *reinterpret_cast<ItemSearch*>(parameter);
    if (GetDlgCtrlID(control) == search.id) {
        search.found = control;
        return FALSE;
    }
    return TRUE;
}

INPUT KeyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

WindowDriver::WindowDriver(const std::wstring& program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &Process))
        return;
    WaitForInputIdle(Process.hProcess, Patience);
    Search search{ Process.dwProcessId, nullptr };
    WaitFor(
        [&] {
            EnumWindows(FindOstrevan, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        std::chrono::seconds(20));
    MainWindow = search.found;
    WaitForFirstIdlePass();
}

WindowDriver::WindowDriver(const Language& language)
{
    std::promise<HWND> made;
    std::future<HWND> window = made.get_future();
    Thread = std::thread([this, &language, &made] {
        win32::Application application;
        TOstrevan ostrevan(GetModuleHandleW(nullptr), application, language);
        ShowWindow(ostrevan.Handle(), SW_SHOWNORMAL);
        made.set_value(ostrevan.Handle());
        application.Run(ostrevan.Handle(),
            [&ostrevan](MSG& message) { return ostrevan.PreTranslateKey(message); });
        ThreadEnded = true;
    });
    MainWindow = window.get();
    WaitForFirstIdlePass();
}

void WindowDriver::WaitForFirstIdlePass()
{
    if (MainWindow == nullptr)
        return;
    // The first idle pass disables both buttons.
    WaitFor([&] { return !Enabled(Item(TOstrevan::ConsultId)); });
    SetHooks();
}

void WindowDriver::SetHooks()
{
    const DWORD thread = GetWindowThreadProcessId(MainWindow, nullptr);
    Hooks = LoadLibraryW((ProgramFolder() + L"ostrevan-settle-hooks.dll").c_str());
    SentinelTaken = CreateEventW(nullptr, FALSE, FALSE, SentinelTakenEvent(thread).c_str());
    QueueEmpty = CreateEventW(nullptr, FALSE, FALSE, QueueEmptyEvent(thread).c_str());
    if (Hooks == nullptr || SentinelTaken == nullptr || QueueEmpty == nullptr)
        return;
    const auto hook = [&](int kind, const char* name) {
        const auto procedure
            = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(Hooks, name)));
        return procedure == nullptr ? nullptr : SetWindowsHookExW(kind, procedure, Hooks, thread);
    };
    KeyboardHook = hook(WH_KEYBOARD, "SettleKeyboardHook");
    SentMessageHook = hook(WH_CALLWNDPROC, "SettleSentMessageHook");
}

WindowDriver::~WindowDriver()
{
    for (const HHOOK hook : { KeyboardHook, SentMessageHook })
        if (hook != nullptr)
            UnhookWindowsHookEx(hook);
    for (const HANDLE event : { SentinelTaken, QueueEmpty })
        if (event != nullptr)
            CloseHandle(event);
    if (Hooks != nullptr)
        FreeLibrary(Hooks);
    if (Thread.joinable()) {
        if (Running())
            Close();
        Thread.join();
        return;
    }
    if (Process.hProcess == nullptr)
        return;
    if (Running())
        Close();
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
}

DWORD WindowDriver::Close()
{
    if (MainWindow != nullptr)
        PostMessageW(MainWindow, WM_CLOSE, 0, 0);
    if (Thread.joinable()) {
        // The window's thread ends with its message loop; it has no exit code but the loop's end.
        const bool ended = WaitFor([&] { return ThreadEnded.load(); }, std::chrono::seconds(20));
        return ended ? 0 : 99;
    }
    if (WaitForSingleObject(Process.hProcess, 20000) != WAIT_OBJECT_0) {
        TerminateProcess(Process.hProcess, 99);
        WaitForSingleObject(Process.hProcess, 5000);
    }
    DWORD code = 0;
    GetExitCodeProcess(Process.hProcess, &code);
    return code;
}

bool WindowDriver::Running() const
{
    if (Thread.joinable())
        return !ThreadEnded;
    return WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT;
}

HWND WindowDriver::Item(int id) const
{
    ItemSearch search{ id, nullptr };
    EnumChildWindows(MainWindow, FindItem, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring WindowDriver::Text(HWND control) const
{
    DWORD_PTR length = 0;
    SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, Patience, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
        SMTO_NORMAL, Patience, &copied);
    text.resize(copied);
    return text;
}

void WindowDriver::SetText(HWND control, std::wstring_view text) const
{
    const std::wstring terminated(text);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()),
        SMTO_NORMAL, 120000, &result);
}

bool WindowDriver::Paste(HWND field, std::wstring_view text) const
{
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory == nullptr)
        return false;
    auto* characters = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(characters, text.size());
    characters[text.size()] = L'\0';
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed) {
        // The clipboard takes the memory only when SetClipboardData succeeds.
        // cppcheck-suppress doubleFree
        GlobalFree(memory);
        return false;
    }
    DWORD_PTR result = 0;
    SendMessageTimeoutW(field, WM_PASTE, 0, 0, SMTO_NORMAL, 300000, &result);
    return true;
}

bool WindowDriver::Checked(HWND control) const
{
    DWORD_PTR state = 0;
    SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_NORMAL, Patience, &state);
    return state == BST_CHECKED;
}

HWND WindowDriver::Focus() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(MainWindow, nullptr), &info);
    return info.hwndFocus == MainWindow ? nullptr : info.hwndFocus;
}

window::Rect WindowDriver::BoundsIn(HWND control, HWND parent) const
{
    RECT bounds;
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    return { bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top };
}

window::Size WindowDriver::OuterSize(HWND control) const
{
    RECT bounds;
    GetWindowRect(control, &bounds);
    return { bounds.right - bounds.left, bounds.bottom - bounds.top };
}

window::Size WindowDriver::ClientSize(HWND control) const
{
    RECT client;
    GetClientRect(control, &client);
    return { client.right, client.bottom };
}

window::TextRect WindowDriver::FormattingRect(HWND field) const
{
    RECT rect{ -1, -1, -1, -1 };
    DWORD_PTR result = 0;
    SendMessageTimeoutW(
        field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect), SMTO_NORMAL, Patience, &result);
    return { rect.left, rect.top, rect.right, rect.bottom };
}

void WindowDriver::Click(HWND button) const
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 120000, &result);
}

void WindowDriver::PlaceFocus(HWND control) const
{
    const DWORD thread = GetWindowThreadProcessId(MainWindow, nullptr);
    AttachThreadInput(GetCurrentThreadId(), thread, TRUE);
    SetFocus(control);
    AttachThreadInput(GetCurrentThreadId(), thread, FALSE);
    Settle();
}

void WindowDriver::Resize(int width, int height) const
{
    // Handled by the window's thread before SetWindowPos returns.
    SetWindowPos(MainWindow, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

bool WindowDriver::SwitchAwayAndBack() const
{
    const HWND other
        = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
            200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (other == nullptr)
        return false;
    // The test's own window is answered by this thread, so the waiting pumps its messages. Wine
    // can let a request to come to the front pass while another is settling, so it is repeated.
    const auto cameToFront = [](HWND window) {
        for (int tries = 0; tries < 3; ++tries) {
            ShowWindow(window, SW_SHOW);
            SetForegroundWindow(window);
            const bool inFront = WaitFor(
                [window] {
                    MSG message;
                    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                        DispatchMessageW(&message);
                    return GetForegroundWindow() == window;
                },
                std::chrono::seconds(2));
            if (inFront)
                return true;
        }
        return false;
    };
    const bool away = cameToFront(other);
    const bool back = cameToFront(MainWindow);
    DestroyWindow(other);
    Settle();
    return away && back;
}

void WindowDriver::Foreground() const
{
    if (GetForegroundWindow() != MainWindow) {
        SetForegroundWindow(MainWindow);
        WaitFor([&] { return GetForegroundWindow() == MainWindow; });
    }
}

void WindowDriver::Type(std::u16string_view text) const
{
    Foreground();
    std::vector<INPUT> inputs;
    for (const char16_t unit : text) {
        if (unit == u'\n') {
            inputs.push_back(KeyInput(VK_RETURN, false));
            inputs.push_back(KeyInput(VK_RETURN, true));
            continue;
        }
        for (const bool up : { false, true }) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = unit;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    Send(inputs);
    Settle();
}

void WindowDriver::Press(WORD key, std::vector<WORD> held) const
{
    Foreground();
    std::vector<INPUT> inputs;
    std::transform(held.begin(), held.end(), std::back_inserter(inputs),
        [](WORD modifier) { return KeyInput(modifier, false); });
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        inputs.push_back(KeyInput(*modifier, true));
    Send(inputs);
    Settle();
}

SHORT WindowDriver::KeyOf(char32_t typed) const
{
    if (typed > 0xFFFF)
        return -1;
    const HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(MainWindow, nullptr));
    const SHORT key = VkKeyScanExW(static_cast<wchar_t>(typed), layout);
    // A character that needs Control or AltGr as well is no plain key of the layout.
    if (key == -1 || (HIBYTE(key) & ~1) != 0)
        return -1;
    // The key must type the character back: Wine answers for a character its layout lacks with
    // the key of "?".
    BYTE state[256]{};
    if ((HIBYTE(key) & 1) != 0)
        state[VK_SHIFT] = 0x80;
    wchar_t back[4]{};
    const UINT scan = MapVirtualKeyExW(LOBYTE(key), MAPVK_VK_TO_VSC, layout);
    const int count = ToUnicodeEx(LOBYTE(key), scan, state, back, 4, 0, layout);
    return count == 1 && back[0] == static_cast<wchar_t>(typed) ? key : SHORT(-1);
}

// The key that types a letter of a caption's own script in its language's standard Windows layout
// (Russian and Ukrainian ЙЦУКЕН, Greek, Hebrew, Arabic 101), for the letters the catalogues mark
// as keys: with Control held the window gets the key, whatever character its layout gives it, so a
// press of Control and that key is what a writer on that layout makes. 0 for another letter.
namespace {

WORD StandardLayoutKey(char32_t letter)
{
    constexpr std::pair<char32_t, char> Keys[] = {
        { U'с', 'C' }, { U'т', 'N' }, { U'н', 'Y' }, { U'п', 'G' }, // Russian, Ukrainian
        { U'С', 'C' }, { U'Т', 'N' }, { U'Н', 'Y' }, { U'П', 'G' },
        { U'ρ', 'R' }, { U'σ', 'S' }, { U'π', 'P' }, { U'Ρ', 'R' }, { U'Σ', 'S' }, { U'Π', 'P' },
        { U'ה', 'V' }, { U'מ', 'N' }, { U'פ', 'P' }, // Hebrew
        { U'س', 'S' }, { U'م', 'L' }, { U'ح', 'P' }, // Arabic
    };
    const auto found = std::find_if(std::begin(Keys), std::end(Keys),
        [letter](const std::pair<char32_t, char>& key) { return key.first == letter; });
    return found == std::end(Keys) ? 0 : static_cast<WORD>(found->second);
}

} // namespace

bool WindowDriver::CanPress(char32_t typed, window::Modifiers held) const
{
    const bool latinLetter = typed >= 'a' && typed <= 'z';
    return !(held.control || held.meta) || latinLetter || KeyOf(typed) != -1
        || StandardLayoutKey(typed) != 0;
}

bool WindowDriver::PressCharacter(char32_t typed, window::Modifiers held) const
{
    if (!CanPress(typed, held))
        return false;
    std::vector<WORD> modifiers;
    if (held.control)
        modifiers.push_back(VK_CONTROL);
    if (held.alt)
        modifiers.push_back(VK_MENU);
    if (held.meta)
        modifiers.push_back(VK_LWIN);
    // Control takes a key's letter, not its character: Ctrl+Z is the Z key in every layout.
    if (held.control && typed >= 'a' && typed <= 'z') {
        Press(static_cast<WORD>(typed - 'a' + 'A'), modifiers);
        return true;
    }
    if (const SHORT key = KeyOf(typed); key != -1) {
        if ((HIBYTE(key) & 1) != 0)
            modifiers.push_back(VK_SHIFT);
        Press(LOBYTE(key), modifiers);
        return true;
    }
    if (held.control) {
        Press(StandardLayoutKey(typed), modifiers);
        return true;
    }
    if (!held.alt) {
        Type(std::u16string(1, static_cast<char16_t>(typed)));
        return true;
    }
    // Typed as Unicode input with Alt held, Wine hands the window a WM_SYSCHAR whose character
    // carries the key's flags in its high bits, so the character goes to the focused control as
    // the layout's key would send it, Alt down in its context code.
    Foreground();
    const HWND focused = Focus();
    PostMessageW(focused != nullptr ? focused : MainWindow, WM_SYSCHAR, typed, 0x20000001);
    Settle();
    return true;
}

// Input reaches the window's queue asynchronously but in the order it was sent, and the window's
// thread takes a message from its queue only once it has handled the one before: once a hook in
// that thread has seen it take a key released after everything sent so far, all of that has been
// handled. The message loop runs its idle pass when PeekMessage finds nothing but sent messages,
// then waits; so the driver asks, with a marked WM_NULL that the other hook answers, until nothing
// else is waiting, and one more message is answered when the loop looks again, after the idle
// pass. Nothing outside the window sees the idle pass itself: that last message is answered before
// it only if it reaches the window while the same PeekMessage call is still looking, that is, if
// this thread returns and sends again before the window's thread has asked for its next message.
void WindowDriver::Settle() const
{
    if (KeyboardHook == nullptr || SentMessageHook == nullptr) {
        std::fputs("the window's thread has no hooks to settle by\n", stderr);
        return;
    }
    // Keys go to the window in front; one behind has no input of ours waiting.
    if (GetForegroundWindow() == MainWindow) {
        ResetEvent(SentinelTaken);
        Send({ KeyInput(SentinelKey, false), KeyInput(SentinelKey, true) });
        if (WaitForSingleObject(SentinelTaken, Patience) != WAIT_OBJECT_0)
            std::fputs("the window did not take the input sent to it\n", stderr);
    }
    ResetEvent(QueueEmpty);
    DWORD_PTR result = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patience);
    for (;;) {
        // Each question is answered only when the window's thread next looks at its queue.
        SendMessageTimeoutW(MainWindow, WM_NULL, QueueQuestion, 0, SMTO_NORMAL, Patience, &result);
        if (WaitForSingleObject(QueueEmpty, 0) == WAIT_OBJECT_0)
            break;
        if (std::chrono::steady_clock::now() > until) {
            std::fputs("the window's queue did not empty\n", stderr);
            break;
        }
    }
    SendMessageTimeoutW(MainWindow, WM_NULL, 0, 0, SMTO_NORMAL, Patience, &result);
}

} // namespace ostrevan::win32::testing
