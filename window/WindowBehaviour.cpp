#include "window/WindowBehaviour.h"

#include <algorithm>

namespace ostrevan::window {

namespace {

Focus FocusKind(Control control)
{
    switch (control) {
    case Control::None:
        return Focus::Nothing;
    case Control::Answer:
    case Control::Question:
        return Focus::TextField;
    case Control::Consult:
    case Control::Clear:
    case Control::Velmarch:
        break;
    }
    return Focus::Command;
}

std::optional<Command> CommandAt(Control control)
{
    const auto found = std::find_if(Commands.begin(), Commands.end(),
        [control](Command command) { return ControlOf(command) == control; });
    return found == Commands.end() ? std::nullopt : std::optional<Command>(*found);
}

Actions Swallowed()
{
    return {};
}

Actions PassedOn()
{
    return { .passOn = true };
}

// A button's accelerator clicks it where the focus is, as a click would; the check box's moves the
// focus to the check box and toggles it.
Actions Accelerate(const WindowState& state, Command command)
{
    if (command == Command::Velmarch)
        return { .focus = Control::Velmarch, .toggleCheckBox = true };
    return WindowBehaviour::CommandClicked(state, command);
}

} // namespace

Control NextInTabOrder(
    const std::array<Control, 5>& order, const WindowState& state, Control from, bool backwards)
{
    const int count = static_cast<int>(order.size());
    const auto found = std::find(order.begin(), order.end(), from);
    int index
        = found == order.end() ? (backwards ? count : -1) : static_cast<int>(found - order.begin());
    for (int tried = 0; tried < count; ++tried) {
        index = ((index + (backwards ? -1 : 1)) % count + count) % count;
        if (CanTakeFocus(state, order[static_cast<std::size_t>(index)]))
            return order[static_cast<std::size_t>(index)];
    }
    return from;
}

Actions WindowBehaviour::KeyPressed(const WindowState& state, const KeyPress& press) const
{
    const Focus kind = FocusKind(state.focus);
    const Modifiers& held = press.held;
    const bool plain = !held.alt && !held.control && !held.meta;
    switch (press.key) {
    case Key::Letter: {
        if (held.alt || Rules.bareLetters) {
            if (const auto command = AcceleratorFor(Keys, press.letter, held, kind))
                return Accelerate(state, *command);
        }
        // Outside the two fields, which keep their own undo, Ctrl+Z takes back the last change to
        // the question, so an accidental Erase loses nothing.
        const bool z = press.letter == U'z' || press.letter == U'Z';
        if (z && held.control && !held.alt && !held.meta && !press.shift
            && kind != Focus::TextField)
            return { .undoQuestion = true };
        return PassedOn();
    }
    case Key::Tab:
        // With no control focused, Qt would start from the control that last had the focus, and a
        // browser from where it was last clicked; the rule starts from the top.
        if (!plain || !(Rules.decidesEveryTab || kind == Focus::Nothing))
            return PassedOn();
        return { .focus = NextInTabOrder(TabOrderOf(Rules), state, state.focus, press.shift) };
    case Key::Enter:
        // In a text field Enter makes a line break; on a button it clicks it, and on the check
        // box or with no control focused it does nothing.
        if (!plain || kind == Focus::TextField)
            return PassedOn();
        if (const auto command = CommandAt(state.focus))
            return CommandClicked(state, *command);
        return Swallowed();
    case Key::Escape:
        // Esc does nothing anywhere; a window that passed it on could be asked to close.
        return plain ? Swallowed() : PassedOn();
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
        if (!plain || kind != Focus::Command)
            return PassedOn();
        // Forward is toward the next command on screen, and down.
        const Key across = state.mirrored ? Key::Left : Key::Right;
        const int step = press.key == across || press.key == Key::Down ? +1 : -1;
        std::array<bool, Commands.size()> enabled{};
        for (std::size_t i = 0; i < Commands.size(); ++i)
            enabled[i] = CanTakeFocus(state, ControlOf(Commands[i]));
        Actions actions;
        if (const auto next = StepAmongCommands(*CommandAt(state.focus), step, enabled))
            actions.focus = ControlOf(*next);
        return actions;
    }
    case Key::Space:
    case Key::Other:
        break;
    }
    return PassedOn();
}

Actions WindowBehaviour::CommandClicked(const WindowState& state, Command command)
{
    Actions actions;
    if (command != Command::Velmarch && state.commandsEnabled)
        actions.click = command;
    return actions;
}

void WindowBehaviour::Deactivated(const WindowState& state)
{
    FocusWhenDeactivated = state.focus;
}

Actions WindowBehaviour::Activated(const WindowState& state) const
{
    return { .focus
        = CanTakeFocus(state, FocusWhenDeactivated) ? FocusWhenDeactivated : Control::None };
}

Actions WindowBehaviour::Opened() const
{
    Actions actions;
    if (Rules.focusesQuestionWhenOpened)
        actions.focus = Control::Question;
    return actions;
}

Actions WindowBehaviour::Idle(const WindowState& state)
{
    Actions actions;
    actions.enableCommands = state.hasQuestion;
    if (!state.hasQuestion && (state.focus == Control::Consult || state.focus == Control::Clear))
        actions.focus = Control::None;
    return actions;
}

} // namespace ostrevan::window
