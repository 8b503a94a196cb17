#include "engine/QuestionDigest.h"

#include "engine/DigestKernels.h"

#include <array>
#include <cstddef>

namespace ostrevan {

namespace {

constexpr bool IsCommonLetter(unsigned char folded)
{
    return std::string_view("ADEHILNORSTU").find(static_cast<char>(folded))
        != std::string_view::npos;
}

constexpr bool IsLetter(unsigned char folded)
{
    return folded >= 'A' && folded <= 'Z';
}

constexpr unsigned char Fold(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

// What one byte adds: the same amount to WholeSum, and its own amount to exactly one of the other
// three sums. Amounts below zero (control characters) are stored as their 32-bit wrap-around.
struct ByteShare {
    std::uint32_t whole;
    std::uint32_t common;
    std::uint32_t rare;
    std::uint32_t other;
};

constexpr std::array<ByteShare, 256> ByteShares = [] {
    std::array<ByteShare, 256> shares{};
    for (unsigned c = 0; c < 256; ++c) {
        const unsigned char folded = Fold(static_cast<unsigned char>(c));
        const std::uint32_t amount = std::uint32_t{ folded } - 32u;
        ByteShare& share = shares[c];
        share.whole = amount;
        if (IsCommonLetter(folded))
            share.common = c - 31u; // as typed, so 'E' adds 38 and 'e' adds 70
        else if (IsLetter(folded))
            share.rare = amount;
        else
            share.other = amount;
    }
    return shares;
}();

void AddByteShares(const unsigned char* bytes, std::size_t size, QuestionDigest& sums)
{
    for (std::size_t i = 0; i < size; ++i) {
        const ByteShare& share = ByteShares[bytes[i]];
        sums.WholeSum += share.whole;
        sums.CommonSum += share.common;
        sums.RareSum += share.rare;
        sums.OtherSum += share.other;
    }
}

// Whole blocks through the widest kernel the processor has, then the narrow one; the rest is left
// to the byte loop.
std::size_t AddBlocks(const unsigned char* bytes, std::size_t size, QuestionDigest& sums,
    digest_kernels::Stop stop, std::size_t& lineFeeds)
{
    std::size_t taken
        = digest_kernels::Wide() ? digest_kernels::AddWide(bytes, size, sums, stop, lineFeeds) : 0;
    taken += digest_kernels::AddNarrow(bytes + taken, size - taken, sums, stop, lineFeeds);
    return taken;
}

} // namespace

void QuestionDigester::Feed(std::string_view chunk)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(chunk.data());
    std::size_t lineFeeds = 0;
    const std::size_t taken
        = AddBlocks(bytes, chunk.size(), Running, digest_kernels::Stop::AtTheEnd, lineFeeds);
    AddByteShares(bytes + taken, chunk.size() - taken, Running);
}

std::size_t QuestionDigester::FeedAsciiRun(std::string_view text, std::size_t& lineFeeds)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t blocks
        = AddBlocks(bytes, text.size(), Running, digest_kernels::Stop::WhereTheRunEnds, lineFeeds);
    std::size_t run = blocks;
    for (; run < text.size() && bytes[run] < 0x80 && bytes[run] != '\r'; ++run)
        lineFeeds += bytes[run] == '\n' ? 1 : 0;
    AddByteShares(bytes + blocks, run - blocks, Running);
    return run;
}

void QuestionDigester::Add(unsigned char byte, std::uint32_t times)
{
    const ByteShare& share = ByteShares[byte];
    Running.WholeSum += share.whole * times;
    Running.CommonSum += share.common * times;
    Running.RareSum += share.rare * times;
    Running.OtherSum += share.other * times;
}

void QuestionDigester::Remove(std::string_view chunk)
{
    // Adding a byte 2^32 - 1 times takes it away once, modulo 2^32.
    for (const char c : chunk)
        Add(static_cast<unsigned char>(c), ~std::uint32_t{ 0 });
}

QuestionDigest QuestionDigester::Digest() const
{
    return { Running.WholeSum & SumMask, Running.CommonSum & SumMask, Running.RareSum & SumMask,
        Running.OtherSum & SumMask };
}

QuestionDigest DigestQuestion(std::string_view question)
{
    QuestionDigester digester;
    digester.Feed(question);
    return digester.Digest();
}

} // namespace ostrevan
