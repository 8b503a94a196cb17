#pragma once

// The example questions the engine's tests answer, with what each must give: questions as exact
// bytes with the positions and reference their answer shows, and texts in UTF-8 and UTF-16 with
// the question bytes they become. Other checks answer the same examples too (the WebAssembly
// engine is compared with the native one on them), so they live here rather than in one test.

#include "engine/Answer.h"

#include <cstddef>
#include <string_view>

namespace ostrevan::examples {

using namespace std::string_view_literals;

struct ConsultationCase {
    std::string_view question;
    int code;
    std::size_t positions[3];
    DictionaryReference reference;
};

inline constexpr ConsultationCase ConsultationCases[] = {
    { "Hello world"sv, 0, { 96, 74, 55 }, { 148, 1, 18 } },
    { "a"sv, 1, { 33, 66, 0 }, { 11, 1, 1 } },
    // WholeSum and RareSum are never compared, so the first and third entries may be the same.
    { "b"sv, 0, { 34, 0, 34 }, { 11, 1, 11 } },
    // The sums differ by 116, so the first two entries are the same.
    { "E~7"sv, 0, { 38, 38, 0 }, { 51, 1, 1 } },
    { "123"sv, 2, { 54, 0, 54 }, { 18, 1, 18 } },
    { "Ab11"sv, 3, { 101, 34, 19 }, { 33, 1, 45 } },
    { "A!"sv, 4, { 1, 34, 0 }, { 1, 1, 1 } },
    { "aaAAb11"sv, 5, { 2, 84, 34 }, { 78, 1, 11 } },
    { "Ab\r\n("sv, 6, { 68, 91, 34 }, { 22, 2, 11 } },
    { ""sv, 7, { 0, 0, 0 }, { 1, 1, 1 } },
    { "   "sv, 7, { 0, 0, 0 }, { 1, 1, 1 } },
    { "\r\n"sv, 2, { 83, 0, 83 }, { 209, 1, 19 } },
};

// The same text in both encodings, and the question bytes it becomes.
struct TextCase {
    std::string_view utf8;
    std::u16string_view utf16;
    std::string_view bytes;
};

inline constexpr TextCase TextCases[] = {
    { "Hello world"sv, u"Hello world"sv, "Hello world"sv },
    { "line one\nline two"sv, u"line one\r\nline two"sv, "line one\r\nline two"sv },
    { "caf\xC3\xA9 \xE2\x82\xAC"sv, u"caf\u00E9 \u20AC"sv, "caf\xE9 \x80"sv },
    { "\xF0\x9F\x99\x82!"sv, u"\U0001F642!"sv, "?!"sv },
    { ""sv, u""sv, ""sv },
};

} // namespace ostrevan::examples
