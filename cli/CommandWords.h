#pragma once

// ostrevan-consult's words in one language: the pieces of its --help and its messages, as
// CommandTexts.h gives them in English and the catalogues in every other language. The build
// writes each language's from its catalogue, with the English in place of an entry that is not
// translated yet, so every field always holds a text. The command chooses the language as it
// chooses the answer's.

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace ostrevan::cli {

struct CommandWords {
    std::string_view Tag{};

    std::string_view UsageWord{};
    std::string_view Summary{};
    std::string_view ReferenceOption{};
    std::string_view LanguageOption{};
    std::string_view RawOption{};
    std::string_view HelpOption{};
    std::string_view VersionOption{};
    std::string_view EndOfOptionsOption{};
    std::string_view ExitStatus{};
    std::string_view LanguagesIntro{};
    std::string_view EveryScript{};
    std::string_view MoreInManualPage{};
    std::string_view MoreInReadme{};

    std::string_view UnknownOption{};
    std::string_view TryHelp{};
    std::string_view RawWithWords{};
    std::string_view RawWithLanguage{};
    std::string_view UnknownLanguage{};
    std::string_view EmptyQuestion{};
    std::string_view ReadingTerminal{};
    std::string_view ReadingConsole{};
    std::string_view CannotRead{};
    std::string_view CannotWrite{};
    std::string_view InputNotUtf8{};
    std::string_view ConvertInput{};
    std::string_view WordsNotUtf8{};
    std::string_view ConvertWords{};
    std::string_view InputNotUtf16{};
};

// The words of the language with this tag, as LanguageChoice gives it; English for any other.
const CommandWords& CommandWordsFor(std::string_view tag);

// `text` with each "{name}" of `values` replaced by its value, once over: a value that holds a
// "{name}" of its own is not filled in again.
std::string FillIn(
    std::string_view text, std::span<const std::pair<std::string_view, std::string_view>> values);

} // namespace ostrevan::cli
