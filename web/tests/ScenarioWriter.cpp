// Writes the window's shared scenarios as JSON for the page's tests, at build time, so that the
// page is held to the same rows as the windows without a second copy of them; and the languages of
// each kind of access key they run in, with their captions and the keys the shared rule reads from
// them, small and capital.
//
//   ostrevan-scenario-writer SCENARIOS LANGUAGES

#include "window/tests/KeyLanguages.h"
#include "window/tests/WindowScenarios.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ostrevan::window;
using namespace ostrevan::window::scenarios;

std::string_view CommandId(Command command)
{
    switch (command) {
    case Command::Consult:
        return "consult";
    case Command::Clear:
        return "clear";
    case Command::Velmarch:
        break;
    }
    return "velmarch";
}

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
        const std::string key = step.accessKey
            ? "\"accessKey\": " + Quoted(CommandId(*step.accessKey))
                + ", \"capital\": " + (step.press.shift ? "true" : "false")
            : "\"press\": " + Quoted(KeyName(step.press));
        return "{ " + key + ", \"held\": [" + held + "] }";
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

std::string_view AnsweredName(Answered answer)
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

// English and the language of each kind, each with the tag the page speaks it by, its captions
// (and whether they are its catalogue's), its direction and its three keys.
std::string LanguagesJson()
{
    struct Entry {
        std::string_view tag;
        bool rightToLeft;
        bool catalogueCaptions;
        std::array<std::string_view, 3> captions;
    };
    std::vector<Entry> entries{ { "en", false, true,
        { ConsultCaption, ClearCaption, VelmarchCaption } } };
    const auto tested = testing::TestLanguages();
    std::transform(tested.begin(), tested.end(), std::back_inserter(entries),
        [](const testing::TestLanguage& language) {
            return Entry{ language.words.Tag, language.words.RightToLeft,
                language.catalogueCaptions,
                { language.words.ConsultCaption, language.words.ClearCaption,
                    language.words.VelmarchCaption } };
        });
    std::string out = "[\n";
    for (const Entry& entry : entries) {
        const AccessKeys keys(entry.captions[0], entry.captions[1], entry.captions[2]);
        std::string captions;
        std::string small;
        std::string capital;
        for (std::size_t i = 0; i < entry.captions.size(); ++i) {
            const std::string separator = i == 0 ? "" : ", ";
            const char32_t key = FoldedCase(keys.Of(Commands[i]));
            captions += separator + Quoted(entry.captions[i]);
            small += separator + Quoted(Utf8(key));
            capital += separator + Quoted(Utf8(CapitalOf(key)));
        }
        out += std::string(out.size() > 2 ? ",\n" : "") + "  { \"tag\": " + Quoted(entry.tag)
            + ", \"rightToLeft\": " + (entry.rightToLeft ? "true" : "false")
            + ", \"catalogueCaptions\": " + (entry.catalogueCaptions ? "true" : "false")
            + ", \"captions\": [" + captions + "], \"keys\": [" + small + "], \"capitals\": ["
            + capital + "] }";
    }
    return out + "\n]\n";
}

bool Write(const char* path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) {
        std::fprintf(stderr, "ostrevan-scenario-writer: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: ostrevan-scenario-writer SCENARIOS LANGUAGES\n", stderr);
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
            + ", \"tickedAfter\": " + (row.tickedAfter ? "true" : "false")
            + ", \"questionAfter\": " + Quoted(row.questionAfter)
            + ", \"answer\": " + Quoted(AnsweredName(row.answer)) + ", \"keyTypedIntoQuestion\": "
            + (row.keyTypedIntoQuestion ? Quoted(CommandId(*row.keyTypedIntoQuestion)) : "null")
            + ", \"keyTypedIntoAnswer\": "
            + (row.keyTypedIntoAnswer ? Quoted(CommandId(*row.keyTypedIntoAnswer)) : "null")
            + ", \"direction\": " + Quoted(DirectionName(row.direction)) + ", \"skip\": "
            + Quoted(row.holds == Holds::OnTheDesktop ? NotHeldBecause(row.holds) : row.skipPage)
            + " }";
    }
    out += "\n]\n";
    return Write(argv[1], out) && Write(argv[2], LanguagesJson()) ? 0 : 1;
}
