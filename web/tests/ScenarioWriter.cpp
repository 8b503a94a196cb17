// Writes the window's shared scenarios as JSON for the page's tests, at build time, so that the
// page is held to the same rows as the windows without a second copy of them.
//
//   ostrevan-scenario-writer OUTPUT

#include "window/tests/WindowScenarios.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace ostrevan::window;
using namespace ostrevan::window::scenarios;

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

// The page's element ids, and "nothing" for no control.
std::string_view IdOf(Control control)
{
    switch (control) {
    case Control::None:
        break;
    case Control::Consult:
        return "consult";
    case Control::Clear:
        return "clear";
    case Control::Velmarch:
        return "velmarch";
    case Control::Answer:
        return "answer";
    case Control::Question:
        return "question";
    }
    return "nothing";
}

// The key as puppeteer names it.
std::string KeyName(const KeyPress& press)
{
    switch (press.key) {
    case Key::Letter:
        return std::string(1, static_cast<char>(press.letter));
    case Key::Tab:
        return "Tab";
    case Key::Enter:
        return "Enter";
    case Key::Escape:
        return "Escape";
    case Key::Space:
        return " ";
    case Key::Left:
        return "ArrowLeft";
    case Key::Right:
        return "ArrowRight";
    case Key::Up:
        return "ArrowUp";
    case Key::Down:
        return "ArrowDown";
    case Key::Other:
        break;
    }
    return "F13";
}

std::string StepJson(const Step& step)
{
    switch (step.kind) {
    case StepKind::End:
        break;
    case StepKind::Press: {
        std::string held;
        const auto add = [&](bool on, std::string_view name) {
            if (on)
                held += std::string(held.empty() ? "" : ", ") + Quoted(name);
        };
        add(step.press.held.control, "Control");
        add(step.press.held.alt, "Alt");
        add(step.press.held.meta, "Meta");
        add(step.press.shift, "Shift");
        return "{ \"press\": " + Quoted(KeyName(step.press)) + ", \"held\": [" + held + "] }";
    }
    case StepKind::Click:
        return "{ \"click\": " + Quoted(IdOf(ControlOf(step.command))) + " }";
    case StepKind::AwayAndBack:
        return "{ \"awayAndBack\": true }";
    case StepKind::Open:
        return "{ \"open\": true }";
    }
    return "";
}

std::string_view AnswerName(Answered answer)
{
    switch (answer) {
    case Answered::Welcome:
        break;
    case Answered::Plain:
        return "plain";
    case Answered::WithReference:
        return "withReference";
    }
    return "welcome";
}

std::string_view DirectionName(Direction direction)
{
    switch (direction) {
    case Direction::Either:
        break;
    case Direction::LeftToRight:
        return "ltr";
    case Direction::RightToLeft:
        return "rtl";
    }
    return "either";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: ostrevan-scenario-writer OUTPUT\n", stderr);
        return 2;
    }
    std::string out = "[\n";
    for (const Scenario& row : Scenarios) {
        std::string steps;
        for (const Step& step : row.steps)
            if (step.kind != StepKind::End)
                steps += std::string(steps.empty() ? "" : ", ") + StepJson(step);
        out += std::string(out.size() > 2 ? ",\n" : "") + "  { \"name\": " + Quoted(row.name)
            + ", \"question\": " + Quoted(row.question) + ", \"focus\": " + Quoted(IdOf(row.focus))
            + ", \"steps\": [" + steps + "], \"focusAfter\": " + Quoted(IdOf(row.focusAfter))
            + ", \"enabledAfter\": " + (row.enabledAfter ? "true" : "false")
            + ", \"tickedAfter\": " + (row.tickedAfter ? "true" : "false") + ", \"questionAfter\": "
            + Quoted(row.questionAfter) + ", \"answer\": " + Quoted(AnswerName(row.answer))
            + ", \"typedIntoAnswer\": " + Quoted(row.typedIntoAnswer) + ", \"direction\": "
            + Quoted(DirectionName(row.direction)) + ", \"skip\": "
            + Quoted(row.holds == Holds::OnTheDesktop ? NotHeldBecause(row.holds) : row.skipPage)
            + " }";
    }
    out += "\n]\n";
    std::ofstream file(argv[1], std::ios::binary);
    file << out;
    if (!file.flush()) {
        std::fprintf(stderr, "ostrevan-scenario-writer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
