#pragma once

// The example questions the engine's tests answer, with what each must give: questions as exact
// bytes with the positions and reference their answer shows, and texts in UTF-8 and UTF-16 in
// every script with the code page chosen for what is left once they are romanized and the
// question bytes they become. The bytes were written from sources of their own, not from the
// engine's tables: each letter of another script as ICU 72's "Any-Latin; Latin-ASCII" romanizes it
// alone, by ICU's own Script property, and the rest in Python's codecs. Other checks answer the
// same examples too (the WebAssembly engine is compared with the native one on them, and the
// windows answer them typed), so they live here rather than in one test.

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

// The same text in both encodings, the question bytes it becomes, and the code page of what is
// left of it to one.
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
    // Every other script is romanized, each character alone, and digested as ASCII letters.
    { "\xD0\x9C\xD0\xBE\xD0\xB9 \xD0\xB3\xD0\xB5\xD1\x80\xD0\xBE\xD0\xB9 \xD0\xBD\xD0\xB5 \xD1\x85\xD0\xBE\xD1\x87\xD0\xB5\xD1\x82 \xD1\x83\xD1\x85\xD0\xBE\xD0\xB4\xD0\xB8\xD1\x82\xD1\x8C \xD0\xB8\xD0\xB7 \xD1\x82\xD0\xB0\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBD\xD1\x8B"sv, u"\u041C\u043E\u0439 \u0433\u0435\u0440\u043E\u0439 \u043D\u0435 \u0445\u043E\u0447\u0435\u0442 \u0443\u0445\u043E\u0434\u0438\u0442\u044C \u0438\u0437 \u0442\u0430\u0432\u0435\u0440\u043D\u044B"sv, "Moj geroj ne hocet uhodit? iz taverny"sv },
    { "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"sv, u"\u041C\u043E\u0441\u043A\u0432\u0430"sv, "Moskva"sv },
    { "\xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90 \xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"sv, u"\u041C\u041E\u0421\u041A\u0412\u0410 \u043C\u043E\u0441\u043A\u0432\u0430"sv, "MOSKVA moskva"sv },
    { "\xD0\xA7\xD0\xB5\xD1\x85\xD0\xBE\xD0\xB2"sv, u"\u0427\u0435\u0445\u043E\u0432"sv, "Cehov"sv },
    { "\xD0\x9C\xD0\xBE\xD1\x8F \xD0\xB3\xD0\xB5\xD1\x80\xD0\xBE\xD1\x97\xD0\xBD\xD1\x8F \xD0\xBD\xD0\xB5 \xD0\xB7\xD0\xBD\xD0\xB0\xD1\x94, \xD0\xBA\xD1\x83\xD0\xB4\xD0\xB8 \xD0\xB9\xD1\x82\xD0\xB8"sv, u"\u041C\u043E\u044F \u0433\u0435\u0440\u043E\u0457\u043D\u044F \u043D\u0435 \u0437\u043D\u0430\u0454, \u043A\u0443\u0434\u0438 \u0439\u0442\u0438"sv, "Moa geroina ne znae, kudi jti"sv },
    { "\xD0\x93\xD0\xB4\xD0\xB5 \xD1\x84\xD0\xB8\xD0\xBD\xD0\xB0\xD0\xBB"sv, u"\u0413\u0434\u0435 \u0444\u0438\u043D\u0430\u043B"sv, "Gde final"sv },
    { "\xCE\x9F \xCE\xAE\xCF\x81\xCF\x89\xCE\xB1\xCF\x82 \xCE\xBC\xCE\xBF\xCF\x85"sv, u"\u039F \u03AE\u03C1\u03C9\u03B1\u03C2 \u03BC\u03BF\u03C5"sv, "O eroas moy"sv },
    { "\xD7\x94\xD7\x92\xD7\x99\xD7\x91\xD7\x95\xD7\xA8 \xD7\xA9\xD7\x9C\xD7\x99"sv, u"\u05D4\u05D2\u05D9\u05D1\u05D5\u05E8 \u05E9\u05DC\u05D9"sv, "hgybwr sly"sv },
    { "\xD8\xA8\xD8\xB7\xD9\x84\xD9\x8A \xD9\x84\xD8\xA7 \xD9\x8A\xD8\xB1\xD9\x8A\xD8\xAF \xD8\xA3\xD9\x86 \xD9\x8A\xD8\xBA\xD8\xA7\xD8\xAF\xD8\xB1"sv, u"\u0628\u0637\u0644\u064A \u0644\u0627 \u064A\u0631\u064A\u062F \u0623\u0646 \u064A\u063A\u0627\u062F\u0631"sv, "btly la yryd an yghadr"sv },
    { "\xE0\xB8\x95\xE0\xB8\xB1\xE0\xB8\xA7\xE0\xB8\xA5\xE0\xB8\xB0\xE0\xB8\x84\xE0\xB8\xA3\xE0\xB8\x82\xE0\xB8\xAD\xE0\xB8\x87\xE0\xB8\x89\xE0\xB8\xB1\xE0\xB8\x99"sv, u"\u0E15\u0E31\u0E27\u0E25\u0E30\u0E04\u0E23\u0E02\u0E2D\u0E07\u0E09\u0E31\u0E19"sv, "tawlakhrkhxngchan"sv },
    { "\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x88"sv, u"\u0E44\u0E21\u0E48"sv, "im?"sv },
    { "\xE7\xA7\x81\xE3\x81\xAE\xE7\x89\xA9\xE8\xAA\x9E"sv, u"\u79C1\u306E\u7269\u8A9E"sv, "sinowuyu"sv },
    { "\xE4\xB8\xBB\xE4\xBA\xBA\xE5\x85\xAC\xE3\x81\x8C\xE9\x80\x83\xE3\x81\x92\xE3\x82\x8B\xE7\x90\x86\xE7\x94\xB1\xE3\x81\x8C\xE8\xA6\x8B\xE3\x81\xA4\xE3\x81\x8B\xE3\x82\x89\xE3\x81\xAA\xE3\x81\x84\xE3\x80\x82"sv, u"\u4E3B\u4EBA\u516C\u304C\u9003\u3052\u308B\u7406\u7531\u304C\u898B\u3064\u304B\u3089\u306A\u3044\u3002"sv, "zhurengonggataogeruliyougajiantsukaranai?"sv },
    { "\xEF\xBD\xB6\xEF\xBE\x80\xEF\xBD\xB6\xEF\xBE\x85\xE3\x81\xAE\xE8\xA9\xB1"sv, u"\uFF76\uFF80\uFF76\uFF85\u306E\u8A71"sv, "katakananohua"sv },
    { "\xE3\x81\x8B\xE3\x82\x99 \xE3\x81\x8C"sv, u"\u304B\u3099 \u304C"sv, "ka? ga"sv },
    { "\xE4\xBA\xBA\xE3\x80\x85"sv, u"\u4EBA\u3005"sv, "ren?"sv },
    { "\xE6\x88\x91\xE7\x9A\x84\xE4\xB8\xBB\xE8\xA7\x92\xE4\xB8\x8D\xE6\x83\xB3\xE7\xA6\xBB\xE5\xBC\x80\xE5\xAE\xB6"sv, u"\u6211\u7684\u4E3B\u89D2\u4E0D\u60F3\u79BB\u5F00\u5BB6"sv, "wodezhujiaobuxianglikaijia"sv },
    { "\xE5\xB1\xB1\xE7\x94\xB0"sv, u"\u5C71\u7530"sv, "shantian"sv },
    { "\xE7\x95\x91 \xE8\xBE\xBC\xE5\xB1\xB1"sv, u"\u7551 \u8FBC\u5C71"sv, "tian yushan"sv },
    { "\xE6\x88\x91\xE7\x9A\x84\xE6\x95\x85\xE4\xBA\x8B\xE6\x9B\xB8"sv, u"\u6211\u7684\u6545\u4E8B\u66F8"sv, "wodegushishu"sv },
    { "\xE8\x87\xBA\xE7\x81\xA3"sv, u"\u81FA\u7063"sv, "taiwan"sv },
    { "\xEB\x82\x98\xEC\x9D\x98 \xEC\xA3\xBC\xEC\x9D\xB8\xEA\xB3\xB5\xEC\x9D\x80 \xEC\xA7\x91\xEC\x9D\x84 \xEB\x96\xA0\xEB\x82\x98\xEA\xB3\xA0 \xEC\x8B\xB6\xEC\xA7\x80 \xEC\x95\x8A\xEB\x8B\xA4"sv, u"\uB098\uC758 \uC8FC\uC778\uACF5\uC740 \uC9D1\uC744 \uB5A0\uB098\uACE0 \uC2F6\uC9C0 \uC54A\uB2E4"sv, "naui juingongeun jibeul tteonago sipji anhda"sv },
    { "\xE9\x9F\x93\xE5\x9C\x8B \xEC\x82\xAC\xEB\x9E\x8C"sv, u"\u97D3\u570B \uC0AC\uB78C"sv, "hanguo salam"sv },
    { "\xE0\xA4\xAE\xE0\xA5\x87\xE0\xA4\xB0\xE0\xA4\xBE \xE0\xA4\xA8\xE0\xA4\xBE\xE0\xA4\xAF\xE0\xA4\x95 \xE0\xA4\x98\xE0\xA4\xB0 \xE0\xA4\xA8\xE0\xA4\xB9\xE0\xA5\x80\xE0\xA4\x82 \xE0\xA4\x9B\xE0\xA5\x8B\xE0\xA4\xA1\xE0\xA4\xBC\xE0\xA4\xA8\xE0\xA4\xBE \xE0\xA4\x9A\xE0\xA4\xBE\xE0\xA4\xB9\xE0\xA4\xA4\xE0\xA4\xBE"sv, u"\u092E\u0947\u0930\u093E \u0928\u093E\u092F\u0915 \u0918\u0930 \u0928\u0939\u0940\u0902 \u091B\u094B\u0921\u093C\u0928\u093E \u091A\u093E\u0939\u0924\u093E"sv, "maeraa naayaka ghara nahaim chaoda?naa caahataa"sv },
    { "\xE0\xA6\x86\xE0\xA6\xAE\xE0\xA6\xBE\xE0\xA6\xB0 \xE0\xA6\xA8\xE0\xA6\xBE\xE0\xA6\xAF\xE0\xA6\xBC\xE0\xA6\x95"sv, u"\u0986\u09AE\u09BE\u09B0 \u09A8\u09BE\u09AF\u09BC\u0995"sv, "amaara naaya?ka"sv },
    { "\xE0\xAE\x8E\xE0\xAE\xA9\xE0\xAF\x8D \xE0\xAE\x95\xE0\xAE\xA4\xE0\xAE\xBE\xE0\xAE\xA8\xE0\xAE\xBE\xE0\xAE\xAF\xE0\xAE\x95\xE0\xAE\xA9\xE0\xAF\x8D"sv, u"\u0B8E\u0BA9\u0BCD \u0B95\u0BA4\u0BBE\u0BA8\u0BBE\u0BAF\u0B95\u0BA9\u0BCD"sv, "ena? kataanaayakana?"sv },
    { "\xD4\xBB\xD5\xB4 \xD5\xB0\xD5\xA5\xD6\x80\xD5\xB8\xD5\xBD\xD5\xA8"sv, u"\u053B\u0574 \u0570\u0565\u0580\u0578\u057D\u0568"sv, "Im heros?"sv },
    { "\xE1\x83\xA9\xE1\x83\x94\xE1\x83\x9B\xE1\x83\x98 \xE1\x83\x92\xE1\x83\x9B\xE1\x83\x98\xE1\x83\xA0\xE1\x83\x98"sv, u"\u10E9\u10D4\u10DB\u10D8 \u10D2\u10DB\u10D8\u10E0\u10D8"sv, "chemi gmiri"sv },
    { "\xE1\x9E\x9C\xE1\x9E\xB8\xE1\x9E\x9A\xE1\x9E\x94\xE1\x9E\xBB\xE1\x9E\x9A\xE1\x9E\x9F"sv, u"\u179C\u17B8\u179A\u1794\u17BB\u179A\u179F"sv, "???????"sv },
    { "\xF0\xA0\x80\x80 \xF0\xA0\xAE\xB7\xE9\x87\x8E\xE5\xAE\xB6"sv, u"\U00020000 \U00020BB7\u91CE\u5BB6"sv, "he ?yejia"sv },
    { "\xEF\xBC\xB0\xEF\xBC\xA3\xE3\x81\x8C\xE5\xA3\x8A\xE3\x82\x8C\xE3\x81\x9F\xEF\xBC\x81"sv, u"\uFF30\uFF23\u304C\u58CA\u308C\u305F\uFF01"sv, "PCgahuaireta!"sv },
    { "\xD0\x9C\xD0\xBE\xD0\xB9\n\xD0\xB3\xD0\xB5\xD1\x80\xD0\xBE\xD0\xB9"sv, u"\u041C\u043E\u0439\r\n\u0433\u0435\u0440\u043E\u0439"sv, "Moj\r\ngeroj"sv },
    // What is left goes to the code page: Windows-1252, or one of Latin letters outside it.
    { "caf\xC3\xA9 \xD0\x9C\xD0\xBE\xD0\xB9"sv, u"caf\u00E9 \u041C\u043E\u0439"sv, "caf\xE9 Moj"sv },
    { "\xD0\x9C\xD0\xBE\xD0\xB9 \xC5\x82"sv, u"\u041C\u043E\u0439 \u0142"sv, "Moj \xB3"sv, CodePage::CentralEuropean },
    { "\xF0\x9F\x98\x80 \xE2\x86\x92 ok \xF0\x9D\x90\x80"sv, u"\U0001F600 \u2192 ok \U0001D400"sv, "? ? ok ?"sv },
};
// clang-format on

} // namespace ostrevan::examples
