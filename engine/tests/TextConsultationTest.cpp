#include "TextConsultation.h"

#include "ExampleConsultations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

// Text in any pieces, in either encoding, is answered as the whole text's question bytes are.
TEST(TextConsultation, AnswersTextAsItsQuestionBytes)
{
    const DeclarationTable table = FillDeclarationTable();
    for (const examples::TextCase& c : examples::TextCases) {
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
