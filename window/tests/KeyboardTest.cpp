#include "window/Keyboard.h"

#include <gtest/gtest.h>

#include <optional>

namespace ostrevan::window {
namespace {

constexpr Modifiers None{};
constexpr Modifiers Alt{ .alt = true };
constexpr Modifiers Control{ .control = true };
constexpr Modifiers AltControl{ .alt = true, .control = true };
constexpr Modifiers Meta{ .meta = true };

TEST(Keyboard, KnowsWhichKeysAreAccelerators)
{
    // Russian keys on a Russian layout: the letters the keys type there.
    const AccessKeys russian("&Спросить", "&Очистить", "Ссыл&ки на Velmarch");
    struct Case {
        const AccessKeys& keys;
        char32_t letter;
        Modifiers held;
        Focus focus;
        std::optional<Command> expected;
    };
    const Case Cases[] = {
        // Alt with the letter, in either case, wherever the focus is.
        { EnglishKeys, U'c', Alt, Focus::Nothing, Command::Consult },
        { EnglishKeys, U'E', Alt, Focus::TextField, Command::Clear },
        { EnglishKeys, U'v', Alt, Focus::Command, Command::Velmarch },
        // The letter alone, except where a text field types it.
        { EnglishKeys, U'c', None, Focus::Nothing, Command::Consult },
        { EnglishKeys, U'V', None, Focus::Command, Command::Velmarch },
        { EnglishKeys, U'e', None, Focus::TextField, std::nullopt },
        // Other letters, and letters with Control or the logo key, are no accelerators.
        { EnglishKeys, U'x', Alt, Focus::Nothing, std::nullopt },
        { EnglishKeys, U'c', Control, Focus::Nothing, std::nullopt },
        { EnglishKeys, U'c', AltControl, Focus::Command, std::nullopt },
        { EnglishKeys, U'v', Meta, Focus::Nothing, std::nullopt },
        // Another language's keys, with Alt or alone, and not the English ones.
        { russian, U'с', Alt, Focus::TextField, Command::Consult },
        { russian, U'О', None, Focus::Command, Command::Clear },
        { russian, U'к', None, Focus::Nothing, Command::Velmarch },
        { russian, U'c', Alt, Focus::Nothing, std::nullopt },
        { russian, U'v', Alt, Focus::Nothing, std::nullopt },
        { russian, U'с', Control, Focus::Nothing, std::nullopt },
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(AcceleratorFor(c.keys, c.letter, c.held, c.focus), c.expected)
            << "letter U+" << std::hex << static_cast<int>(c.letter) << std::dec << ", focus "
            << static_cast<int>(c.focus);
    }
}

TEST(Keyboard, ArrowsWrapAmongTheCommandsAndSkipDisabledButtons)
{
    struct Case {
        Command from;
        int step;
        std::array<bool, 3> enabled;
        std::optional<Command> expected;
    };
    constexpr std::array<bool, 3> All{ true, true, true };
    constexpr std::array<bool, 3> OnlyTheBox{ false, false, true };
    constexpr Case Cases[] = {
        { Command::Consult, +1, All, Command::Clear },
        { Command::Velmarch, +1, All, Command::Consult },
        { Command::Consult, -1, All, Command::Velmarch },
        { Command::Clear, -1, All, Command::Consult },
        { Command::Velmarch, +1, OnlyTheBox, std::nullopt },
        { Command::Velmarch, -1, OnlyTheBox, std::nullopt },
        { Command::Velmarch, +1, { false, true, true }, Command::Clear },
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(StepAmongCommands(c.from, c.step, c.enabled), c.expected)
            << "from " << static_cast<int>(c.from) << " step " << c.step;
    }
}

} // namespace
} // namespace ostrevan::window
