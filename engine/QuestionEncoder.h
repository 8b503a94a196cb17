#pragma once

// The question bytes of a whole text: each letter of a script other than Latin romanized
// (Romanization), the rest in the code page CodePageChoice picks for what is left, line breaks as
// CR LF, and '?' for each character that code page lacks and each ill-formed sequence.
// TextConsultation reaches the same digest without keeping the text; this is the plain form the
// tests, the fuzzers and anyone who wants to see the bytes use.

#include "engine/CodePage.h"
#include "engine/Romanization.h"

#include <string>
#include <string_view>

namespace ostrevan {

CodePage CodePageOfUtf8(
    std::string_view text, const Romanization& romanization = Romanization::BuiltIn());
CodePage CodePageOfUtf16(
    std::u16string_view text, const Romanization& romanization = Romanization::BuiltIn());

std::string QuestionFromUtf8(
    std::string_view text, const Romanization& romanization = Romanization::BuiltIn());
std::string QuestionFromUtf16(
    std::u16string_view text, const Romanization& romanization = Romanization::BuiltIn());

} // namespace ostrevan
