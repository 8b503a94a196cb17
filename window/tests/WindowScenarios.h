#pragma once

// The window's keyboard, focus and enabling rules as data: each scenario starts from a question
// and a focused control, runs a few inputs, and says where the focus, the commands' enabled state,
// the check box, the question and the answer must then be. The shared behaviour's tests run every
// row against it, and each window's suite runs the same rows through its real toolkit; after each
// input the window's idle pass has run, as it does after every event. A row a window cannot run
// says so, with the reason, in that window's skip field. A row names a command's access key rather
// than a letter, so that each window's suite runs it in any language, with the key that language's
// caption marks.

#include "window/WindowBehaviour.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ostrevan::window::scenarios {

// Open starts the window afresh, empty, as it first shows.
enum class StepKind { End, Press, Click, AwayAndBack, Open };

struct Step {
    StepKind kind = StepKind::End;
    KeyPress press{};
    // For a press of Key::Letter: the command whose access key is pressed, in place of
    // press.letter; a capital when press.shift is set.
    std::optional<Command> accessKey{};
    // For StepKind::Click: the command clicked with the mouse.
    Command command = Command::Consult;
};

// What Answer shows: the welcome, or the answer to the question the row starts with, without or
// with the dictionary reference.
enum class Answered { Welcome, Plain, WithReference };

// Which windows a row holds for by their direction: the arrows across step the other way in a
// mirrored window, laid out right to left for Hebrew and Arabic.
enum class Direction { Either, LeftToRight, RightToLeft };

// Which windows a row's outcome holds for, where a named exception sets the page apart.
enum class Holds { Everywhere, OnTheDesktop, OnThePage };

// Why a row is not a window's: what it shows holds only for the others.
constexpr std::string_view NotHeldBecause(Holds holds)
{
    return holds == Holds::OnThePage
        ? "a desktop window keeps the letters alone as accelerators, opens with no control "
          "focused and puts Question last in its Tab order"
        : "the page has no single-character shortcuts, opens with the focus in Question and tabs "
          "in the order on screen, Question first";
}

struct Scenario {
    std::string_view name{};
    std::string_view question{}; // line breaks as "\n"
    Control focus = Control::None;
    std::array<Step, 3> steps{};

    Control focusAfter = Control::None;
    bool enabledAfter = false; // Consult and Erase
    bool tickedAfter = false;
    std::string_view questionAfter{};
    // A command's access key typed, small, at the end of Question after questionAfter, or at the
    // end of Answer after what it shows.
    std::optional<Command> keyTypedIntoQuestion{};
    std::optional<Command> keyTypedIntoAnswer{};
    Answered answer = Answered::Welcome;

    // A row that shows one side of a named exception holds for that side's windows alone.
    Holds holds = Holds::Everywhere;
    Direction direction = Direction::Either;

    std::string_view skipQt{};
    std::string_view skipWindows{};
    std::string_view skipPage{};
};

inline constexpr Modifiers Alt{ .alt = true };
inline constexpr Modifiers Ctrl{ .control = true };

constexpr Step Press(Key key, bool shift = false)
{
    return { .kind = StepKind::Press, .press = { .key = key, .shift = shift } };
}

constexpr Step Letter(char32_t letter, Modifiers held = {}, bool shift = false)
{
    return { .kind = StepKind::Press,
        .press = { .key = Key::Letter, .letter = letter, .held = held, .shift = shift } };
}

// A command's access key, with the modifiers held, small or (with Shift) a capital.
constexpr Step KeyOf(Command command, Modifiers held = {}, bool shift = false)
{
    return { .kind = StepKind::Press,
        .press = { .key = Key::Letter, .held = held, .shift = shift },
        .accessKey = command };
}

// A letter's capital: the character whose small letter it is, by the access keys' own rule; the
// letter itself in a script without case.
constexpr char32_t CapitalOf(char32_t letter)
{
    for (char32_t capital = letter > 0x60 ? letter - 0x60 : 0; capital <= letter + 1; ++capital)
        if (capital != letter && FoldedCase(capital) == letter)
            return capital;
    return letter;
}

