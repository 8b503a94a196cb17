#pragma once

// The window's keyboard rules that do not depend on a toolkit: which key is an accelerator, and
// where the arrow keys take the focus among the three commands. Delivering keys, moving the focus
// and clicking are each window's own work; what an accelerator then does is the same everywhere:
// a button's clicks it where the focus is (and nothing while it is disabled), the check box's
// moves the focus to the check box and toggles it.

#include <array>
#include <optional>

namespace ostrevan::window {

// The three commands, in the order Tab and the arrow keys step through them.
enum class Command { Consult, Clear, Velmarch };
inline constexpr std::array<Command, 3> Commands{ Command::Consult, Command::Clear,
    Command::Velmarch };

// Where the keyboard focus is when a key arrives.
enum class Focus { Nothing, Command, TextField };

// The modifiers held with a key. Shift is not among them: it only makes the letter a capital, and
// accelerators take either case.
struct Modifiers {
    bool alt = false;
    bool control = false;
    bool meta = false;
};

// The command whose accelerator `letter` is: C, E or V in either case.
constexpr std::optional<Command> AcceleratorCommand(char32_t letter)
{
    switch (letter) {
    case U'c':
    case U'C':
        return Command::Consult;
    case U'e':
    case U'E':
        return Command::Clear;
    case U'v':
    case U'V':
        return Command::Velmarch;
    default:
        return std::nullopt;
    }
}

// The command a key press acts on, if any. Alt with the letter is the accelerator wherever the
// focus is; the letter alone is too, except in a text field, which types it. Control or the logo
// key make it some other shortcut.
constexpr std::optional<Command> AcceleratorFor(char32_t letter, Modifiers held, Focus focus)
{
    if (held.control || held.meta)
        return std::nullopt;
    if (!held.alt && focus == Focus::TextField)
        return std::nullopt;
    return AcceleratorCommand(letter);
}

// Where an arrow key takes the focus from command `from`: `step` is +1 for Down and the arrow
// toward the next command on screen (Right, or Left in a mirrored window), -1 for the others. It wraps at either end and skips disabled commands (the check box is never
// disabled); nullopt when no other command can take the focus.
constexpr std::optional<Command> StepAmongCommands(
    Command from, int step, const std::array<bool, 3>& enabled)
{
    const int count = static_cast<int>(Commands.size());
    int index = static_cast<int>(from);
    for (int tried = 1; tried < count; ++tried) {
        index = ((index + step) % count + count) % count;
        if (enabled[static_cast<std::size_t>(index)])
            return Commands[static_cast<std::size_t>(index)];
    }
    return std::nullopt;
}

} // namespace ostrevan::window
