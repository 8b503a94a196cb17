// ostrevan-consult: the oracle from a terminal. It reads a question from its arguments or from
// standard input, turns it into the same bytes the window would digest, and prints the answer.

#include "Answer.h"
#include "DeclarationTable.h"
#include "QuestionDigest.h"
#include "TextConsultation.h"
#include "Version.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace {

using namespace ostrevan;

constexpr std::string_view Usage = R"(Usage: ostrevan-consult [-r|--reference] [--raw] [QUESTION...]

Consults the Declarations of Ostrevan about a story problem and prints three
prompts. The same question always gets the same answer.

The question is the QUESTION words joined by single spaces or, without them,
all of standard input, read as UTF-8 and answered in Windows-1252, as the
Ostrevan window does. Each line break counts as CR LF, except one at the very
end of standard input (LF, CR LF or a lone CR), such as the Enter that ends a
typed line or the newline that ends a text file: it only ends the question.
So "echo Hello world | ostrevan-consult" answers as "ostrevan-consult Hello
world" does; end a question with two line breaks to keep one, or use --raw.

  -r, --reference  add a reference to Velmarch`s DICTIONARY OF PHILOSOPHY
      --raw        standard input holds the question's exact bytes, and the
                   answer is written as exact bytes: CR LF line breaks, no
                   final newline
  -h, --help       show this help and exit
      --version    show the version and exit
  --               take everything after it as the question

Exit status: 0 on an answer, 1 if the question cannot be read or the output
cannot be written, 2 on a mistake in the command line or an empty question
(without --raw).
)";

#ifdef _WIN32
constexpr std::string_view LineBreak = "\r\n";
#else
constexpr std::string_view LineBreak = "\n";
#endif

enum class Action { Consult, Help, Version };

// A question as read: its digest, and what the command needs to know about the text besides.
struct Question {
    QuestionDigest digest;
    bool empty = false; // no character, which only --raw answers
    bool endsWithLineBreak = true; // so a typed question's Enter has started a new line
};

struct Options {
    Action action = Action::Consult;
    bool reference = false;
    bool raw = false;
    std::string words; // the question from the command line, joined by spaces
    bool hasWords = false;
};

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
    if (options.raw && options.hasWords && options.action == Action::Consult)
        return Fail(2, "--raw reads the question from standard input; give no QUESTION with it");
    return 0;
}

bool StandardInputIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

bool StandardOutputIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

#ifdef _WIN32
// Windows hands main() its arguments in the ANSI code page, which loses every character that page
// lacks; the wide command line keeps them all. Returns the arguments as UTF-8.
std::vector<std::string> Utf8Arguments()
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 0; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(size > 1 ? size - 1 : 0, '\0');
        if (size > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
        arguments.push_back(std::move(argument));
    }
    LocalFree(wide);
    return arguments;
}

// A console gives typed text to byte reads in its own code page, seldom UTF-8, and in binary mode
// lets Ctrl+Z through as a character; so typed questions are read as UTF-16, up to a Ctrl+Z. The
// Enter before the Ctrl+Z line arrives as CR LF and, as at the end of any standard input, only
// ends the question.
bool DigestConsoleInput(HANDLE console, Question& question)
{
    TextConsultation text(FinalLineBreak::Drop);
    std::array<char16_t, 4096> block;
    for (bool ended = false; !ended;) {
        DWORD got = 0;
        if (!ReadConsoleW(console, block.data(), static_cast<DWORD>(block.size()), &got, nullptr)) {
            errno = EIO;
            return false;
        }
        std::u16string_view chunk(block.data(), got);
        if (const std::size_t end = chunk.find(u'\x1A'); end != std::u16string_view::npos) {
            chunk = chunk.substr(0, end);
            ended = true;
        }
        ended = ended || got == 0;
        text.FeedUtf16(chunk);
    }
    question.digest = text.Finish();
    question.empty = text.QuestionIsEmpty();
    return true;
}
#endif

// Digests standard input a block at a time, so a question of any size takes the same memory. As
// text, its final line break only ends the question, the way a terminal or a text file ends it.
bool DigestStandardInput(bool raw, Question& question)
{
#ifdef _WIN32
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD consoleMode = 0;
    if (!raw && GetConsoleMode(input, &consoleMode))
        return DigestConsoleInput(input, question);
#endif
    QuestionDigester bytes;
    TextConsultation text(FinalLineBreak::Drop);
    std::array<char, std::size_t{ 64 } * 1024> block;
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), stdin);
        const std::string_view chunk(block.data(), got);
        if (raw)
            bytes.Feed(chunk);
        else
            text.FeedUtf8(chunk);
        if (got > 0)
            question.endsWithLineBreak = chunk.back() == '\n' || chunk.back() == '\r';
        if (got < block.size())
            break;
    }
    if (std::ferror(stdin))
        return false;
    question.digest = raw ? bytes.Digest() : text.Finish();
    question.empty = !raw && text.QuestionIsEmpty();
    return true;
}

// Ends each line of `text` (LF or CR LF) with the platform's line break, the last one too.
std::string ForTerminal(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size() + LineBreak.size());
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end - at);
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines += line;
        lines += LineBreak;
        if (end == std::string_view::npos)
            return lines;
        at = end + 1;
    }
}

// The arguments after the program's name, in UTF-8. Windows hands a C program its arguments in
// the ANSI code page, which would change non-ASCII questions, so there they are read as Unicode.
std::vector<std::string> Arguments(int argc, char** argv)
{
#ifdef _WIN32
    if (std::vector<std::string> arguments = Utf8Arguments(); !arguments.empty()) {
        arguments.erase(arguments.begin());
        return arguments;
    }
#endif
    return { argv + std::min(argc, 1), argv + argc };
}

bool Write(std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size()
        && std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Text-mode streams would turn LF into CR LF and stop reading at Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    Options options;
    if (const int status = ParseArguments(Arguments(argc, argv), options); status != 0)
        return status;

    std::string_view lead; // what the output starts with on a line of its own
    std::string output;
    const char* what = "the answer";
    switch (options.action) {
    case Action::Help:
        output = ForTerminal(Usage.substr(0, Usage.size() - 1));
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
        } else {
            if (StandardInputIsTerminal()) {
                std::fputs("ostrevan-consult: reading your question from standard input; "
#ifdef _WIN32
                           "end it with Ctrl+Z and Enter.\n",
#else
                           "end it with Ctrl+D.\n",
#endif
                    stderr);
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
        const std::string answer
            = ComposeAnswer(FillDeclarationTable(), question.digest, options.reference);
        output = options.raw ? answer : ForTerminal(answer);
        // A question typed at a terminal and ended with Ctrl+D but no Enter leaves the cursor
        // after its last character, where the answer would be glued to it.
        if (!options.raw && !question.endsWithLineBreak && StandardInputIsTerminal()
            && StandardOutputIsTerminal())
            lead = LineBreak;
        break;
    }
    }
    errno = 0;
    if (!Write(lead) || !Write(output))
        return Fail(1, std::string("cannot write ") + what + ": " + std::strerror(errno));
    return 0;
}
