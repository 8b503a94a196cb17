#include "engine/Answer.h"

#include "engine/testing/ExampleConsultations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;
using namespace examples;

// The numbered list of the entries at three positions, under the header.
std::string Listed(const DeclarationTable& table, const std::size_t (&positions)[3])
{
    return std::string(AnswerHeader) + "\r\n\r\n1) " + std::string(table[positions[0]]) + "\r\n2) "
        + std::string(table[positions[1]]) + "\r\n3) " + std::string(table[positions[2]]);
}

TEST(ComposeAnswer, AnswersEachExample)
{
    const DeclarationTable table = FillDeclarationTable();
    for (const ConsultationCase& c : ConsultationCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.question)));
        const QuestionDigest digest = DigestQuestion(c.question);
        EXPECT_EQ(CoincidenceCode(digest), c.code);
        const QuestionDigest separated = SeparateCoincidences(digest);
        EXPECT_EQ(ReferenceFor(separated), c.reference);
        EXPECT_EQ(ComposeAnswer(table, c.question, false), Listed(table, c.positions));
        EXPECT_EQ(ComposeAnswer(table, c.question, true),
            Listed(table, c.positions) + ReferenceLine(separated));
    }
}

// The whole layout, character for character, once.
TEST(ComposeAnswer, LaysOutSevenLinesForAQuestionOfSpaces)
{
    const DeclarationTable table = FillDeclarationTable();
    const std::string first(table[0]);
    EXPECT_EQ(ComposeAnswer(table, "  ", true),
        " The Declarations of Ostrevan:\r\n\r\n1) " + first + "\r\n2) " + first + "\r\n3) " + first
            + "\r\n\r\nAlso see Velmarch`s DICTIONARY OF PHILOSOPHY, page 1, column 1, starting at "
              "about line 1.");
    EXPECT_EQ(ComposeAnswer(table, "  ", false),
        " The Declarations of Ostrevan:\r\n\r\n1) " + first + "\r\n2) " + first + "\r\n3) "
            + first);
}

struct SeparationCase {
    QuestionDigest digest;
    int code;
    QuestionDigest separated;
};

// Every code, with sums near the top of the range so that each adjustment wraps past 2^31.
// OtherSum never changes.
constexpr SeparationCase SeparationCases[] = {
    { { 9, 8, 7, 6 }, 0, { 9, 8, 7, 6 } },
    { { 9, 8, 7, 7 }, 1, { 9, 8, 7, 7 } },
    { { 9, 8, 8, 7 }, 2, { 9, 8, 7, 7 } },
    // WholeSum is compared with neither RareSum nor OtherSum, nor CommonSum with OtherSum.
    { { 7, 8, 9, 7 }, 0, { 7, 8, 9, 7 } },
    { { 8, 9, 7, 8 }, 0, { 8, 9, 7, 8 } },
    { { 0x7FFFFFFF, 5, 5, 5 }, 3, { 0x7FFFFFFF, 5, 4, 5 } },
    { { 8, 8, 7, 6 }, 4, { 6, 8, 7, 6 } },
    { { 0x7FFFFFF0, 0x7FFFFFF0, 0x20, 0x20 }, 5, { 0x10, 0x7FFFFFF0, 0x20, 0x20 } },
    { { 0x40000001, 0x40000001, 0x40000001, 3 }, 6, { 2, 3, 0x40000001, 3 } },
    { { 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF }, 7,
        { 0x7FFFFFFE, 0x7FFFFFFC, 0x7FFFFFF8, 0x7FFFFFFF } },
    { { 5, 5, 5, 5 }, 7, { 10, 20, 40, 5 } },
};

TEST(SeparateCoincidences, AdjustsEachCodeModuloTwoToTheThirtyOne)
{
    for (const SeparationCase& c : SeparationCases) {
        SCOPED_TRACE(testing::Message()
            << "code " << c.code << " digest " << c.digest.WholeSum << ", " << c.digest.CommonSum
            << ", " << c.digest.RareSum << ", " << c.digest.OtherSum);
        EXPECT_EQ(CoincidenceCode(c.digest), c.code);
        EXPECT_EQ(SeparateCoincidences(c.digest), c.separated);
    }
}

TEST(ReferenceFor, KeepsPageAndLineInRange)
{
    struct ReferenceCase {
        QuestionDigest separated;
        DictionaryReference reference;
    };
    constexpr ReferenceCase Cases[] = {
        { { 0, 0, 0, 0 }, { 1, 1, 1 } },
        { { 2, 1, 2, 0 }, { 1, 2, 1 } },
        { { 1140, 2, 150, 0 }, { 380, 1, 50 } },
        { { 1143, 3, 153, 0 }, { 1, 2, 1 } },
        { { 1142, 0, 152, 0 }, { 380, 1, 50 } },
        // (2^31 - 1) div 3 = 715827882, the largest quotient a sum allows.
        { { 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0 }, { 715827882 % 380, 2, 715827882 % 50 } },
    };
    for (const auto& c : Cases) {
        EXPECT_EQ(ReferenceFor(c.separated), c.reference)
            << c.separated.WholeSum << ", " << c.separated.CommonSum << ", " << c.separated.RareSum;
    }
}

TEST(ComposeAnswer, GivesTheSameAnswerEveryTime)
{
    const DeclarationTable table = FillDeclarationTable();
    const std::string question = "My hero won`t leave the tavern.\r\nWhy?";
    EXPECT_EQ(ComposeAnswer(table, question, true), ComposeAnswer(table, question, true));
    EXPECT_NE(ComposeAnswer(table, question, false), ComposeAnswer(table, question + "!", false));
}

TEST(ComposeAnswer, ReadsPastNulBytes)
{
    const DeclarationTable table = FillDeclarationTable();
    using namespace std::string_literals;
    EXPECT_NE(ComposeAnswer(table, "a\0b"s, true), ComposeAnswer(table, "a"s, true));
    EXPECT_EQ(ComposeAnswer(table, "a\0b"s, true),
        ComposeAnswer(table, QuestionDigest{ 35, 66, 34, 2147483616 }, true));
}

} // namespace
} // namespace ostrevan
