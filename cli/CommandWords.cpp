#include "cli/CommandWords.h"

#include "cli/CommandTexts.h"

#include <algorithm>

namespace ostrevan::cli {

// Written by the build from the catalogues, one for each language that ships but English.
std::span<const CommandWords> TranslatedCommandWords();

namespace {

constexpr CommandWords English{
    .Tag = "en",
    .UsageWord = UsageWord,
    .Summary = Summary,
    .ReferenceOption = ReferenceOption,
    .LanguageOption = LanguageOption,
    .RawOption = RawOption,
    .HelpOption = HelpOption,
    .VersionOption = VersionOption,
    .EndOfOptionsOption = EndOfOptionsOption,
    .ExitStatus = ExitStatus,
    .LanguagesIntro = LanguagesIntro,
    .EveryScript = EveryScript,
    .MoreInManualPage = MoreInManualPage,
    .MoreInReadme = MoreInReadme,
    .UnknownOption = UnknownOption,
    .TryHelp = TryHelp,
    .RawWithWords = RawWithWords,
    .RawWithLanguage = RawWithLanguage,
    .UnknownLanguage = UnknownLanguage,
    .EmptyQuestion = EmptyQuestion,
    .ReadingTerminal = ReadingTerminal,
    .ReadingConsole = ReadingConsole,
    .CannotRead = CannotRead,
    .CannotWrite = CannotWrite,
    .InputNotUtf8 = InputNotUtf8,
    .ConvertInput = ConvertInput,
    .WordsNotUtf8 = WordsNotUtf8,
    .ConvertWords = ConvertWords,
    .InputNotUtf16 = InputNotUtf16,
};

} // namespace

const CommandWords& CommandWordsFor(std::string_view tag)
{
    const std::span<const CommandWords> translated = TranslatedCommandWords();
    const auto found = std::find_if(translated.begin(), translated.end(),
        [tag](const CommandWords& words) { return words.Tag == tag; });
    return found != translated.end() ? *found : English;
}

std::string FillIn(
    std::string_view text, std::span<const std::pair<std::string_view, std::string_view>> values)
{
    std::string filled;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        filled += text.substr(0, open);
        if (open == std::string_view::npos)
            break;
        text.remove_prefix(open);
        const std::size_t close = text.find('}');
        const std::string_view name
            = text.substr(1, close == std::string_view::npos ? 0 : close - 1);
        const auto value = std::find_if(
            values.begin(), values.end(), [name](const auto& pair) { return pair.first == name; });
        if (close == std::string_view::npos || value == values.end()) {
            filled += '{';
            text.remove_prefix(1);
            continue;
        }
        filled += value->second;
        text.remove_prefix(close + 1);
    }
    return filled;
}

} // namespace ostrevan::cli
