// ostrevan-consult: the oracle from a terminal. It reads a question from its arguments or from
// standard input, turns it into the same bytes the window would digest, and prints the answer.

#include "Version.h"
#include "cli/CommandWords.h"
#include "cli/Console.h"
#include "cli/TerminalText.h"
#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/Language.h"
#include "engine/LanguageChoice.h"
#include "engine/QuestionDigest.h"
#include "engine/TextConsultation.h"
#include "window/UserLanguage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace ostrevan;

constexpr std::string_view Synopsis = "ostrevan-consult [OPTION]... [QUESTION]...";

// The options as --help lists them: their names, then their descriptions from a column of their
// own, where the translators' catalogues expect it (tools/catalogues/catalogue.py).
struct OptionLine {
    std::string_view Names;
    std::string_view cli::CommandWords::*Description;
};
constexpr std::array<OptionLine, 6> OptionLines = { {
    { "  -r, --reference", &cli::CommandWords::ReferenceOption },
    { "      --language=LANG", &cli::CommandWords::LanguageOption },
    { "      --raw", &cli::CommandWords::RawOption },
    { "  -h, --help", &cli::CommandWords::HelpOption },
    { "      --version", &cli::CommandWords::VersionOption },
    { "  --", &cli::CommandWords::EndOfOptionsOption },
} };
constexpr std::size_t DescriptionColumn = 23;
constexpr std::size_t HelpWidth = 79;

enum class Action { Consult, Help, Version };

struct Options {
    Action action = Action::Consult;
    bool reference = false;
    bool raw = false;
    std::optional<std::string> language; // as --language gave it
    std::string words; // the question from the command line, joined by spaces
    bool hasWords = false;
};

struct Question {
    QuestionDigest digest;
    bool empty = false; // no character, which only --raw answers
    bool endsWithLineBreak = true; // so a typed question's Enter has started a new line
};

// "en (English)", "es (Español)"...: each language by its tag and its own name for itself.
std::vector<std::string> LanguageNames()
{
    const std::span<const KnownLanguage> known = KnownLanguages();
    std::vector<std::string> names(known.size());
    std::transform(known.begin(), known.end(), names.begin(), [](const KnownLanguage& language) {
        return std::string(language.Tag) + " (" + std::string(language.Name) + ")";
    });
    return names;
}

// The same, joined by ", ".
std::string LanguageList()
{
    std::string list;
    for (const std::string& name : LanguageNames())
        (list += list.empty() ? "" : ", ") += name;
    return list;
}

// --help in the writer's language: under 30 lines. How the question's text is read is the manual
// page's, which the last line names (on Windows, README.txt).
std::string Help(const cli::CommandWords& words)
{
    std::string help = std::string(words.UsageWord) + ' ' + std::string(Synopsis) + "\n\n";
    (help += words.Summary) += "\n\n";
    for (const OptionLine& option : OptionLines) {
        std::string line(option.Names);
        if (line.size() + 2 > DescriptionColumn) {
            help += line + "\n";
            line.clear();
        }
        // A description's later lines start in its column too.
        for (std::string_view description = words.*option.Description;;) {
            const std::size_t end = description.find('\n');
            line.resize(DescriptionColumn, ' ');
            help += line + std::string(description.substr(0, end)) + "\n";
            line.clear();
            if (end == std::string_view::npos)
                break;
            description.remove_prefix(end + 1);
        }
    }
    ((help += "\n") += words.ExitStatus) += "\n\n";
    (help += words.LanguagesIntro) += "\n";
    // The languages on as few lines as they fit, each line indented by two spaces.
    std::string line;
    const std::vector<std::string> names = LanguageNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string item = names[i] + (i + 1 < names.size() ? "," : "");
        if (!line.empty() && 2 + cli::Columns(line) + 1 + cli::Columns(item) > HelpWidth) {
            ((help += "  ") += line) += "\n";
            line.clear();
        }
        ((line += line.empty() ? "" : " ") += item);
    }
    ((help += "  ") += line) += "\n\n";
    const bool windows = cli::ThisSystem == cli::System::Windows;
    const std::array<std::pair<std::string_view, std::string_view>, 1> manual
        = { { { "manual", windows ? "README.txt" : "man ostrevan-consult" } } };
    (help += cli::FillIn(words.EveryScript, manual)) += "\n";
    help += windows ? words.MoreInReadme : words.MoreInManualPage;
    return help;
}

