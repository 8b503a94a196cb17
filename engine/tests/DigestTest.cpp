#include "QuestionDigest.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

struct DigestCase {
    std::string_view question;
    QuestionDigest digest;
};

constexpr DigestCase DigestCases[] = {
    { ""sv, { 0, 0, 0, 0 } },
    { "     "sv, { 0, 0, 0, 0 } },
    { "A"sv, { 33, 34, 0, 0 } },
    { "a"sv, { 33, 66, 0, 0 } },
    { "E"sv, { 37, 38, 0, 0 } },
    { "e"sv, { 37, 70, 0, 0 } },
    { "b"sv, { 34, 0, 34, 0 } },
    { "B"sv, { 34, 0, 34, 0 } },
    { "Hello world"sv, { 444, 654, 55, 0 } },
    { "123"sv, { 54, 0, 0, 54 } },
    { "\r\n"sv, { 2147483607, 0, 0, 2147483607 } },
    { "\t"sv, { 2147483625, 0, 0, 2147483625 } },
    { "line one\r\nline two"sv, { 579, 994, 55, 2147483607 } },
    { "E~7"sv, { 154, 38, 0, 117 } },
    { "Ab11"sv, { 101, 34, 34, 34 } },
    { "A!"sv, { 34, 34, 0, 1 } },
    { "aaAAb11"sv, { 200, 200, 34, 34 } },
    { "Ab\r\n("sv, { 34, 34, 34, 2147483615 } },
    // Accented letters and everything from 128 up are neither folded nor letters.
    { "\xE9"sv, { 201, 0, 0, 201 } },
    { "\xDF"sv, { 191, 0, 0, 191 } },
    { "\xC9\xFF"sv, { 169 + 223, 0, 0, 169 + 223 } },
    // Characters around the letters: @ [ ` { are not letters, and only a to z fold.
    { "@[`{"sv, { 32 + 59 + 64 + 91, 0, 0, 32 + 59 + 64 + 91 } },
    // NUL is a character like any other: it subtracts 32, and nothing stops at it.
    { "\0"sv, { 2147483616, 0, 0, 2147483616 } },
    { "a\0b"sv, { 35, 66, 34, 2147483616 } },
};

TEST(DigestQuestion, GivesTheSumsOfEachExample)
{
    for (const DigestCase& c : DigestCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.question)));
        EXPECT_EQ(DigestQuestion(c.question), c.digest);
        EXPECT_EQ(DigestQuestionByCharacter(c.question), c.digest);
    }
}

TEST(DigestQuestion, IgnoresSpacesWherever)
{
    EXPECT_EQ(DigestQuestion("  Hello   world "), DigestQuestion("Helloworld"));
    EXPECT_EQ(DigestQuestion("Hello world"), DigestQuestion("Helloworld"));
}

// Every character lands in WholeSum and in exactly one of the other three, so the other three
// always add up to WholeSum once CommonSum's extra (1, or 33 for lower case) is taken off.
TEST(DigestQuestion, SplitsEveryByteIntoExactlyOneSum)
{
    for (unsigned c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const QuestionDigest d = DigestQuestion(std::string_view(&ch, 1));
        const int nonzero = (d.CommonSum != 0) + (d.RareSum != 0) + (d.OtherSum != 0);
        EXPECT_LE(nonzero, 1) << "byte " << c;
        EXPECT_EQ(d, DigestQuestionByCharacter(std::string_view(&ch, 1))) << "byte " << c;
    }
}

// A long question wraps every sum many times over; the streaming digest, in pieces of any size,
// must agree with the character-by-character definition.
TEST(QuestionDigester, AgreesWithTheDefinitionInAnyPieces)
{
    std::mt19937 random(20261215);
    std::string text(200'000, '\0');
    for (char& ch : text)
        ch = static_cast<char>(random() & 0xFF);
    const QuestionDigest expected = DigestQuestionByCharacter(text);
    EXPECT_EQ(DigestQuestion(text), expected);

    for (const std::size_t piece : { 1u, 7u, 64u, 4093u }) {
        QuestionDigester digester;
        for (std::size_t at = 0; at < text.size(); at += piece)
            digester.Feed(std::string_view(text).substr(at, piece));
        EXPECT_EQ(digester.Digest(), expected) << "pieces of " << piece;
    }
}

TEST(QuestionDigester, WrapsBelowTwoToTheThirtyOne)
{
    // 100 million line feeds take WholeSum 2.2 billion below zero: it wraps, never goes negative.
    QuestionDigester digester;
    const std::string block(1'000'000, '\n');
    for (int i = 0; i < 100; ++i)
        digester.Feed(block);
    const std::uint32_t expected = static_cast<std::uint32_t>(-2'200'000'000LL & 0x7FFFFFFF);
    EXPECT_EQ(digester.Digest(), (QuestionDigest { expected, 0, 0, expected }));
}

} // namespace
} // namespace ostrevan
