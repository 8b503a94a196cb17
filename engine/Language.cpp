#include "engine/Language.h"

#include "engine/Answer.h"
#include "engine/LanguageChoice.h"
#include "window/WindowTexts.h"

#include <algorithm>
#include <vector>

namespace ostrevan {

// Written by the build from the catalogues, in KnownLanguages' order after English.
std::span<const Language> Translations();

namespace {

std::array<std::string_view, 3> Lines(std::string_view text)
{
    std::array<std::string_view, 3> lines;
    for (std::string_view& line : lines) {
        const std::size_t end = text.find("\r\n");
        line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return lines;
}

} // namespace

const Language& English()
{
    static const Language english{
        .Tag = "en",
        .Declarations = FillDeclarationTable(),
        .AnswerHeader = AnswerHeader.substr(1),
        .ReferenceSentence = ReferenceSentence,
        .Welcome = Lines(window::Welcome),
        .ConsultCaption = window::ConsultCaption,
        .ClearCaption = window::ClearCaption,
        .VelmarchCaption = window::VelmarchCaption,
        .ConsultName = window::ConsultName,
        .ClearName = window::ClearName,
        .VelmarchName = window::VelmarchName,
        .QuestionName = window::QuestionName,
        .AnswerName = window::AnswerName,
        .ConsultDescription = window::ConsultDescription,
        .ClearDescription = window::ClearDescription,
        .VelmarchDescription = window::VelmarchDescription,
        .QuestionDescription = window::QuestionDescription,
        .AnswerDescription = window::AnswerDescription,
        .NoDisplay = window::NoDisplay,
    };
    return english;
}

std::span<const Language> Languages()
{
    static const std::vector<Language> languages = [] {
        std::vector<Language> all{ English() };
        all.insert(all.end(), Translations().begin(), Translations().end());
        return all;
    }();
    return languages;
}

const Language& LanguageFor(std::string_view tag)
{
    const std::span<const Language> all = Languages();
    const auto found = std::find_if(
        all.begin(), all.end(), [tag](const Language& language) { return language.Tag == tag; });
    return found != all.end() ? *found : English();
}

std::string WelcomeText(const Language& language)
{
    std::string text(language.Welcome[0]);
    for (std::size_t i = 1; i < language.Welcome.size(); ++i)
        (text += "\r\n") += language.Welcome[i];
    return text;
}

} // namespace ostrevan