// A message on standard error, each line after the command's name, ended as the terminal ends a
// line. Nothing is left to do when even that cannot be written.
void Say(std::string_view message)
{
    std::string lines;
    for (std::size_t at = 0; at <= message.size();) {
        const std::size_t end = std::min(message.find('\n', at), message.size());
        ((lines += "ostrevan-consult: ") += message.substr(at, end - at)) += cli::LineBreak;
        at = end + 1;
    }
    cli::WriteMessage(lines);
}

int Fail(int status, std::string_view message)
{
    Say(message);
    return status;
}

using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string FillIn(std::string_view text, Values values)
{
    return cli::FillIn(text, std::span(values.begin(), values.size()));
}

// The language of what the command says: the one --language names, when it names one, whatever
// else the command line holds, so that its mistakes are told in it too; else the writer's.
std::string_view WriterLanguage(const std::vector<std::string>& arguments)
{
    std::string_view chosen;
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument.starts_with("--language="))
            chosen = MatchLanguage(
                std::string_view(argument).substr(std::string_view("--language=").size()));
    }
    return chosen.empty() ? window::UserLanguage().Tag : chosen;
}

// Returns 0 when the arguments make sense, or the exit status to end with.
int ParseArguments(
    const std::vector<std::string>& arguments, const cli::CommandWords& words, Options& options)
{
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            if (argument == "--")
                optionsEnded = true;
            else if (argument == "-r" || argument == "--reference")
                options.reference = true;
            else if (argument == "--raw")
                options.raw = true;
            else if (argument.starts_with("--language="))
                options.language = argument.substr(std::string_view("--language=").size());
            else if (argument == "-h" || argument == "--help")
                options.action = Action::Help;
            else if (argument == "--version")
                options.action = Action::Version;
            else
                return Fail(2,
                    FillIn(words.UnknownOption, { { "option", cli::Printable(argument) } }) + "\n"
                        + std::string(words.TryHelp));
            continue;
        }
        if (options.hasWords)
            options.words += ' ';
        options.words += argument;
        options.hasWords = true;
    }
    if (options.action != Action::Consult)
        return 0;
    if (options.raw && options.hasWords)
        return Fail(2, words.RawWithWords);
    if (options.raw && options.language)
        return Fail(2, words.RawWithLanguage);
    if (options.language && MatchLanguage(*options.language).empty())
        return Fail(2,
            FillIn(words.UnknownLanguage,
                { { "language", cli::Printable(*options.language) },
                    { "languages", LanguageList() } }));
    return 0;
}

// What a byte-order mark at the very start of standard input says: Notepad and other editors begin
// a file with one. EF BB BF is UTF-8; FF FE and FE FF are UTF-16, little- and big-endian. The mark
// only names the encoding and is not part of the question; without one, the text is UTF-8.
struct ByteOrderMark {
    std::size_t size = 0;
    std::optional<std::endian> utf16;
};

ByteOrderMark ReadByteOrderMark(std::string_view start)
{
    if (start.starts_with("\xEF\xBB\xBF"))
        return { 3, std::nullopt };
    if (start.starts_with("\xFF\xFE"))
        return { 2, std::endian::little };
    if (start.starts_with("\xFE\xFF"))
        return { 2, std::endian::big };
    return {};
}

// Where the text came from, for what a warning advises.
enum class Source { Words, StandardInput };

// Ill-formed text still gets an answer, but the user hears that it was read as '?', from which byte
// of the input, its mark counted, and how to give it as meant. Text that is not UTF-8 may be in
// any encoding, so the warning names none.
void WarnOfMalformedText(const TextConsultation& text, const cli::CommandWords& words,
    Source source, const ByteOrderMark& mark = {})
{
    const auto at = text.FirstMalformed();
    if (!at)
        return;
    const std::string byte = std::to_string(mark.size + *at * (mark.utf16 ? 2U : 1U));
    const Values values = { { "byte", byte } };
    if (mark.utf16)
        Say(FillIn(words.InputNotUtf16, values));
    else if (source == Source::Words)
        Say(FillIn(words.WordsNotUtf8, values) + "\n" + std::string(words.ConvertWords));
    else
        Say(FillIn(words.InputNotUtf8, values) + "\n" + std::string(words.ConvertInput));
}

