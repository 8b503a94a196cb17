#include "engine/QuestionEncoder.h"

#include "engine/testing/ExampleConsultations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

TEST(CodePageByte, MapsWindows1252AndNothingElse)
{
    struct ByteCase {
        char32_t character;
        unsigned char byte;
    };
    constexpr ByteCase Cases[] = {
        { U'A', 'A' },
        { U'\0', 0 },
        { U'\x7F', 0x7F },
        { U'\u00A0', 0xA0 },
        { U'\u00E9', 0xE9 },
        { U'\u00FF', 0xFF },
        { U'\u20AC', 0x80 },
        { U'\u201A', 0x82 },
        { U'\u2122', 0x99 },
        { U'\u0178', 0x9F },
        { U'\u0081', 0x81 },
        { U'\u009D', 0x9D },
        // Not in the code page: C1 controls whose bytes hold other characters, Latin Extended,
        // Greek, the replacement character, an emoji, and the largest code point.
        { U'\u0080', '?' },
        { U'\u0085', '?' },
        { U'\u0100', '?' },
        { U'\u03A9', '?' },
        { U'\uFFFD', '?' },
        { U'\U0001F600', '?' },
        { U'\U0010FFFF', '?' },
    };
    for (const auto& c : Cases) {
        EXPECT_EQ(static_cast<unsigned char>(CodePageByte(c.character)), c.byte)
            << "U+" << std::hex << static_cast<unsigned>(c.character);
    }
}

struct Utf8Case {
    std::string_view text;
    std::string_view question;
};

constexpr Utf8Case Utf8Cases[] = {
    { "Hello"sv, "Hello"sv },
    { "caf\xC3\xA9 \xE2\x82\xAC"sv, "caf\xE9 \x80"sv },
    { "a\xC2\xA0"
      "b"sv,
        "a\xA0"
        "b"sv },
    { "\xF0\x9F\x98\x80!"sv, "?!"sv },
    { "\xE2\x86\x92"sv, "?"sv },
    { "a\0b"sv, "a\0b"sv },
    // Line breaks of every kind become CR LF.
    { "a\nb"sv, "a\r\nb"sv },
    { "a\r\nb"sv, "a\r\nb"sv },
    { "a\rb"sv, "a\r\nb"sv },
    { "a\r\r\nb"sv, "a\r\n\r\nb"sv },
    { "\n\r"sv, "\r\n\r\n"sv },
    { "\r"sv, "\r\n"sv },
    { "a\xE2\x80\xA8"
      "b\xE2\x80\xA9"sv,
        "a\r\nb\r\n"sv },
    // Malformed UTF-8: one '?' for each maximal ill-formed subsequence.
    { "\x80"
      "A"sv,
        "?A"sv },
    { "\xE2\x82"
      "A"sv,
        "?A"sv },
    { "\xE2\x82"sv, "?"sv },
    { "\xF0\x9F\x98"sv, "?"sv },
    { "\xC0\xAF"sv, "??"sv },
    { "\xE0\x80\xAF"sv, "???"sv },
    { "\xED\xA0\x80"sv, "???"sv },
    { "\xF4\x90\x80\x80"sv, "????"sv },
    { "\xF5\xFF\xFE"sv, "???"sv },
    { "\xC3"
      "\r\n"sv,
        "?\r\n"sv },
};

TEST(QuestionFromUtf8, TurnsTextIntoQuestionBytes)
{
    for (const Utf8Case& c : Utf8Cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(QuestionFromUtf8(c.text), c.question);
    }
}

TEST(QuestionFromUtf16, CountsASurrogatePairAsOneCharacter)
{
    struct Utf16Case {
        std::u16string_view text;
        std::string_view question;
    };
    constexpr Utf16Case Cases[] = {
        { u"caf\u00E9\u00A0\u20AC"sv, "caf\xE9\xA0\x80"sv },
        { u"a\U0001F600b"sv, "a?b"sv },
        { u"\xD83D"
          "a"sv,
            "?a"sv },
        { u"\xDE00"
          "a"sv,
            "?a"sv },
        { u"a\xD83D"sv, "a?"sv },
        { u"\xD83D\xD83D\xDE00"sv, "??"sv },
        // A paragraph separator is how a document ends each line.
        { u"one\u2029two\u2029"sv, "one\r\ntwo\r\n"sv },
        { u"\r\n\n"sv, "\r\n\r\n"sv },
    };
    for (const auto& c : Cases)
        EXPECT_EQ(QuestionFromUtf16(c.text), c.question);
}

// Questions in every script, each letter of a script other than Latin romanized and the rest in
// the code page that what is left calls for, with the bytes sources of their own give (ICU and
// Python's codecs).
TEST(QuestionFromUtf8, WritesEveryScriptAsTheRuleSays)
{
    for (const examples::TextCase& c : examples::TextCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
        EXPECT_EQ(CodePageOfUtf8(c.utf8), c.codePage);
        EXPECT_EQ(CodePageOfUtf16(c.utf16), c.codePage);
        EXPECT_EQ(QuestionFromUtf8(c.utf8), c.bytes);
        EXPECT_EQ(QuestionFromUtf16(c.utf16), c.bytes);
    }
}

} // namespace
} // namespace ostrevan
