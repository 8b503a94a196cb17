#pragma once

// The window's behaviour, decided once for every window: given what the window holds (a question
// or not, the commands' enabled state, the focus, the check box) and one input (a key press, a
// click on a command, activation or deactivation, the idle pass), it says what to do: click a
// command, toggle the check box, move the focus, undo the question's last change, and whether the
// key is swallowed or passed on to the focused control. Reading the state from the controls,
// delivering the inputs and carrying out the actions is each window's own work, and so is what a
// control does with a key passed on to it: typing into a field, Space on a button or the check
// box, and Tab where the toolkit's own order is already the rule.

#include "window/Keyboard.h"

#include <optional>

namespace ostrevan::window {

// Every control the focus can be on, and None for the window itself.
enum class Control { None, Consult, Clear, Velmarch, Answer, Question };

// The window's order for Tab; Shift+Tab goes through it backwards. It wraps at either end.
inline constexpr std::array<Control, 5> TabOrder{ Control::Consult, Control::Clear,
    Control::Velmarch, Control::Answer, Control::Question };

// The controls as they stand on screen, from the top: Question above the commands and Answer.
inline constexpr std::array<Control, 5> ScreenOrder{ Control::Question, Control::Consult,
    Control::Clear, Control::Velmarch, Control::Answer };

constexpr Control ControlOf(Command command)
{
    switch (command) {
    case Command::Consult:
        return Control::Consult;
    case Command::Clear:
        return Control::Clear;
    case Command::Velmarch:
        break;
    }
    return Control::Velmarch;
}

// What the window holds when an input arrives.
struct WindowState {
    bool hasQuestion = false;
    // Consult and Erase share one enabled state; the check box is always enabled.
    bool commandsEnabled = false;
    Control focus = Control::None;
    // The window is mirrored, as for Hebrew and Arabic: the commands run from right to left on
    // screen, so Left steps forward through them and Right back.
    bool mirrored = false;
};

// The keys the behaviour tells apart; every other key is Other and goes to the focused control.
enum class Key { Letter, Tab, Enter, Escape, Space, Left, Right, Up, Down, Other };

struct KeyPress {
    Key key = Key::Other;
    // For Key::Letter: the character the key types in the writer's keyboard layout, in the case
    // Shift gives it, as each platform matches access keys. With Control held it is the key's
    // letter from A to Z instead, since shortcuts such as Ctrl+Z keep their keys in every layout.
    char32_t letter = 0;
    Modifiers held{};
    bool shift = false;
};

// What to do, in this order: move the focus, toggle the check box, click a command, undo.
struct Actions {
    // Set when the focus moves; Control::None gives it to the window itself.
    std::optional<Control> focus{};
    bool toggleCheckBox = false;
    // Consult or Erase, clicked as if by the mouse; the check box is toggled instead.
    std::optional<Command> click{};
    bool undoQuestion = false;
    // For the idle pass: the enabled state both commands take.
    std::optional<bool> enableCommands{};
    // For a key: false swallows it, true passes it on to the focused control (or the toolkit).
    bool passOn = false;
};

// Where one window must differ from the others. Each field is a named exception, with its reason.
struct FrontEnd {
    // The Windows window is not a dialog, so its controls have no Tab order of their own: the
    // shared behaviour steps the focus on every Tab. Once a control has the focus, Qt's order and
    // the browser's are already the rule, and a browser must be left its Tab after the page's last
    // control, which goes on to the browser's own controls rather than round the page again.
    bool decidesEveryTab = false;
    // The letters alone act as accelerators outside the text fields, as in a dialog. A web page
    // must not act on a single character beyond the focused control (WCAG 2.2, success criterion
    // 2.1.4): typed at once into a page, "My villain is boring" would tick the box and consult.
    bool bareLetters = true;
    // A window opens with no control focused. A page is typed into as soon as it opens, as a
    // search page is, so it gives Question the focus.
    bool focusesQuestionWhenOpened = false;
    // A window's Tab order puts Question last. A page opens with the focus in Question, and a
    // writer who types there, presses Tab and then Enter expects the button below, as on any web
    // page, not to have left the page: its Tab follows the order on screen.
    bool tabsInScreenOrder = false;
};

inline constexpr FrontEnd QtWindow{};
inline constexpr FrontEnd WindowsWindow{ .decidesEveryTab = true };
inline constexpr FrontEnd Page{
    .bareLetters = false, .focusesQuestionWhenOpened = true, .tabsInScreenOrder = true
};

// The order Tab steps through in a front end.
constexpr const std::array<Control, 5>& TabOrderOf(const FrontEnd& frontEnd)
{
    return frontEnd.tabsInScreenOrder ? ScreenOrder : TabOrder;
}

// The decisions, with the one thing a window's controls do not remember themselves: which control
// had the focus when the window was last deactivated.
class WindowBehaviour {
public:
    // The behaviour of a window whose captions mark `keys`.
    explicit constexpr WindowBehaviour(FrontEnd frontEnd, const AccessKeys& keys = EnglishKeys)
        : Rules(frontEnd)
        , Keys(keys)
    {
    }

    // The captions have changed to another language's, which marks `keys`.
    void UseAccessKeys(const AccessKeys& keys) { Keys = keys; }

    Actions KeyPressed(const WindowState& state, const KeyPress& press) const;
    // A click on Consult or Erase, by the mouse or by Space on the focused button. A click on the
    // check box has toggled it already and needs nothing more.
    static Actions CommandClicked(const WindowState& state, Command command);
    void Deactivated(const WindowState& state);
    // The control that had the focus when the window was deactivated gets it back, while it can
    // still take it; otherwise no control has it, so Space does nothing and Tab starts from the
    // top.
    Actions Activated(const WindowState& state) const;
    // The window has just been shown for the first time.
    Actions Opened() const;
    // Runs each time the window's event loop has handled every waiting event: the commands are
    // enabled exactly while there is a question, and a command about to be disabled hands the
    // focus to the window first, so that Tab then starts from the top.
    static Actions Idle(const WindowState& state);

private:
    FrontEnd Rules;
    AccessKeys Keys;
    Control FocusWhenDeactivated = Control::None;
};

// Whether a control can take the focus in `state`.
constexpr bool CanTakeFocus(const WindowState& state, Control control)
{
    return control != Control::None
        && (state.commandsEnabled || (control != Control::Consult && control != Control::Clear));
}

// Where Tab (or Shift+Tab, `backwards`) takes the focus from `from` in `order`, skipping disabled
// controls; from no control, Tab starts at the first and Shift+Tab at the last.
Control NextInTabOrder(
    const std::array<Control, 5>& order, const WindowState& state, Control from, bool backwards);

} // namespace ostrevan::window
