#include "TextConsultation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

// Text in any pieces, in either encoding, is answered as the whole text's question bytes are.
TEST(TextConsultation, AnswersTextAsItsQuestionBytes)
{
    struct Case {
        std::string_view utf8;
        std::u16string_view utf16;
        std::string_view bytes;
    };
    constexpr Case Cases[] = {
        { "Hello world"sv, u"Hello world"sv, "Hello world"sv },
        { "line one\nline two"sv, u"line one\r\nline two"sv, "line one\r\nline two"sv },
        { "caf\xC3\xA9 \xE2\x82\xAC"sv, u"caf\u00E9 \u20AC"sv, "caf\xE9 \x80"sv },
        { "\xF0\x9F\x99\x82!"sv, u"\U0001F642!"sv, "?!"sv },
        { ""sv, u""sv, ""sv },
    };
    const DeclarationTable table = FillDeclarationTable();
    for (const Case& c : Cases) {
        for (const bool reference : { false, true }) {
            const std::string expected = ComposeAnswer(table, c.bytes, reference);
            EXPECT_EQ(ConsultUtf8(table, c.utf8, reference), expected) << c.bytes;
            EXPECT_EQ(ConsultUtf16(table, c.utf16, reference), expected) << c.bytes;

            // One code unit at a time, which splits every sequence and every CR LF.
            TextConsultation byUnit;
            for (const char16_t unit : c.utf16)
                byUnit.FeedUtf16({ &unit, 1 });
            EXPECT_EQ(ComposeAnswer(table, byUnit.Finish(), reference), expected) << c.bytes;
            TextConsultation byByte;
            for (const char byte : c.utf8)
                byByte.FeedUtf8({ &byte, 1 });
            EXPECT_EQ(ComposeAnswer(table, byByte.Finish(), reference), expected) << c.bytes;
        }
    }
}

// A text longer than the slices it is encoded in, with a character split across their border.
TEST(TextConsultation, AnswersALongTextAsAWhole)
{
    std::string utf8(std::size_t{ 64 } * 1024 - 1, 'a');
    utf8 += "\xC3\xA9\r\n";
    utf8 += std::string(100000, 'z');
    std::string bytes(std::size_t{ 64 } * 1024 - 1, 'a');
    bytes += "\xE9\r\n";
    bytes += std::string(100000, 'z');
    const DeclarationTable table = FillDeclarationTable();
    EXPECT_EQ(ConsultUtf8(table, utf8, true), ComposeAnswer(table, bytes, true));
}

} // namespace
} // namespace ostrevan