// The press a step makes in a window whose captions mark `keys`.
constexpr KeyPress PressIn(const Step& step, const AccessKeys& keys)
{
    KeyPress press = step.press;
    if (step.accessKey) {
        const char32_t key = FoldedCase(keys.Of(*step.accessKey));
        press.letter = press.shift ? CapitalOf(key) : key;
    }
    return press;
}

inline std::string Utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// What a row leaves in Question, and what it types at the end of Answer, in UTF-8 with line breaks
// as "\n", in a window whose captions mark `keys`.
inline std::string QuestionAfter(const Scenario& row, const AccessKeys& keys)
{
    std::string text(row.questionAfter);
    if (row.keyTypedIntoQuestion)
        text += Utf8(FoldedCase(keys.Of(*row.keyTypedIntoQuestion)));
    return text;
}

inline std::string TypedIntoAnswer(const Scenario& row, const AccessKeys& keys)
{
    return row.keyTypedIntoAnswer ? Utf8(FoldedCase(keys.Of(*row.keyTypedIntoAnswer))) : "";
}

constexpr Step ClickOn(Command command)
{
    return { .kind = StepKind::Click, .command = command };
}

// Another window is activated, then this one again.
inline constexpr Step AwayAndBack{ .kind = StepKind::AwayAndBack };

inline constexpr Step Open{ .kind = StepKind::Open };

inline constexpr std::string_view OpeningIsItsOwnTest
    = "the driver opens the window once, at the start of every test, which checks the focus there";

inline constexpr std::string_view PageLeavesTabToTheBrowser
    = "past the page's last control, Tab goes on to the browser's own controls";
inline constexpr std::string_view PageKeepsItsFocus
    = "a browser gives a page the focus it had when its tab comes back by itself";

