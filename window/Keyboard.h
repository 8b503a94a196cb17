#pragma once

// The window's keyboard rules that do not depend on a toolkit: which key press is an accelerator
// (the language's access keys, with Alt or alone), and where the arrow keys take the focus among
// the three commands. Delivering keys, moving the focus and clicking are each window's own work;
// what an accelerator then does is the same everywhere: a button's clicks it where the focus is
// (and nothing while it is disabled), the check box's moves the focus to the check box and
// toggles it.

#include "window/AccessKeys.h"

#include <array>
#include <optional>

namespace ostrevan::window {

// Where the keyboard focus is when a key arrives.
enum class Focus { Nothing, Command, TextField };

// The modifiers held with a key. Shift is not among them: it only makes the letter a capital, and
// access keys take either case.
struct Modifiers {
    bool alt = false;
    bool control = false;
    bool meta = false;
};

// The command a key press acts on, if any: `typed` is the character the key types, and `keys` the
// language's access keys. Alt with the key is the accelerator wherever the focus is; the key alone
// is too, except in a text field, which types it. Control or the logo key make it some other
// shortcut.
constexpr std::optional<Command> AcceleratorFor(
    const AccessKeys& keys, char32_t typed, Modifiers held, Focus focus)
{
    if (held.control || held.meta)
        return std::nullopt;
    if (!held.alt && focus == Focus::TextField)
        return std::nullopt;
    return keys.CommandTyped(typed);
}

// Where an arrow key takes the focus from command `from`: `step` is +1 for Down and the arrow
// toward the next command on screen (Right, or Left in a mirrored window), -1 for the others. It
// wraps at either end and skips disabled commands (the check box is never disabled); nullopt when
// no other command can take the focus.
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
