// Runs every scenario against the shared behaviour, for each window's exceptions, on a model of a
// window whose controls do what any toolkit's do with the keys passed on to them: a field types
// letters and line breaks at its caret, moves the caret with the arrows and undoes its own last
// change; Space clicks a focused button or toggles the focused check box; Tab follows the order.

#include "window/WindowBehaviour.h"

#include "window/tests/KeyLanguages.h"
#include "window/tests/WindowScenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace ostrevan::window {
namespace {

using scenarios::Answered;
using scenarios::Scenario;
using scenarios::StepKind;

class ModelWindow {
    FrontEnd Rules;
    AccessKeys Keys;
    WindowBehaviour Behaviour;
    bool Mirrored;

public:
    ModelWindow(FrontEnd frontEnd, const AccessKeys& keys, const Scenario& row, bool mirrored)
        : Rules(frontEnd)
        , Keys(keys)
        , Behaviour(frontEnd, keys)
        , Mirrored(mirrored)
        , Question(row.question)
        , Caret(Question.size())
        , Asked(row.question)
    {
        Apply(WindowBehaviour::Idle(State()));
        Focused = row.focus;
    }

    void Run(const scenarios::Step& step)
    {
        switch (step.kind) {
        case StepKind::End:
            return;
        case StepKind::Press: {
            const KeyPress press = scenarios::PressIn(step, Keys);
            const Actions actions = Behaviour.KeyPressed(State(), press);
            Apply(actions);
            if (actions.passOn)
                PassOn(press);
            break;
        }
        case StepKind::Click:
            if (step.command == Command::Velmarch)
                Ticked = !Ticked;
            else
                Apply(WindowBehaviour::CommandClicked(State(), step.command));
            break;
        case StepKind::AwayAndBack:
            Behaviour.Deactivated(State());
            Apply(Behaviour.Activated(State()));
            break;
        case StepKind::Open:
            *this = ModelWindow(Rules, Keys, {}, Mirrored);
            Apply(WindowBehaviour::Idle(State()));
            Apply(Behaviour.Opened());
            break;
        }
        Apply(WindowBehaviour::Idle(State()));
    }

    WindowState State() const
    {
        return { .hasQuestion = !Question.empty(),
            .commandsEnabled = Enabled,
            .focus = Focused,
            .mirrored = Mirrored };
    }

    std::string Question;
    std::size_t Caret;
    std::string Asked;
    bool Enabled = true;
    bool Ticked = false;
    Control Focused = Control::None;
    Answered Answer = Answered::Welcome;
    std::string TypedIntoAnswer;

private:
    void Apply(const Actions& actions)
    {
        if (actions.focus)
            Focused = *actions.focus;
        if (actions.toggleCheckBox)
            Ticked = !Ticked;
        if (actions.click == Command::Consult) {
            EXPECT_EQ(Question, Asked) << "only the question the row starts with is consulted";
            Answer = Ticked ? Answered::WithReference : Answered::Plain;
        } else if (actions.click == Command::Clear && !Question.empty()) {
            Erased = Question;
            Question.clear();
            Caret = 0;
        }
        if (actions.undoQuestion)
            Undo();
        if (actions.enableCommands)
            Enabled = *actions.enableCommands;
    }

    void Undo()
    {
        std::swap(Question, Erased);
        Caret = Question.size();
    }

    void PassOn(const KeyPress& press)
    {
        const bool plain = !press.held.alt && !press.held.control && !press.held.meta;
        const bool inQuestion = Focused == Control::Question;
        switch (press.key) {
        case Key::Letter:
            if (press.held.control && (press.letter == U'z' || press.letter == U'Z')
                && inQuestion) {
                Undo();
            } else if (plain && inQuestion) {
                const std::string typed = scenarios::Utf8(press.letter);
                Question.insert(Caret, typed);
                Caret += typed.size();
            } else if (plain && Focused == Control::Answer) {
                TypedIntoAnswer += scenarios::Utf8(press.letter);
            }
            return;
        case Key::Enter:
            if (inQuestion)
                Question.insert(Caret++, 1, '\n');
            return;
        case Key::Left:
            if (inQuestion && Caret > 0)
                --Caret;
            return;
        case Key::Space:
            if (Focused == Control::Velmarch)
                Ticked = !Ticked;
            else if (Focused == Control::Consult)
                Apply(WindowBehaviour::CommandClicked(State(), Command::Consult));
            else if (Focused == Control::Clear)
                Apply(WindowBehaviour::CommandClicked(State(), Command::Clear));
            return;
        case Key::Tab:
            Focused = NextInTabOrder(TabOrderOf(Rules), State(), Focused, press.shift);
            return;
        default:
            return;
        }
    }

