#pragma once

// What ostrevan-consult says, in English: the pieces of its --help and its messages on standard
// error. Each is the English of one catalogue entry, and CommandWords gives it in the writer's
// language. A name in braces, such as {option}, is filled in by the command; a translation keeps
// each of them once. A help text may hold line breaks, where the command starts a new line (an
// option's later lines indented under its first); a message is one line, after "ostrevan-consult:
// ".

#include <string_view>

namespace ostrevan::cli {

// --help, in its order: the synopsis after "Usage:", two sentences on what the command does, the
// options, the exit status, the languages, that the letters of every script count and where to
// read more.
inline constexpr std::string_view UsageWord = "Usage:";
inline constexpr std::string_view Summary
    = "Consults the Declarations of Ostrevan about a story problem, given as the\n"
      "QUESTION words or on standard input, and prints three prompts. The same\n"
      "question always gets the same answer, here as in the Ostrevan window.";
inline constexpr std::string_view ReferenceOption
    = "add a reference to Velmarch`s DICTIONARY OF PHILOSOPHY";
inline constexpr std::string_view LanguageOption
    = "answer in LANG, whatever language the system asks for";
inline constexpr std::string_view RawOption
    = "read the question's exact bytes from standard input and\n"
      "write the answer's: English, Windows-1252, CR LF";
inline constexpr std::string_view HelpOption = "show this help and exit";
inline constexpr std::string_view VersionOption = "show the version and exit";
inline constexpr std::string_view EndOfOptionsOption = "take everything after it as the question";
inline constexpr std::string_view ExitStatus
    = "Exit status: 0 on an answer, 1 if the question cannot be read or the answer\n"
      "cannot be written, 2 on a mistake in the command line or an empty question.";
inline constexpr std::string_view LanguagesIntro
    = "The answer and these words are in the language --language names, else in the\n"
      "system's language when it is one of these, else in English:";
inline constexpr std::string_view EveryScript
    = "The letters of every script count, each as the Latin letters it is romanized\n"
      "with ({manual} tells how).";
inline constexpr std::string_view MoreInManualPage
    = "More, such as how the question's text is read: man ostrevan-consult";
inline constexpr std::string_view MoreInReadme
    = "More, such as how the question's text is read: README.txt in Ostrevan's folder";

// Mistakes in the command line, which end it with status 2.
inline constexpr std::string_view UnknownOption = "unknown option '{option}'";
inline constexpr std::string_view TryHelp = "Try 'ostrevan-consult --help' for more information.";
inline constexpr std::string_view RawWithWords
    = "--raw reads the question from standard input; give no QUESTION with it";
inline constexpr std::string_view RawWithLanguage
    = "--raw answers in English, as exact Windows-1252 bytes; give no --language with it";
inline constexpr std::string_view UnknownLanguage
    = "unknown language '{language}'; the languages are: {languages}";
inline constexpr std::string_view EmptyQuestion
    = "the question is empty; give it as words (ostrevan-consult WORDS...) or on standard "
      "input (echo WORDS | ostrevan-consult)";

// Reading the question: the note on a terminal, with each system's keys, and what went wrong.
inline constexpr std::string_view ReadingTerminal
    = "reading your question from standard input; end it with Ctrl+D.";
inline constexpr std::string_view ReadingConsole
    = "reading your question from standard input; end it with Ctrl+Z and Enter.";
inline constexpr std::string_view CannotRead = "cannot read the question: {error}";
inline constexpr std::string_view CannotWrite = "cannot write to standard output: {error}";

// Text that is not what it says it is still gets an answer; these say so, and what to do about
// it. The command cannot know which encoding a file that is not UTF-8 is in, so it names none.
inline constexpr std::string_view InputNotUtf8
    = "warning: the question is not UTF-8 (from byte {byte}); each ill-formed sequence counts "
      "as '?'";
inline constexpr std::string_view ConvertInput
    = "save or convert the file as UTF-8: on Linux, iconv -f ENCODING -t UTF-8 FILE; on "
      "Windows, Notepad's Save as, with the encoding UTF-8";
inline constexpr std::string_view WordsNotUtf8
    = "warning: the QUESTION words are not UTF-8 (from byte {byte}); each ill-formed sequence "
      "counts as '?'";
inline constexpr std::string_view ConvertWords
    = "give them as UTF-8: type them in a terminal set to UTF-8, or convert their text with "
      "iconv -f ENCODING -t UTF-8";
inline constexpr std::string_view InputNotUtf16
    = "warning: the question is not valid UTF-16 (from byte {byte}); each ill-formed sequence "
      "counts as '?'";

} // namespace ostrevan::cli
