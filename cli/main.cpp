// ostrevan-consult: the oracle from a terminal. It reads a question from its arguments or from
// standard input, turns it into the same bytes the window would digest, and prints the answer.

#include "Version.h"
#include "cli/Console.h"
#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/Language.h"
#include "engine/LanguageChoice.h"
#include "engine/QuestionDigest.h"
#include "engine/TextConsultation.h"
#include "window/UserLanguage.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ostrevan;

constexpr std::string_view Usage = R"(Usage: ostrevan-consult [-r|--reference] [--language=LANG] [--raw] [QUESTION...]

Consults the Declarations of Ostrevan about a story problem and prints three
prompts. The same question always gets the same answer.

The question is the QUESTION words joined by single spaces or, without them,
all of standard input, read as UTF-8 and answered in a Windows code page, as
the Ostrevan window does. The letters of every script count, each as the Latin
letters it is romanized with (man ostrevan-consult tells how); what the code
page lacks counts as '?'. Standard input that starts with a byte-order mark, as
Notepad writes one, is read as the mark says: FF FE as UTF-16 little-endian,
FE FF as UTF-16 big-endian, EF BB BF as UTF-8; the mark is not part of the
question. Each line break counts as CR LF, except one at the very end of
standard input (LF, CR LF or a lone CR), such as the Enter that ends a typed
line or the newline that ends a text file: it only ends the question, so a
question that ends with two keeps one (--raw keeps every byte). A file
question.txt whose one line is Hello world answers as the words do:

  ostrevan-consult < question.txt
  ostrevan-consult "Hello world"

The answer is in the language the environment asks for (LANGUAGE, LC_ALL,
LC_MESSAGES and LANG, as gettext reads them; on Windows, the user's display
languages), in English when it names none of the languages below, and always
written as UTF-8. The question and its three positions are the same in every
language: only the words differ.

  -r, --reference  add a reference to Velmarch`s DICTIONARY OF PHILOSOPHY
      --language=LANG
                   answer in LANG, one of the languages below, whatever the
                   environment says
      --raw        standard input holds the question's exact bytes, and the
                   answer is written as exact bytes, in English and in
                   Windows-1252: CR LF line breaks, no final newline
  -h, --help       show this help and exit
      --version    show the version and exit
  --               take everything after it as the question

Exit status: 0 on an answer, 1 if the question cannot be read or the output
cannot be written, 2 on a mistake in the command line or an empty question
(without --raw).

Languages:
)";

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

// "en (English)", "es (Español)"... each after `lead`, joined by `separator`.
std::string LanguageList(std::string_view separator, std::string_view lead)
{
    std::string list;
    for (const KnownLanguage& language : KnownLanguages()) {
        if (!list.empty())
            list += separator;
        ((list += lead) += language.Tag) += " (";
        (list += language.Name) += ')';
    }
    return list;
}

int Fail(int status, const std::string& message)
{
    std::fprintf(stderr, "ostrevan-consult: %s\n", message.c_str());
    return status;
}

// Returns 0 when the arguments make sense, or the exit status to end with.
int ParseArguments(const std::vector<std::string>& arguments, Options& options)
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
                    "unknown option '" + argument
                        + "'\nTry 'ostrevan-consult --help' for more information.");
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
        return Fail(2, "--raw reads the question from standard input; give no QUESTION with it");
    if (options.raw && options.language)
        return Fail(2,
            "--raw answers in English, as exact Windows-1252 bytes; give no --language with it");
    if (options.language && MatchLanguage(*options.language).empty())
        return Fail(2,
            "unknown language '" + *options.language + "'; the languages are: "
                + LanguageList(", ", ""));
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

// Ill-formed text still gets an answer, but the user hears that it was read as '?', and from which
// byte of the input, its mark counted.
void WarnOfMalformedText(const TextConsultation& text, const ByteOrderMark& mark = {})
{
    if (const auto at = text.FirstMalformed()) {
        const std::uint64_t byte = mark.size + *at * (mark.utf16 ? 2U : 1U);
        std::fprintf(stderr,
            "ostrevan-consult: warning: the question is not valid %s (from byte %llu); each "
            "ill-formed sequence counts as '?'; use --raw for exact bytes\n",
            mark.utf16 ? "UTF-16" : "UTF-8", static_cast<unsigned long long>(byte));
    }
}

// Digests standard input a block at a time, so a question of any size takes the same memory. As
// text, its final line break only ends the question, the way a terminal or a text file ends it.
bool DigestStandardInput(bool raw, Question& question)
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
        WarnOfMalformedText(text, mark);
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
    Options options;
    if (const int status = ParseArguments(cli::Arguments(argc, argv), options); status != 0)
        return status;

    std::string_view lead; // what the output starts with on a line of its own
    std::string output;
    const char* what = "the answer";
    switch (options.action) {
    case Action::Help:
        output = ForTerminal(std::string(Usage) + LanguageList("\n", "  "));
        what = "the help";
        break;
    case Action::Version:
        output = ForTerminal("ostrevan-consult " OSTREVAN_VERSION);
        what = "the version";
        break;
    case Action::Consult: {
        Question question;
        if (options.hasWords) {
            TextConsultation text;
            text.FeedUtf8(options.words);
            question.digest = text.Finish();
            question.empty = text.QuestionIsEmpty();
            WarnOfMalformedText(text);
        } else {
            if (cli::StandardInputIsTerminal()) {
                std::fprintf(stderr,
                    "ostrevan-consult: reading your question from standard input; end it with "
                    "%s.\n",
                    cli::EndOfQuestion);
            }
            errno = 0;
            if (!DigestStandardInput(options.raw, question))
                return Fail(1, std::string("cannot read the question: ") + std::strerror(errno));
        }
        // The window never consults an empty question; a command that answered one would more
        // likely hide a script's missing text than serve anyone. --raw answers exact bytes, none
        // included, for the callers that digest whatever they are given.
        if (question.empty)
            return Fail(2,
                "the question is empty; give it as words (ostrevan-consult WORDS...) or on "
                "standard input (echo WORDS | ostrevan-consult)");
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
        return Fail(1, std::string("cannot write ") + what + ": " + std::strerror(errno));
    return 0;
}
