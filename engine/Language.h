#pragma once

// The words Ostrevan speaks in one language: the 116 declarations, position by position, the
// answer's header and reference sentence, and what the windows say. English is the original and
// is always there; the other languages are compiled from the translators' catalogues. Every text
// is UTF-8, holds no line break and no space at either end: the answer and the welcome add those.

#include "engine/DeclarationTable.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ostrevan {

struct Language {
    // The tag LanguageChoice gives for it: "en", "pt-BR", "zh-TW".
    std::string_view Tag{};
    bool RightToLeft = false;

    // Entry n translates English entry n, so a question draws the same positions in every language.
    DeclarationTable Declarations{};
    std::string_view AnswerHeader{};
    // With %1$d for the page, %2$d for the column and %3$d for the line, in any order.
    std::string_view ReferenceSentence{};

    // The welcome in Answer when a window opens, line by line.
    std::array<std::string_view, 3> Welcome{};
    // Captions with "&" before the accelerator, or ending in "(&C)" where the word lacks the key's
    // letter; and the controls' names for screen readers, without either.
    std::string_view ConsultCaption{};
    std::string_view ClearCaption{};
    std::string_view VelmarchCaption{};
    std::string_view ConsultName{};
    std::string_view ClearName{};
    std::string_view VelmarchName{};
    std::string_view QuestionName{};
    std::string_view AnswerName{};
    // What each control is for, as a screen reader says it after the name.
    std::string_view ConsultDescription{};
    std::string_view ClearDescription{};
    std::string_view VelmarchDescription{};
    std::string_view QuestionDescription{};
    std::string_view AnswerDescription{};
    // What a window that finds no display says, after "ostrevan: ", before it ends.
    std::string_view NoDisplay{};
};

// The description's English, byte for byte: the answer any front end gives with no preference.
const Language& English();

// English first, then every translated language, in the order LanguageChoice lists them.
std::span<const Language> Languages();

// The language with this tag, as ChooseLanguage gives it; English for any other tag.
const Language& LanguageFor(std::string_view tag);

// The welcome's lines joined by CR LF, as the window's fields hold line breaks.
std::string WelcomeText(const Language& language);

} // namespace ostrevan