    std::string Erased;
};

// Each row in English, and in a language of each kind of access key, whose keys it presses.
TEST(WindowBehaviour, FollowsEveryScenario)
{
    std::vector<std::pair<std::string, AccessKeys>> languages{ { "en", EnglishKeys } };
    const auto tested = testing::TestLanguages();
    std::transform(tested.begin(), tested.end(), std::back_inserter(languages),
        [](const testing::TestLanguage& language) {
            return std::pair{ std::string(language.words.Tag), testing::KeysOf(language.words) };
        });
    struct Window {
        const char* name;
        FrontEnd frontEnd;
        scenarios::Holds others; // the rows that are not this window's
    };
    constexpr Window FrontEnds[] = {
        { "Qt window", QtWindow, scenarios::Holds::OnThePage },
        { "Windows window", WindowsWindow, scenarios::Holds::OnThePage },
        { "page", Page, scenarios::Holds::OnTheDesktop },
    };
    for (const auto& [tag, keys] : languages) {
        for (const Window& each : FrontEnds) {
            for (const Scenario& row : scenarios::Scenarios) {
                if (row.holds == each.others)
                    continue;
                // Each row in each direction it holds for: a mirrored window too, as for Arabic.
                for (const bool mirrored : { false, true }) {
                    if (row.direction
                        == (mirrored ? scenarios::Direction::LeftToRight
                                     : scenarios::Direction::RightToLeft))
                        continue;
                    SCOPED_TRACE(tag + ", " + each.name + (mirrored ? ", mirrored: " : ": ")
                        + std::string(row.name));
                    ModelWindow window(each.frontEnd, keys, row, mirrored);
                    for (const scenarios::Step& step : row.steps)
                        window.Run(step);
                    EXPECT_EQ(window.Focused, row.focusAfter) << "the focus";
                    EXPECT_EQ(window.Enabled, row.enabledAfter) << "the commands' enabled state";
                    EXPECT_EQ(window.Ticked, row.tickedAfter) << "the check box";
                    EXPECT_EQ(window.Question, scenarios::QuestionAfter(row, keys))
                        << "the question";
                    EXPECT_EQ(window.Answer, row.answer) << "the answer";
                    EXPECT_EQ(window.TypedIntoAnswer, scenarios::TypedIntoAnswer(row, keys))
                        << "typed into Answer";
                }
            }
        }
    }
}

// What no scenario can show from outside: which keys each window leaves to its toolkit.
TEST(WindowBehaviour, LeavesToEachToolkitWhatItAlreadyDoesByTheRule)
{
    struct Case {
        FrontEnd frontEnd;
        Control focus;
        KeyPress press;
        bool passOn;
    };
    constexpr KeyPress Tab{ .key = Key::Tab };
    constexpr KeyPress Space{ .key = Key::Space };
    constexpr KeyPress Escape{ .key = Key::Escape };
    constexpr KeyPress AltTab{ .key = Key::Tab, .held = { .alt = true } };
    constexpr Case Cases[] = {
        // Qt and the browser step through their own Tab order once a control has the focus.
        { QtWindow, Control::Consult, Tab, true },
        { Page, Control::Question, Tab, true },
        // From no control the rule decides, since neither starts from the top.
        { QtWindow, Control::None, Tab, false },
        { Page, Control::None, Tab, false },
        // The Windows window decides every Tab, and leaves Alt+Tab to the system.
        { WindowsWindow, Control::Answer, Tab, false },
        { WindowsWindow, Control::None, AltTab, true },
        // Esc is swallowed everywhere: passed on, a field could ask the window to close.
        { WindowsWindow, Control::Question, Escape, false },
        { Page, Control::Consult, Escape, false },
        // Space is each toolkit's own, on a button, the check box and in a field.
        { WindowsWindow, Control::Velmarch, Space, true },
        { QtWindow, Control::Question, Space, true },
    };
    for (const Case& c : Cases) {
        const WindowBehaviour behaviour(c.frontEnd);
        const WindowState state{ .hasQuestion = true, .commandsEnabled = true, .focus = c.focus };
        EXPECT_EQ(behaviour.KeyPressed(state, c.press).passOn, c.passOn)
            << "focus " << static_cast<int>(c.focus) << ", key " << static_cast<int>(c.press.key);
    }
}

TEST(WindowBehaviour, GivesTheFocusBackOnlyToAControlThatCanTakeIt)
{
    WindowBehaviour behaviour(QtWindow);
    behaviour.Deactivated(
        { .hasQuestion = true, .commandsEnabled = true, .focus = Control::Clear });
    // Erase was disabled while the window was inactive.
    EXPECT_EQ(behaviour.Activated({ .focus = Control::None }).focus, Control::None);
    EXPECT_EQ(behaviour.Activated({ .hasQuestion = true, .commandsEnabled = true }).focus,
        Control::Clear);
}

} // namespace
} // namespace ostrevan::window