// Digests standard input a block at a time, so a question of any size takes the same memory. As
// text, its final line break only ends the question, the way a terminal or a text file ends it.
bool DigestStandardInput(bool raw, const cli::CommandWords& words, Question& question)
{
    QuestionDigester bytes;
    TextConsultation text(FinalLineBreak::Drop);
    // A question typed at a console that hands out UTF-16 is read as that, anything else as bytes.
    const std::optional<bool> typed = raw ? std::nullopt : cli::ReadTypedQuestion(text);
    if (typed.has_value() && !*typed)
        return false;
    ByteOrderMark mark;
    if (!typed) {
        std::array<char, std::size_t{ 64 } * 1024> block;
        for (bool first = true;; first = false) {
            const std::size_t got = std::fread(block.data(), 1, block.size(), stdin);
            std::string_view chunk(block.data(), got);
            // fread fills the first block unless the input ends first, so a mark is whole in it.
            if (first && !raw) {
                mark = ReadByteOrderMark(chunk);
                chunk.remove_prefix(mark.size);
            }
            if (raw)
                bytes.Feed(chunk);
            else if (mark.utf16)
                text.FeedUtf16Bytes(chunk, *mark.utf16);
            else
                text.FeedUtf8(chunk);
            if (got < block.size())
                break;
        }
        if (std::ferror(stdin))
            return false;
    }
    if (raw) {
        question.digest = bytes.Digest();
        return true;
    }
    question.digest = text.Finish();
    question.empty = text.QuestionIsEmpty();
    // A question typed at a console ended with Enter after Ctrl+Z, so the answer starts on a line
    // of its own; and it came as UTF-16 code units, not as bytes that a warning could point to.
    if (!typed) {
        question.endsWithLineBreak = text.EndsWithLineBreak();
        WarnOfMalformedText(text, words, Source::StandardInput, mark);
    }
    return true;
}

// Ends each line of `text` (LF or CR LF) with the platform's line break, the last one too.
std::string ForTerminal(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size() + cli::LineBreak.size());
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end - at);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines += line;
        lines += cli::LineBreak;
        if (end == std::string_view::npos)
            return lines;
        at = end + 1;
    }
}

// Text, or with `raw` exact bytes, which no console may reinterpret.
bool Write(std::string_view text, bool raw)
{
    if (text.empty())
        return true; // and an empty view may have no data to point at
    if (!raw)
        return cli::WriteOutput(text);
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size()
        && std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    cli::UseBinaryStreams();
    const std::vector<std::string> arguments = cli::Arguments(argc, argv);
    const cli::CommandWords& words = cli::CommandWordsFor(WriterLanguage(arguments));
    Options options;
    if (const int status = ParseArguments(arguments, words, options); status != 0)
        return status;

    std::string_view lead; // what the output starts with on a line of its own
    std::string output;
    switch (options.action) {
    case Action::Help:
        output = ForTerminal(Help(words));
        break;
    case Action::Version:
        output = ForTerminal("ostrevan-consult " OSTREVAN_VERSION);
        break;
    case Action::Consult: {
        Question question;
        if (options.hasWords) {
            TextConsultation text;
            text.FeedUtf8(options.words);
            question.digest = text.Finish();
            question.empty = text.QuestionIsEmpty();
            WarnOfMalformedText(text, words, Source::Words);
        } else {
            if (cli::StandardInputIsTerminal())
                Say(cli::ThisSystem == cli::System::Windows ? words.ReadingConsole
                                                            : words.ReadingTerminal);
            errno = 0;
            if (!DigestStandardInput(options.raw, words, question))
                return Fail(1, FillIn(words.CannotRead, { { "error", std::strerror(errno) } }));
        }
        // The window never consults an empty question; a command that answered one would more
        // likely hide a script's missing text than serve anyone. --raw answers exact bytes, none
        // included, for the callers that digest whatever they are given.
        if (question.empty)
            return Fail(2, words.EmptyQuestion);
        // --raw is the exact byte interface, which stays English; a translated answer is UTF-8.
        const std::string answer = options.raw
            ? ComposeAnswer(FillDeclarationTable(), question.digest, options.reference)
            : ComposeAnswer(options.language ? LanguageFor(MatchLanguage(*options.language))
                                             : window::UserLanguage(),
                question.digest, options.reference);
        output = options.raw ? answer : ForTerminal(answer);
        // A question typed at a terminal and ended with Ctrl+D but no Enter leaves the cursor
        // after its last character, where the answer would be glued to it.
        if (!options.raw && !question.endsWithLineBreak && cli::StandardInputIsTerminal()
            && cli::StandardOutputIsTerminal())
            lead = cli::LineBreak;
        break;
    }
    }
    errno = 0;
    if (!Write(lead, false) || !Write(output, options.raw && options.action == Action::Consult))
        return Fail(1, FillIn(words.CannotWrite, { { "error", std::strerror(errno) } }));
    return 0;
}
