#include "win32/TOstrevan.h"

#include "engine/TextConsultation.h"
#include "win32/DialogFont.h"
#include "win32/Dpi.h"
#include "win32/Panel.h"
#include "win32/Utf16.h"
#include "window/WindowLayout.h"
#include "window/WindowTexts.h"

#include <algorithm>
#include <optional>
#include <string>

#include <commctrl.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace {

constexpr wchar_t WindowClass[] = L"TOstrevan";

namespace layout = ostrevan::window;
using ostrevan::win32::Widened;

// A field's whole text, read at its real length.
std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)), L'\0');
    if (!text.empty()) {
        const int read = GetWindowTextW(control, text.data(), static_cast<int>(text.size() + 1));
        text.resize(static_cast<std::size_t>(std::max(read, 0)));
    }
    return text;
}

void Place(HWND control, const layout::Rect& bounds)
{
    SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Held(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

HWND CreateControl(HINSTANCE instance, HWND parent, DWORD extendedStyle, const wchar_t* className,
    const std::wstring& caption, DWORD style, int id)
{
    return CreateWindowExW(extendedStyle, className, caption.c_str(),
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

} // namespace

TOstrevan::TOstrevan(HINSTANCE instance, ostrevan::win32::Application& application,
    const ostrevan::Language& language)
    : Instance(instance)
    , App(application)
    , Behaviour(ostrevan::window::WindowsWindow,
          { language.ConsultCaption, language.ClearCaption, language.VelmarchCaption })
    , Words(language)
{
    INITCOMMONCONTROLSEX controls{ sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);
    ostrevan::win32::RegisterPanelClass(instance);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);

    // Sized for the primary screen's density; WM_CREATE corrects it for the screen the window
    // turns out to be on.
    const layout::Size outer
        = layout::Scaled(layout::OuterSize, ostrevan::win32::DotsPerInch(nullptr));
    // Hebrew and Arabic read right to left: Windows mirrors the window, every control in it and
    // the edit controls' text rectangles, and the code keeps its left-to-right coordinates.
    const DWORD mirrored = Words.RightToLeft ? WS_EX_LAYOUTRTL : 0;
    Window = CreateWindowExW(WS_EX_CONTROLPARENT | mirrored, WindowClass,
        Widened(layout::Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, outer.width,
        outer.height, nullptr, nullptr, instance, this);
}

TOstrevan::~TOstrevan()
{
    if (Window != nullptr)
        DestroyWindow(Window);
    if (Font != nullptr)
        DeleteObject(Font);
}

LRESULT CALLBACK TOstrevan::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self
            = static_cast<TOstrevan*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TOstrevan*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT TOstrevan::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateControls();
        UseDensity(ostrevan::win32::DotsPerInch(Window));
        FormCreate();
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) {
            PlaceControls();
            FormResize();
        }
        return 0;
    case WM_GETMINMAXINFO: {
        const LRESULT result = DefWindowProcW(Window, message, wParam, lParam);
        const layout::Size minimum = layout::Scaled(layout::OuterSize, DotsPerInch);
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
        limits.ptMinTrackSize = { minimum.width, minimum.height };
        return result;
    }
    case WM_SHOWWINDOW:
        // Centred once, on the first showing; after that the window stays where the user puts it.
        if (wParam && !ShownBefore) {
            ShownBefore = true;
            Centre();
        }
        break;
    case WM_DPICHANGED: {
        // Moved to a screen of another density: everything takes that density's sizes, in the
        // place Windows suggests.
        UseDensity(LOWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(Window, nullptr, suggested.left, suggested.top,
            suggested.right - suggested.left, suggested.bottom - suggested.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_ACTIVATE:
        // A window that is not a dialog would give the focus to itself on every activation.
        if (LOWORD(wParam) == WA_INACTIVE) {
            Behaviour.Deactivated(State());
            break;
        }
        Apply(Behaviour.Activated(State()));
        return 0;
    case WM_COMMAND:
        // A click by the mouse, by Space or by BM_CLICK, which the buttons take themselves.
        if (HIWORD(wParam) == BN_CLICKED) {
            if (LOWORD(wParam) == ConsultId)
                Apply(ostrevan::window::WindowBehaviour::CommandClicked(
                    State(), ostrevan::window::Command::Consult));
            else if (LOWORD(wParam) == ClearId)
                Apply(ostrevan::window::WindowBehaviour::CommandClicked(
                    State(), ostrevan::window::Command::Clear));
        }
        // IDOK and IDCANCEL, the dialog manager's Enter and Esc, do nothing.
        return 0;
    case WM_DESTROY:
        Window = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

// The controls in parent order, which is also the order the dialog manager tabs through.
void TOstrevan::CreateControls()
{
    Panel1 = ostrevan::win32::CreatePanel(Instance, Window, Panel1Id, L"Panel1");
    Panel2 = ostrevan::win32::CreatePanel(Instance, Panel1, Panel2Id, L"");
    Consult = CreateControl(Instance, Panel2, 0, WC_BUTTONW, Widened(Words.ConsultCaption),
        WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, ConsultId);
    Clear = CreateControl(Instance, Panel2, 0, WC_BUTTONW, Widened(Words.ClearCaption),
        WS_TABSTOP | BS_PUSHBUTTON, ClearId);
    Velmarch = CreateControl(Instance, Panel2, 0, WC_BUTTONW, Widened(Words.VelmarchCaption),
        WS_TABSTOP | BS_AUTOCHECKBOX, VelmarchId);
    // Word-wrapped (no horizontal scrolling), Enter makes a line break, and the selection hides
    // while the field has no focus.
    constexpr DWORD fieldStyle
        = WS_TABSTOP | WS_GROUP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    Answer = CreateControl(Instance, Panel1, WS_EX_CLIENTEDGE, WC_EDITW, L"", fieldStyle, AnswerId);
    Question
        = CreateControl(Instance, Window, WS_EX_CLIENTEDGE, WC_EDITW, L"", fieldStyle, QuestionId);
    // A multi-line edit control would stop taking text at about 32,000 characters; zero lifts
    // the limit to the most the system allows.
    for (const HWND field : { Answer, Question })
        SendMessageW(field, EM_SETLIMITTEXT, 0, 0);
}

void TOstrevan::FormCreate()
{
    App.OnIdle = [this] { UpdateCommandButtons(); };
    ShowAnswer(ostrevan::WelcomeText(Words));
}

// Runs each time the message loop has emptied the queue, so it must cost no more for a long
// question than for none: the field's stored length, not a copy of its text.
void TOstrevan::UpdateCommandButtons()
{
    if (Window == nullptr)
        return;
    Apply(ostrevan::window::WindowBehaviour::Idle(State()));
}

void TOstrevan::ConsultClick()
{
    const std::wstring text = TextOf(Question);
    const bool reference = SendMessageW(Velmarch, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ShowAnswer(ostrevan::ConsultUtf16(
        Words, { reinterpret_cast<const char16_t*>(text.data()), text.size() }, reference));
}

void TOstrevan::ClearClick()
{
    if (GetWindowTextLengthW(Question) == 0)
        return;
    // Replacing the whole text with nothing, undoably, rather than setting it, which would
    // forget the undo: Ctrl+Z brings the question back.
    SendMessageW(Question, EM_SETSEL, 0, -1);
    SendMessageW(Question, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

void TOstrevan::ShowAnswer(std::string_view answer)
{
    const std::wstring shown = Widened(answer);
    // The same answer again leaves the field alone, caret and scroll position included.
    if (static_cast<std::size_t>(GetWindowTextLengthW(Answer)) == shown.size()
        && TextOf(Answer) == shown)
        return;
    SetWindowTextW(Answer, shown.c_str());
}

// The docked areas for the client area's size, then the commands at their fixed places.
void TOstrevan::PlaceControls()
{
    RECT client;
    GetClientRect(Window, &client);
    const layout::Placement placement
        = layout::PlaceControls({ client.right, client.bottom }, DotsPerInch);
    Place(Panel1, placement.Panel1);
    Place(Question, placement.Question);
    Place(Panel2, placement.Panel2);
    Place(Answer, placement.Answer);
    Place(Consult, layout::Scaled(layout::ConsultBounds, DotsPerInch));
    Place(Clear, layout::Scaled(layout::ClearBounds, DotsPerInch));
    Place(Velmarch, layout::Scaled(layout::VelmarchBounds, DotsPerInch));
}

void TOstrevan::FormResize()
{
    ApplyTextMargins(Question);
    ApplyTextMargins(Answer);
}

// Lays the field's text out in its client area by the rule every window shares.
void TOstrevan::ApplyTextMargins(HWND field) const
{
    if (field == nullptr)
        return;
    RECT outer;
    GetWindowRect(field, &outer);
    const layout::TextRect rect
        = layout::FormattingRect({ outer.right - outer.left, outer.bottom - outer.top },
            ostrevan::win32::VerticalScrollBarWidth(DotsPerInch), DotsPerInch);
    const RECT formatting{ rect.left, rect.top, rect.right, rect.bottom };
    // The rectangle alone keeps the text off the border and the scroll bar; the margins an edit
    // control adds by its font (and sets again with every font) would move it further in.
    SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendMessageW(field, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
    InvalidateRect(field, nullptr, TRUE);
    UpdateWindow(field);
}

// The font and every size for a screen of the given density.
void TOstrevan::UseDensity(int dotsPerInch)
{
    DotsPerInch = dotsPerInch;
    const HFONT previous = Font;
    Font = ostrevan::win32::CreateDialogFont(Words, dotsPerInch);
    for (const HWND control : { Consult, Clear, Velmarch, Answer, Question })
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
    if (previous != nullptr)
        DeleteObject(previous);

    RECT bounds;
    GetWindowRect(Window, &bounds);
    const layout::Size outer = layout::Scaled(layout::OuterSize, dotsPerInch);
    if (bounds.right - bounds.left < outer.width || bounds.bottom - bounds.top < outer.height) {
        SetWindowPos(Window, nullptr, 0, 0, std::max<int>(outer.width, bounds.right - bounds.left),
            std::max<int>(outer.height, bounds.bottom - bounds.top),
            SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    }
    PlaceControls();
    FormResize();
}

void TOstrevan::Centre()
{
    const layout::Point at = layout::CentredPosition(
        { GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) }, DotsPerInch);
    SetWindowPos(Window, nullptr, at.x, at.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND TOstrevan::Control(ostrevan::window::Control control) const
{
    switch (control) {
    case ostrevan::window::Control::None:
        break;
    case ostrevan::window::Control::Consult:
        return Consult;
    case ostrevan::window::Control::Clear:
        return Clear;
    case ostrevan::window::Control::Velmarch:
        return Velmarch;
    case ostrevan::window::Control::Answer:
        return Answer;
    case ostrevan::window::Control::Question:
        return Question;
    }
    return Window;
}

ostrevan::window::WindowState TOstrevan::State() const
{
    ostrevan::window::WindowState state{ .hasQuestion = GetWindowTextLengthW(Question) > 0,
        .commandsEnabled = IsWindowEnabled(Consult) != FALSE,
        .mirrored = (GetWindowLongW(Window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0 };
    const HWND focus = GetFocus();
    for (const ostrevan::window::Control control : ostrevan::window::TabOrder)
        if (focus == Control(control))
            state.focus = control;
    return state;
}

void TOstrevan::Apply(const ostrevan::window::Actions& actions)
{
    if (actions.focus)
        SetFocus(Control(*actions.focus));
    if (actions.toggleCheckBox) {
        const bool checked = SendMessageW(Velmarch, BM_GETCHECK, 0, 0) == BST_CHECKED;
        SendMessageW(Velmarch, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    if (actions.click == ostrevan::window::Command::Consult)
        ConsultClick();
    else if (actions.click == ostrevan::window::Command::Clear)
        ClearClick();
    if (actions.undoQuestion)
        SendMessageW(Question, EM_UNDO, 0, 0);
    // Giving a button the state it already has changes nothing, not even a repaint.
    if (actions.enableCommands) {
        for (const HWND button : { Consult, Clear })
            if ((IsWindowEnabled(button) != FALSE) != *actions.enableCommands)
                EnableWindow(button, *actions.enableCommands);
    }
}

namespace {

ostrevan::window::Modifiers HeldWith(const MSG& message)
{
    return { .alt = message.message == WM_SYSCHAR || (HIWORD(message.lParam) & KF_ALTDOWN) != 0,
        .control = Held(VK_CONTROL),
        .meta = Held(VK_LWIN) || Held(VK_RWIN) };
}

// A key going down, as the shared behaviour tells keys apart. A key that types a character is
// decided by the character it types, which follows it; only with Control held, which types none,
// is a letter key its letter, as Ctrl+Z is in every keyboard layout.
ostrevan::window::KeyPress Translated(const MSG& message)
{
    using ostrevan::window::Key;
    ostrevan::window::KeyPress press{ .held = HeldWith(message), .shift = Held(VK_SHIFT) };
    const auto key = static_cast<int>(message.wParam);
    if (key >= 'A' && key <= 'Z' && press.held.control) {
        press.key = Key::Letter;
        press.letter = static_cast<char32_t>(key - 'A' + 'a');
        return press;
    }
    switch (key) {
    case VK_TAB:
        press.key = Key::Tab;
        break;
    case VK_RETURN:
        press.key = Key::Enter;
        break;
    case VK_ESCAPE:
        press.key = Key::Escape;
        break;
    case VK_SPACE:
        press.key = Key::Space;
        break;
    case VK_LEFT:
        press.key = Key::Left;
        break;
    case VK_RIGHT:
        press.key = Key::Right;
        break;
    case VK_UP:
        press.key = Key::Up;
        break;
    case VK_DOWN:
        press.key = Key::Down;
        break;
    default:
        break;
    }
    return press;
}

// The character a key typed in the writer's keyboard layout, WM_CHAR or, with Alt, WM_SYSCHAR, as
// the dialog manager matches mnemonics; none for a control character or half of a surrogate pair,
// which no caption marks.
std::optional<ostrevan::window::KeyPress> TypedCharacter(const MSG& message)
{
    const auto typed = static_cast<char32_t>(message.wParam);
    if (typed <= 0x20 || typed == 0x7F || (typed >= 0xD800 && typed <= 0xDFFF))
        return std::nullopt;
    return ostrevan::window::KeyPress{ .key = ostrevan::window::Key::Letter,
        .letter = typed,
        .held = HeldWith(message),
        .shift = Held(VK_SHIFT) };
}

} // namespace

bool TOstrevan::PreTranslateKey(MSG& message)
{
    const bool character = message.message == WM_CHAR || message.message == WM_SYSCHAR;
    if (!character && message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    if (message.hwnd != Window && !IsChild(Window, message.hwnd))
        return false;
    const std::optional<ostrevan::window::KeyPress> press
        = character ? TypedCharacter(message) : Translated(message);
    if (!press)
        return false;
    const ostrevan::window::Actions actions = Behaviour.KeyPressed(State(), *press);
    if (actions.passOn)
        return false;
    // A character taken goes no further, so the window does not beep for a mnemonic it lacks;
    // its key went down through the dialog manager, so letting Alt go opens no window menu.
    Apply(actions);
    return true;
}
