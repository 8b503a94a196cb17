#include "QuestionDigest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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
    std::generate(
        text.begin(), text.end(), [&random] { return static_cast<char>(random() & 0xFF); });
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
    const auto expected = static_cast<std::uint32_t>(-2'200'000'000LL & 0x7FFFFFFF);
    EXPECT_EQ(digester.Digest(), (QuestionDigest{ expected, 0, 0, expected }));
}

// The fast path works on whole blocks of bytes and finishes with the bytes that do not fill one, so
// every byte value has to come out right in every position of a block, after every start offset,
// and in every remainder; the definition character by character is the judge.
struct FastPathCase {
    const char* name;
    std::string text;
};

std::string EveryByteValue(std::size_t size, unsigned step)
{
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(i * step);
    return text;
}

std::string RandomBytes(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::string text(size, '\0');
    std::generate(
        text.begin(), text.end(), [&random] { return static_cast<char>(random() & 0xFF); });
    return text;
}

// Bytes just around the letters, where a wrong comparison would show: '@' '[' '`' '{', every
// letter, and the same with bit 7 set (0xC0 to 0xFB, which must stay apart from the letters).
std::string AroundTheLetters(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::string text(size, '\0');
    std::generate(text.begin(), text.end(),
        [&random] { return static_cast<char>(0x40 + (random() % 0x3C) + (random() % 2) * 0x80); });
    return text;
}

std::string Prose(std::size_t size)
{
    std::string text;
    while (text.size() < size)
        text += "The Declarations of Ostrevan:  a Letter, never SENT!\r\n\tWho is lying? ";
    text.resize(size);
    return text;
}

std::vector<FastPathCase> FastPathCases()
{
    return {
        { "every byte value in order", EveryByteValue(1024, 1) },
        // 167 is odd, so each run of 256 bytes holds every value once, in a scrambled order.
        { "every byte value scrambled", EveryByteValue(1024, 167) },
        { "random bytes", RandomBytes(1024, 4) },
        { "around the letters", AroundTheLetters(1024, 5) },
        { "prose", Prose(1024) },
    };
}

TEST(QuestionDigester, AgreesWithTheDefinitionAtEveryOffsetAndLength)
{
    for (const FastPathCase& c : FastPathCases()) {
        const std::string_view text = c.text;
        for (std::size_t offset = 0; offset < 64; ++offset) {
            const std::size_t longest = std::min<std::size_t>(300, text.size() - offset);
            for (std::size_t length = 0; length <= longest; ++length) {
                const std::string_view question = text.substr(offset, length);
                ASSERT_EQ(DigestQuestion(question), DigestQuestionByCharacter(question))
                    << c.name << ", offset " << offset << ", length " << length;
            }
        }
    }
}

// A run of one byte value puts that value in every position of every block at once; a run of 0xFF
// makes each block add the most it can.
TEST(QuestionDigester, AgreesWithTheDefinitionOnRunsOfEveryByteValue)
{
    for (unsigned c = 0; c < 256; ++c) {
        for (const std::size_t length : { 1u, 15u, 16u, 17u, 31u, 32u, 33u, 64u, 255u, 4111u }) {
            const std::string question(length, static_cast<char>(c));
            ASSERT_EQ(DigestQuestion(question), DigestQuestionByCharacter(question))
                << "byte " << c << " times " << length;
        }
    }
}

// Pieces of random sizes, so that blocks start at every offset and pieces end inside blocks, over
// texts of a few megabytes.
TEST(QuestionDigester, AgreesWithTheDefinitionOverLongTextsInRandomPieces)
{
    const std::vector<FastPathCase> cases = {
        { "random bytes", RandomBytes(3'000'017, 6) },
        { "around the letters", AroundTheLetters(1'000'003, 7) },
        { "every byte value scrambled", EveryByteValue(1 << 20, 167) },
    };
    std::mt19937 random(8);
    for (const FastPathCase& c : cases) {
        const QuestionDigest expected = DigestQuestionByCharacter(c.text);
        EXPECT_EQ(DigestQuestion(c.text), expected) << c.name;
        for (const std::size_t largest : { 40u, 1000u, 70'000u }) {
            QuestionDigester digester;
            for (std::size_t at = 0; at < c.text.size();) {
                const std::size_t piece = random() % (largest + 1);
                digester.Feed(std::string_view(c.text).substr(at, piece));
                at += piece;
            }
            EXPECT_EQ(digester.Digest(), expected) << c.name << ", pieces up to " << largest;
        }
    }
}

} // namespace
} // namespace ostrevan
