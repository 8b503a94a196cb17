#pragma once

// The question bytes of a whole text: the text in the code page CodePageChoice picks for it, line
// breaks as CR LF, and '?' for each character that code page lacks and each ill-formed sequence.
// A double-byte character is two bytes, each digested as a character of its own. TextConsultation
// reaches the same digest without keeping the text; this is the plain form the tests, the fuzzers
// and anyone who wants to see the bytes use.

#include "engine/CodePage.h"

#include <string>
#include <string_view>

namespace ostrevan {

CodePage CodePageOfUtf8(std::string_view text, const CodePages& codePages = CodePages::BuiltIn());
CodePage CodePageOfUtf16(
    std::u16string_view text, const CodePages& codePages = CodePages::BuiltIn());

std::string QuestionFromUtf8(
    std::string_view text, const CodePages& codePages = CodePages::BuiltIn());
std::string QuestionFromUtf16(
    std::u16string_view text, const CodePages& codePages = CodePages::BuiltIn());

} // namespace ostrevan
