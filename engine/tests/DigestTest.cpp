#include "engine/DigestKernels.h"
#include "engine/QuestionDigest.h"
#include "engine/testing/DigestByCharacter.h"
#include "engine/testing/TestTexts.h"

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
        SCOPED_TRACE(::testing::PrintToString(std::string(c.question)));
        EXPECT_EQ(DigestQuestion(c.question), c.digest);
        EXPECT_EQ(testing::DigestByCharacter(c.question), c.digest);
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
// in every remainder, and in pieces that end inside blocks; the definition character by character
// is the judge.
enum class Split {
    Whole, // the text in one piece
    EveryOffsetAndLength, // every stretch of up to 300 bytes starting at offsets 0 to 63
    FixedPieces, // pieces of 1, 7, 64 and 4093 bytes
    RandomPieces, // pieces of random sizes up to 40, 1000 and 70,000 bytes
};

struct AgreementCase {
    std::string name;
    std::string text;
    Split split;
};

std::string Prose(std::size_t size)
{
    std::string text;
    while (text.size() < size)
        text += "The Declarations of Ostrevan:  a Letter, never SENT!\r\n\tWho is lying? ";
    text.resize(size);
    return text;
}

std::vector<AgreementCase> AgreementCases()
{
    using testing::AroundTheLetters;
    using testing::EveryByteValue;
    using testing::RandomBytes;
    std::vector<AgreementCase> cases = {
        { "every byte value in order", EveryByteValue(1024, 1), Split::EveryOffsetAndLength },
        // 167 is odd, so each run of 256 bytes holds every value once, in a scrambled order.
        { "every byte value scrambled", EveryByteValue(1024, 167), Split::EveryOffsetAndLength },
        { "random bytes", RandomBytes(1024, 4), Split::EveryOffsetAndLength },
        { "around the letters", AroundTheLetters(1024, 5), Split::EveryOffsetAndLength },
        { "prose", Prose(1024), Split::EveryOffsetAndLength },
        // Long enough to wrap every sum many times over.
        { "random bytes", RandomBytes(200'000, 20261215), Split::FixedPieces },
        { "random bytes", RandomBytes(3'000'017, 6), Split::RandomPieces },
        { "around the letters", AroundTheLetters(1'000'003, 7), Split::RandomPieces },
        { "every byte value scrambled", EveryByteValue(1 << 20, 167), Split::RandomPieces },
    };
    // A run of one byte value puts that value in every position of every block at once; a run of
    // 0xFF makes each block add the most it can.
    for (unsigned c = 0; c < 256; ++c) {
        for (const std::size_t length : { 1u, 15u, 16u, 17u, 31u, 32u, 33u, 64u, 255u, 4111u }) {
            // cppcheck-suppress useStlAlgorithm ; two nested ranges read best as two loops
            cases.push_back({ "byte " + std::to_string(c) + " times " + std::to_string(length),
                std::string(length, static_cast<char>(c)), Split::Whole });
        }
    }
    return cases;
}

QuestionDigest DigestInPieces(std::string_view text, const std::vector<std::size_t>& pieces)
{
    QuestionDigester digester;
    std::size_t at = 0;
    for (std::size_t i = 0; at < text.size(); ++i) {
        const std::size_t piece = pieces[i % pieces.size()];
        digester.Feed(text.substr(at, piece));
        at += piece;
    }
    return digester.Digest();
}

TEST(QuestionDigester, AgreesWithTheDefinition)
{
    std::mt19937 random(8);
    for (const AgreementCase& c : AgreementCases()) {
        const std::string_view text = c.text;
        switch (c.split) {
        case Split::Whole:
            ASSERT_EQ(DigestQuestion(text), testing::DigestByCharacter(text)) << c.name;
            break;
        case Split::EveryOffsetAndLength:
            for (std::size_t offset = 0; offset < 64; ++offset) {
                const std::size_t longest = std::min<std::size_t>(300, text.size() - offset);
                for (std::size_t length = 0; length <= longest; ++length) {
                    const std::string_view question = text.substr(offset, length);
                    ASSERT_EQ(DigestQuestion(question), testing::DigestByCharacter(question))
                        << c.name << ", offset " << offset << ", length " << length;
                }
            }
            break;
        case Split::FixedPieces:
        case Split::RandomPieces: {
            const QuestionDigest expected = testing::DigestByCharacter(text);
            EXPECT_EQ(DigestQuestion(text), expected) << c.name;
            const bool fixed = c.split == Split::FixedPieces;
            for (const std::size_t size : fixed ? std::vector<std::size_t>{ 1, 7, 64, 4093 }
                                                : std::vector<std::size_t>{ 40, 1000, 70'000 }) {
                std::vector<std::size_t> pieces{ size };
                if (!fixed) {
                    pieces.resize(4096);
                    std::generate(pieces.begin(), pieces.end(),
                        [&random, size] { return random() % (size + 1); });
                }
                EXPECT_EQ(DigestInPieces(text, pieces), expected)
                    << c.name << (fixed ? ", pieces of " : ", pieces up to ") << size;
            }
            break;
        }
        }
    }
}

// Each kernel the digester may use, the narrow one and, where the processor has it, the wide one,
// against the definition a character at a time, on texts of every length up to a few blocks: over
// the whole text, and within a run, where it must stop before the first block that holds a byte
// above ASCII or a CR, and count the LFs of the blocks it took.
TEST(DigestKernels, AgreeWithTheDefinition)
{
    using Kernel = std::size_t (*)(
        const unsigned char*, std::size_t, QuestionDigest&, digest_kernels::Stop, std::size_t&);
    std::vector<std::pair<const char*, Kernel>> kernels
        = { { "narrow", digest_kernels::AddNarrow } };
    if (digest_kernels::Wide())
        kernels.emplace_back("wide", digest_kernels::AddWide);
    std::mt19937 random(34);
    for (const auto& [name, kernel] : kernels) {
        for (std::size_t length = 0; length < 200; ++length) {
            std::string text(length, '\0');
            std::generate(text.begin(), text.end(), [&random] {
                return static_cast<char>(random() % 4 == 0 ? random() % 256 : 0x20 + random() % 95);
            });
            const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
            QuestionDigest sums;
            std::size_t lineFeeds = 0;
            const std::size_t taken
                = kernel(bytes, text.size(), sums, digest_kernels::Stop::AtTheEnd, lineFeeds);
            EXPECT_EQ(taken % 16, 0u) << name;
            EXPECT_GT(taken + 32, text.size()) << name << ": every whole block";
            const auto masked = [](QuestionDigest d) {
                return QuestionDigest{ d.WholeSum & SumMask, d.CommonSum & SumMask,
                    d.RareSum & SumMask, d.OtherSum & SumMask };
            };
            EXPECT_EQ(masked(sums), testing::DigestByCharacter(text.substr(0, taken)))
                << name << ", " << length << " bytes";

            // Within a run: ASCII with LFs, cut by a byte above ASCII or a CR somewhere.
            std::string run(length, 'x');
            std::generate(run.begin(), run.end(), [&random] {
                return static_cast<char>(random() % 8 == 0 ? '\n' : 0x20 + random() % 95);
            });
            const std::size_t end = length == 0 ? 0 : random() % (length + 1);
            if (end < length)
                run[end] = random() % 2 == 0 ? '\r' : static_cast<char>(0x80 + random() % 128);
            QuestionDigest runSums;
            lineFeeds = 0;
            const std::size_t runTaken = kernel(reinterpret_cast<const unsigned char*>(run.data()),
                run.size(), runSums, digest_kernels::Stop::WhereTheRunEnds, lineFeeds);
            EXPECT_LE(runTaken, end) << name;
            EXPECT_GT(runTaken + 32, std::min(end - end % 16, length)) << name;
            EXPECT_EQ(masked(runSums), testing::DigestByCharacter(run.substr(0, runTaken)))
                << name << ", a run of " << end << " in " << length << " bytes";
            EXPECT_EQ(lineFeeds,
                static_cast<std::size_t>(
                    std::count(run.begin(), run.begin() + static_cast<long>(runTaken), '\n')))
                << name;
        }
    }
}

// A run of ASCII, as the consultation reads text: the digester takes it up to the first byte above
// ASCII or CR, counting its LFs.
TEST(QuestionDigester, TakesARunOfAsciiUpToWhereItEnds)
{
    for (const std::size_t length : { 0, 1, 15, 16, 17, 31, 32, 33, 100, 1000, 70'000 }) {
        for (const char stop : { '\r', '\x80', '\xE9', '\0' }) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i)
                text += i % 9 == 8 ? '\n' : static_cast<char>('a' + i % 26);
            const std::string run = text;
            text += stop;
            text += "after";
            QuestionDigester digester;
            std::size_t lineFeeds = 0;
            const std::size_t taken = digester.FeedAsciiRun(text, lineFeeds);
            const std::size_t expected = stop == '\0' ? text.size() : length;
            EXPECT_EQ(taken, expected) << length;
            EXPECT_EQ(digester.Digest(), testing::DigestByCharacter(text.substr(0, expected)));
            EXPECT_EQ(
                lineFeeds, static_cast<std::size_t>(std::count(run.begin(), run.end(), '\n')));
        }
    }
}

} // namespace
} // namespace ostrevan
