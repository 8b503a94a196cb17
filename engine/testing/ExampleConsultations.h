#pragma once

// The example questions the engine's tests answer, with what each must give: questions as exact
// bytes with the positions and reference their answer shows, and texts in UTF-8 and UTF-16 with
// the code page chosen for them and the question bytes they become (for texts beyond
// Windows-1252, the bytes Python's codecs give in that code page). Other checks answer the same
// examples too (the WebAssembly engine is compared with the native one on them), so they live here
// rather than in one test.

#include "engine/Answer.h"
#include "engine/CodePage.h"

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

// The same text in both encodings, the question bytes it becomes, and in which code page.
struct TextCase {
    std::string_view utf8;
    std::u16string_view utf16;
    std::string_view bytes;
    CodePage codePage = CodePage::WesternEuropean;
};

// clang-format off
inline constexpr TextCase TextCases[] = {
    { "Hello world"sv, u"Hello world"sv, "Hello world"sv },
    { "line one\nline two"sv, u"line one\r\nline two"sv, "line one\r\nline two"sv },
    { "caf\xC3\xA9 \xE2\x82\xAC"sv, u"caf\u00E9 \u20AC"sv, "caf\xE9 \x80"sv },
    { "\xF0\x9F\x99\x82!"sv, u"\U0001F642!"sv, "?!"sv },
    { ""sv, u""sv, ""sv },
    { "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84"sv, u"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144"sv, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"sv, CodePage::CentralEuropean },
    { "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88"sv, u"P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148"sv, "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2"sv, CodePage::CentralEuropean },
    { "A\xC4\x9F" "a\xC3\xA7 ve \xC5\x9Fiir"sv, u"A\u011Fa\u00E7 ve \u015Fiir"sv, "A\xF0" "a\xE7 ve \xFEiir"sv, CodePage::Turkish },
    { "\xC4\x84\xC5\xBEuolas \xC4\x97jo \xC4\xAF mi\xC5\xA1k\xC4\x85"sv, u"\u0104\u017Euolas \u0117jo \u012F mi\u0161k\u0105"sv, "\xC0\xFEuolas \xEBjo \xE1 mi\xF0k\xE0"sv, CodePage::Baltic },
    { "\xC4\x90\xC6\xB0\xE1\xBB\x9Dng xa \xC6\xA1i"sv, u"\u0110\u01B0\u1EDDng xa \u01A1i"sv, "\xD0\xFD?ng xa \xF5i"sv, CodePage::Vietnamese },
    { "\xD0\x9C\xD0\xBE\xD0\xB9 \xD0\xB3\xD0\xB5\xD1\x80\xD0\xBE\xD0\xB9"sv, u"\u041C\u043E\u0439 \u0433\u0435\u0440\u043E\u0439"sv, "\xCC\xEE\xE9 \xE3\xE5\xF0\xEE\xE9"sv, CodePage::Cyrillic },
    { "\xD0\x93\xD0\xB4\xD0\xB5 \xD1\x84\xD0\xB8\xD0\xBD\xD0\xB0\xD0\xBB"sv, u"\u0413\u0434\u0435 \u0444\u0438\u043D\u0430\u043B"sv, "\xC3\xE4\xE5 \xF4\xE8\xED\xE0\xEB"sv, CodePage::Cyrillic },
    { "\xCE\x9F \xCE\xAE\xCF\x81\xCF\x89\xCE\xB1\xCF\x82 \xCE\xBC\xCE\xBF\xCF\x85"sv, u"\u039F \u03AE\u03C1\u03C9\u03B1\u03C2 \u03BC\u03BF\u03C5"sv, "\xCF \xDE\xF1\xF9\xE1\xF2 \xEC\xEF\xF5"sv, CodePage::Greek },
    { "\xD7\x94\xD7\x92\xD7\x99\xD7\x91\xD7\x95\xD7\xA8 \xD7\xA9\xD7\x9C\xD7\x99"sv, u"\u05D4\u05D2\u05D9\u05D1\u05D5\u05E8 \u05E9\u05DC\u05D9"sv, "\xE4\xE2\xE9\xE1\xE5\xF8 \xF9\xEC\xE9"sv, CodePage::Hebrew },
    { "\xD8\xA8\xD8\xB7\xD9\x84\xD9\x8A \xD8\xA7\xD9\x84\xD8\xAD\xD8\xB2\xD9\x8A\xD9\x86"sv, u"\u0628\u0637\u0644\u064A \u0627\u0644\u062D\u0632\u064A\u0646"sv, "\xC8\xD8\xE1\xED \xC7\xE1\xCD\xD2\xED\xE4"sv, CodePage::Arabic },
    { "\xE0\xB8\x95\xE0\xB8\xB1\xE0\xB8\xA7\xE0\xB8\xA5\xE0\xB8\xB0\xE0\xB8\x84\xE0\xB8\xA3\xE0\xB8\x82\xE0\xB8\xAD\xE0\xB8\x87\xE0\xB8\x89\xE0\xB8\xB1\xE0\xB8\x99"sv, u"\u0E15\u0E31\u0E27\u0E25\u0E30\u0E04\u0E23\u0E02\u0E2D\u0E07\u0E09\u0E31\u0E19"sv, "\xB5\xD1\xC7\xC5\xD0\xA4\xC3\xA2\xCD\xA7\xA9\xD1\xB9"sv, CodePage::Thai },
    { "\xE7\xA7\x81\xE3\x81\xAE\xE7\x89\xA9\xE8\xAA\x9E"sv, u"\u79C1\u306E\u7269\u8A9E"sv, "\x8E\x84\x82\xCC\x95\xA8\x8C\xEA"sv, CodePage::Japanese },
    { "\xEF\xBD\xB6\xEF\xBE\x80\xEF\xBD\xB6\xEF\xBE\x85\xE3\x81\xAE\xE8\xA9\xB1"sv, u"\uFF76\uFF80\uFF76\uFF85\u306E\u8A71"sv, "\xB6\xC0\xB6\xC5\x82\xCC\x98" "b"sv, CodePage::Japanese },
    { "\xE6\x88\x91\xE7\x9A\x84\xE6\x95\x85\xE4\xBA\x8B"sv, u"\u6211\u7684\u6545\u4E8B"sv, "\xCE\xD2\xB5\xC4\xB9\xCA\xCA\xC2"sv, CodePage::SimplifiedChinese },
    { "\xE5\xB1\xB1\xE7\x94\xB0"sv, u"\u5C71\u7530"sv, "\xC9\xBD\xCC\xEF"sv, CodePage::SimplifiedChinese },
    { "\xE7\x95\x91 \xE8\xBE\xBC\xE5\xB1\xB1"sv, u"\u7551 \u8FBC\u5C71"sv, "\xAEx \xDEz\xC9\xBD"sv, CodePage::SimplifiedChinese },
    { "\xE6\x88\x91\xE7\x9A\x84\xE6\x95\x85\xE4\xBA\x8B\xE6\x9B\xB8"sv, u"\u6211\u7684\u6545\u4E8B\u66F8"sv, "\xA7\xDA\xAA\xBA\xACG\xA8\xC6\xAE\xD1"sv, CodePage::TraditionalChinese },
    { "\xE8\x87\xBA\xE7\x81\xA3"sv, u"\u81FA\u7063"sv, "\xBBO\xC6W"sv, CodePage::TraditionalChinese },
    { "\xEB\x82\x98\xEC\x9D\x98 \xEC\x9D\xB4\xEC\x95\xBC\xEA\xB8\xB0"sv, u"\uB098\uC758 \uC774\uC57C\uAE30"sv, "\xB3\xAA\xC0\xC7 \xC0\xCC\xBE\xDF\xB1\xE2"sv, CodePage::Korean },
    { "\xE9\x9F\x93\xE5\x9C\x8B \xEC\x82\xAC\xEB\x9E\x8C"sv, u"\u97D3\u570B \uC0AC\uB78C"sv, "\xF9\xDB\xCF\xD0 \xBB\xE7\xB6\xF7"sv, CodePage::Korean },
    { "\xD0\x9C\xD0\xBE\xD0\xB9 \xC5\x82"sv, u"\u041C\u043E\u0439 \u0142"sv, "\xCC\xEE\xE9 ?"sv, CodePage::Cyrillic },
    { "\xF0\x9F\x98\x80 \xE2\x86\x92 ok"sv, u"\U0001F600 \u2192 ok"sv, "? ? ok"sv, CodePage::WesternEuropean },
};
// clang-format on

} // namespace ostrevan::examples