// clang-format off
inline constexpr Scenario Scenarios[] = {
    // Tab and Shift+Tab, from no control and through the order: a window's, which puts Question
    // last, or the page's, which follows the screen and puts it first.
    { .name = "Tab from no control passes the disabled buttons", .question = "",
        .steps = { Press(Key::Tab) }, .focusAfter = Control::Velmarch,
        .holds = Holds::OnTheDesktop },
    { .name = "Shift+Tab from no control goes to Question", .question = "",
        .steps = { Press(Key::Tab, true) }, .focusAfter = Control::Question,
        .holds = Holds::OnTheDesktop },
    { .name = "Tab from no control with a question goes to Consult", .question = "plot",
        .steps = { Press(Key::Tab) }, .focusAfter = Control::Consult, .enabledAfter = true,
        .questionAfter = "plot", .holds = Holds::OnTheDesktop },
    { .name = "on the page, Tab from no control goes to Question", .question = "plot",
        .steps = { Press(Key::Tab) }, .focusAfter = Control::Question, .enabledAfter = true,
        .questionAfter = "plot", .holds = Holds::OnThePage },
    { .name = "on the page, Shift+Tab from no control goes to Answer", .question = "",
        .steps = { Press(Key::Tab, true) }, .focusAfter = Control::Answer,
        .holds = Holds::OnThePage },
    { .name = "Tab steps from Consult to Erase", .question = "plot", .focus = Control::Consult,
        .steps = { Press(Key::Tab) }, .focusAfter = Control::Clear, .enabledAfter = true,
        .questionAfter = "plot" },
    { .name = "Tab steps from Erase to the check box", .question = "plot", .focus = Control::Clear,
        .steps = { Press(Key::Tab) }, .focusAfter = Control::Velmarch, .enabledAfter = true,
        .questionAfter = "plot" },
    { .name = "Tab leaves the check box for Answer", .question = "plot", .focus = Control::Velmarch,
        .steps = { Press(Key::Tab) }, .focusAfter = Control::Answer, .enabledAfter = true,
        .questionAfter = "plot" },
    { .name = "Tab leaves Answer for Question", .question = "plot", .focus = Control::Answer,
        .steps = { Press(Key::Tab) }, .focusAfter = Control::Question, .enabledAfter = true,
        .questionAfter = "plot", .skipPage = PageLeavesTabToTheBrowser },
    // Typed, Tab, Enter: the question is asked, in a window and on the page alike.
    { .name = "Tab leaves Question for Consult, and Enter consults", .question = "plot",
        .focus = Control::Question, .steps = { Press(Key::Tab), Press(Key::Enter) },
        .focusAfter = Control::Consult, .enabledAfter = true, .questionAfter = "plot",
        .answer = Answered::Plain },
    { .name = "Shift+Tab leaves Consult for Question", .question = "plot",
        .focus = Control::Consult, .steps = { Press(Key::Tab, true) },
        .focusAfter = Control::Question, .enabledAfter = true, .questionAfter = "plot" },

    // Enter clicks a focused button, makes a line break in a field, and otherwise does nothing.
    { .name = "Enter on Consult consults", .question = "plot", .focus = Control::Consult,
        .steps = { Press(Key::Enter) }, .focusAfter = Control::Consult, .enabledAfter = true,
        .questionAfter = "plot", .answer = Answered::Plain },
    { .name = "Enter on Erase erases, and the window takes the focus", .question = "plot",
        .focus = Control::Clear, .steps = { Press(Key::Enter) } },
    { .name = "Enter on the check box does nothing", .question = "plot",
        .focus = Control::Velmarch, .steps = { Press(Key::Enter) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .questionAfter = "plot" },
    { .name = "Enter with no control focused does nothing", .question = "plot",
        .steps = { Press(Key::Enter) }, .enabledAfter = true, .questionAfter = "plot" },
    { .name = "Enter in Question makes a line break", .question = "plot",
        .focus = Control::Question, .steps = { Press(Key::Enter) },
        .focusAfter = Control::Question, .enabledAfter = true, .questionAfter = "plot\n" },

    // Esc does nothing.
    { .name = "Esc on Consult does nothing", .question = "plot", .focus = Control::Consult,
        .steps = { Press(Key::Escape) }, .focusAfter = Control::Consult, .enabledAfter = true,
        .questionAfter = "plot" },
    { .name = "Esc in Question does nothing", .question = "plot", .focus = Control::Question,
        .steps = { Press(Key::Escape) }, .focusAfter = Control::Question, .enabledAfter = true,
        .questionAfter = "plot" },
    { .name = "Esc in Answer does nothing", .question = "plot", .focus = Control::Answer,
        .steps = { Press(Key::Escape) }, .focusAfter = Control::Answer, .enabledAfter = true,
        .questionAfter = "plot" },

    // Space clicks a focused button and toggles a focused check box.
    { .name = "Space on Consult consults", .question = "plot", .focus = Control::Consult,
        .steps = { Press(Key::Space) }, .focusAfter = Control::Consult, .enabledAfter = true,
        .questionAfter = "plot", .answer = Answered::Plain },
    { .name = "Space on Erase erases, and the window takes the focus", .question = "plot",
        .focus = Control::Clear, .steps = { Press(Key::Space) } },
    { .name = "Space on the check box ticks it", .question = "plot", .focus = Control::Velmarch,
        .steps = { Press(Key::Space) }, .focusAfter = Control::Velmarch, .enabledAfter = true,
        .tickedAfter = true, .questionAfter = "plot" },
    { .name = "Space with no control focused does nothing", .question = "plot",
        .steps = { Press(Key::Space) }, .enabledAfter = true, .questionAfter = "plot" },

    // The arrow keys step among the commands, wrapping and skipping disabled buttons.
    { .name = "Right steps from Consult to Erase", .question = "plot", .focus = Control::Consult,
        .steps = { Press(Key::Right) }, .focusAfter = Control::Clear, .enabledAfter = true,
        .questionAfter = "plot", .direction = Direction::LeftToRight },
    { .name = "Down steps from Erase to the check box", .question = "plot",
        .focus = Control::Clear, .steps = { Press(Key::Down) }, .focusAfter = Control::Velmarch,
        .enabledAfter = true, .questionAfter = "plot" },
    { .name = "Right wraps from the check box to Consult", .question = "plot",
        .focus = Control::Velmarch, .steps = { Press(Key::Right) },
        .focusAfter = Control::Consult, .enabledAfter = true, .questionAfter = "plot",
        .direction = Direction::LeftToRight },
    { .name = "Down wraps from the check box to Consult", .question = "plot",
        .focus = Control::Velmarch, .steps = { Press(Key::Down) },
        .focusAfter = Control::Consult, .enabledAfter = true, .questionAfter = "plot" },
    { .name = "Left wraps from Consult to the check box", .question = "plot",
        .focus = Control::Consult, .steps = { Press(Key::Left) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .questionAfter = "plot",
        .direction = Direction::LeftToRight },
    { .name = "Up steps from the check box to Erase", .question = "plot",
        .focus = Control::Velmarch, .steps = { Press(Key::Up) }, .focusAfter = Control::Clear,
        .enabledAfter = true, .questionAfter = "plot" },
    { .name = "the arrows skip disabled buttons", .question = "", .focus = Control::Velmarch,
        .steps = { Press(Key::Right) }, .focusAfter = Control::Velmarch,
        .direction = Direction::LeftToRight },
    { .name = "in a mirrored window, Left steps from Consult to Erase", .question = "plot",
        .focus = Control::Consult, .steps = { Press(Key::Left) }, .focusAfter = Control::Clear,
        .enabledAfter = true, .questionAfter = "plot", .direction = Direction::RightToLeft },
    { .name = "in a mirrored window, Right wraps from Consult to the check box", .question = "plot",
        .focus = Control::Consult, .steps = { Press(Key::Right) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .questionAfter = "plot",
        .direction = Direction::RightToLeft },
    { .name = "in a mirrored window, Left wraps from the check box to Consult", .question = "plot",
        .focus = Control::Velmarch, .steps = { Press(Key::Left) },
        .focusAfter = Control::Consult, .enabledAfter = true, .questionAfter = "plot",
        .direction = Direction::RightToLeft },
    { .name = "in a mirrored window, Left skips disabled buttons", .question = "",
        .focus = Control::Velmarch, .steps = { Press(Key::Left) },
        .focusAfter = Control::Velmarch, .direction = Direction::RightToLeft },
    { .name = "in Question the arrows move the caret", .question = "plot",
        .focus = Control::Question, .steps = { Press(Key::Left), Letter(U'x') },
        .focusAfter = Control::Question, .enabledAfter = true, .questionAfter = "ploxt",
        .direction = Direction::LeftToRight },

    // Alt with a button's access key clicks it where the focus is, and nothing while it is
    // disabled; the check box's moves the focus to it and toggles it. Either case will do.
    { .name = "Alt+Consult's key in Question consults without moving the focus",
        .question = "plot", .focus = Control::Question,
        .steps = { KeyOf(Command::Consult, Alt) }, .focusAfter = Control::Question,
        .enabledAfter = true, .questionAfter = "plot", .answer = Answered::Plain },
    { .name = "Alt+Consult's key on the check box consults", .question = "plot",
        .focus = Control::Velmarch, .steps = { KeyOf(Command::Consult, Alt) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .questionAfter = "plot",
        .answer = Answered::Plain },
    { .name = "Alt+Erase's key in Answer erases without moving the focus", .question = "plot",
        .focus = Control::Answer, .steps = { KeyOf(Command::Clear, Alt) },
        .focusAfter = Control::Answer },
    { .name = "Alt+Shift+Erase's key in Question erases", .question = "plot",
        .focus = Control::Question, .steps = { KeyOf(Command::Clear, Alt, true) },
        .focusAfter = Control::Question },
    { .name = "Alt+Shift+Erase's key with no control focused erases", .question = "plot",
        .steps = { KeyOf(Command::Clear, Alt, true) } },
    { .name = "Alt+the check box's key in Question moves the focus to it and ticks it",
        .question = "plot", .focus = Control::Question,
        .steps = { KeyOf(Command::Velmarch, Alt) }, .focusAfter = Control::Velmarch,
        .enabledAfter = true, .tickedAfter = true, .questionAfter = "plot" },
    { .name = "Alt+the check box's key ticks it with no question", .question = "",
        .focus = Control::Question, .steps = { KeyOf(Command::Velmarch, Alt) },
        .focusAfter = Control::Velmarch, .tickedAfter = true },
    { .name = "Alt+Consult's key with no question does nothing", .question = "",
        .steps = { KeyOf(Command::Consult, Alt) } },
    { .name = "Alt+Erase's key with no question does nothing", .question = "",
        .steps = { KeyOf(Command::Clear, Alt) } },
    { .name = "Alt+Erase's key with no question does nothing on the check box", .question = "",
        .focus = Control::Velmarch, .steps = { KeyOf(Command::Clear, Alt) },
        .focusAfter = Control::Velmarch },
    { .name = "Alt+the check box's key, then Alt+Consult's, consult with the reference",
        .question = "plot",
        .steps = { KeyOf(Command::Velmarch, Alt), KeyOf(Command::Consult, Alt) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .tickedAfter = true,
        .questionAfter = "plot", .answer = Answered::WithReference },

    // Outside the text fields the key alone acts as with Alt; in a field it is typed.
    { .name = "Consult's key with no control focused consults", .question = "plot",
        .steps = { KeyOf(Command::Consult) }, .enabledAfter = true, .questionAfter = "plot",
        .answer = Answered::Plain, .holds = Holds::OnTheDesktop },
    { .name = "Consult's key on the check box consults", .question = "plot",
        .focus = Control::Velmarch, .steps = { KeyOf(Command::Consult) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .questionAfter = "plot",
        .answer = Answered::Plain, .holds = Holds::OnTheDesktop },
    { .name = "Shift+Consult's key on Erase consults", .question = "plot",
        .focus = Control::Clear, .steps = { KeyOf(Command::Consult, {}, true) },
        .focusAfter = Control::Clear, .enabledAfter = true, .questionAfter = "plot",
        .answer = Answered::Plain, .holds = Holds::OnTheDesktop },
    { .name = "Erase's key on Consult erases, and the window takes the focus",
        .question = "plot", .focus = Control::Consult, .steps = { KeyOf(Command::Clear) },
        .holds = Holds::OnTheDesktop },
    { .name = "Shift+Erase's key on Consult erases", .question = "plot",
        .focus = Control::Consult, .steps = { KeyOf(Command::Clear, {}, true) },
        .holds = Holds::OnTheDesktop },
    { .name = "the check box's key with no control focused ticks it", .question = "plot",
        .steps = { KeyOf(Command::Velmarch) }, .focusAfter = Control::Velmarch,
        .enabledAfter = true, .tickedAfter = true, .questionAfter = "plot",
        .holds = Holds::OnTheDesktop },
    { .name = "the check box's key on Erase ticks it", .question = "plot",
        .focus = Control::Clear, .steps = { KeyOf(Command::Velmarch) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .tickedAfter = true,
        .questionAfter = "plot", .holds = Holds::OnTheDesktop },
    // The page leaves the keys alone to the browser.
    { .name = "Consult's key with no control focused does nothing on the page",
        .question = "plot", .steps = { KeyOf(Command::Consult) }, .enabledAfter = true,
        .questionAfter = "plot", .holds = Holds::OnThePage },
    { .name = "Erase's key on Consult does nothing on the page", .question = "plot",
        .focus = Control::Consult, .steps = { KeyOf(Command::Clear) },
        .focusAfter = Control::Consult, .enabledAfter = true, .questionAfter = "plot",
        .holds = Holds::OnThePage },
    { .name = "the check box's key on Erase does nothing on the page", .question = "plot",
        .focus = Control::Clear, .steps = { KeyOf(Command::Velmarch) },
        .focusAfter = Control::Clear, .enabledAfter = true, .questionAfter = "plot",
        .holds = Holds::OnThePage },
    // Opening: a window with no control focused, the page with the focus in Question, so that
    // typing at once goes into it.
    { .name = "a window opens with no control focused", .steps = { Open },
        .holds = Holds::OnTheDesktop, .skipWindows = OpeningIsItsOwnTest },
    { .name = "the page opens with the focus in Question", .steps = { Open },
        .focusAfter = Control::Question, .holds = Holds::OnThePage },
    { .name = "typing as the page opens goes into Question",
        .steps = { Open, Letter(U'M', {}, true), Letter(U'y') },
        .focusAfter = Control::Question, .enabledAfter = true, .questionAfter = "My",
        .holds = Holds::OnThePage },
    { .name = "Consult's key in Question is typed", .question = "plot",
        .focus = Control::Question, .steps = { KeyOf(Command::Consult) },
        .focusAfter = Control::Question, .enabledAfter = true, .questionAfter = "plot",
        .keyTypedIntoQuestion = Command::Consult },
    { .name = "Erase's key in Answer is typed", .question = "plot", .focus = Control::Answer,
        .steps = { KeyOf(Command::Clear) }, .focusAfter = Control::Answer, .enabledAfter = true,
        .questionAfter = "plot", .keyTypedIntoAnswer = Command::Clear },
    { .name = "another letter does nothing outside the fields", .question = "plot",
        .steps = { Letter(U'q') }, .enabledAfter = true, .questionAfter = "plot" },
    { .name = "Ctrl+Consult's key is no accelerator", .question = "plot",
        .steps = { KeyOf(Command::Consult, Ctrl) }, .enabledAfter = true,
        .questionAfter = "plot" },

    // Ctrl+Z outside the fields takes back the last change to the question; in Question it is
    // the field's own undo.
    { .name = "Ctrl+Z with no control focused brings an erased question back",
        .question = "plot", .steps = { ClickOn(Command::Clear), Letter(U'z', Ctrl) },
        .enabledAfter = true, .questionAfter = "plot" },
    { .name = "Ctrl+Z on the check box brings an erased question back", .question = "plot",
        .focus = Control::Velmarch, .steps = { KeyOf(Command::Clear, Alt), Letter(U'z', Ctrl) },
        .focusAfter = Control::Velmarch, .enabledAfter = true, .questionAfter = "plot" },
    { .name = "Ctrl+Z in Question brings an erased question back", .question = "plot",
        .focus = Control::Question, .steps = { KeyOf(Command::Clear, Alt), Letter(U'z', Ctrl) },
        .focusAfter = Control::Question, .enabledAfter = true, .questionAfter = "plot" },

    // The mouse.
    { .name = "a click on Erase leaves no control focused, and Tab starts from the top",
        .question = "plot", .steps = { ClickOn(Command::Clear), Press(Key::Tab) },
        .focusAfter = Control::Velmarch, .holds = Holds::OnTheDesktop },
    { .name = "on the page, a click on Erase leaves no control focused, and Tab goes to Question",
        .question = "plot", .steps = { ClickOn(Command::Clear), Press(Key::Tab) },
        .focusAfter = Control::Question, .holds = Holds::OnThePage },
    { .name = "a click on the check box ticks it", .question = "plot", .focus = Control::Velmarch,
        .steps = { ClickOn(Command::Velmarch) }, .focusAfter = Control::Velmarch,
        .enabledAfter = true, .tickedAfter = true, .questionAfter = "plot" },

    // Activation gives the focus back to the control that had it, or to none.
    { .name = "back from another window to Question", .question = "plot",
        .focus = Control::Question, .steps = { AwayAndBack }, .focusAfter = Control::Question,
        .enabledAfter = true, .questionAfter = "plot", .skipPage = PageKeepsItsFocus },
    { .name = "back from another window to the check box", .question = "plot",
        .focus = Control::Velmarch, .steps = { AwayAndBack }, .focusAfter = Control::Velmarch,
        .enabledAfter = true, .questionAfter = "plot", .skipPage = PageKeepsItsFocus },
    { .name = "back from another window with no control focused", .question = "plot",
        .steps = { AwayAndBack, Press(Key::Space) }, .enabledAfter = true,
        .questionAfter = "plot", .skipPage = PageKeepsItsFocus },
};
// clang-format on

} // namespace ostrevan::window::scenarios
