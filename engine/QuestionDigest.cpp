#include "QuestionDigest.h"

#include <array>

namespace ostrevan {

namespace {

constexpr std::uint32_t SumMask = 0x7FFF'FFFF;

constexpr bool IsCommonLetter(unsigned char folded)
{
    return std::string_view("ADEHILNORSTU").find(static_cast<char>(folded)) != std::string_view::npos;
}

constexpr bool IsLetter(unsigned char folded) { return folded >= 'A' && folded <= 'Z'; }

constexpr unsigned char Fold(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

// What one byte adds: the same amount to WholeSum, and its own amount to exactly one of the other
// three sums. Amounts below zero (control characters) are stored as their 32-bit wrap-around.
struct ByteShare {
    std::uint32_t whole;
    std::uint32_t common;
    std::uint32_t rare;
    std::uint32_t other;
};

constexpr std::array<ByteShare, 256> ByteShares = [] {
    std::array<ByteShare, 256> shares {};
    for (unsigned c = 0; c < 256; ++c) {
        const unsigned char folded = Fold(static_cast<unsigned char>(c));
        const std::uint32_t amount = std::uint32_t { folded } - 32u;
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

} // namespace

void QuestionDigester::Feed(std::string_view chunk)
{
    QuestionDigest sums = running_;
    for (const char ch : chunk) {
        const ByteShare& share = ByteShares[static_cast<unsigned char>(ch)];
        sums.WholeSum += share.whole;
        sums.CommonSum += share.common;
        sums.RareSum += share.rare;
        sums.OtherSum += share.other;
    }
    running_ = sums;
}

QuestionDigest QuestionDigester::Digest() const
{
    return { running_.WholeSum & SumMask, running_.CommonSum & SumMask,
        running_.RareSum & SumMask, running_.OtherSum & SumMask };
}

QuestionDigest DigestQuestion(std::string_view question)
{
    QuestionDigester digester;
    digester.Feed(question);
    return digester.Digest();
}

QuestionDigest DigestQuestionByCharacter(std::string_view question)
{
    QuestionDigest sums;
    const auto add = [](std::uint32_t& sum, unsigned amount) { sum = (sum + amount) & SumMask; };
    for (const char ch : question) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned char u = Fold(c);
        add(sums.WholeSum, u - 32u);
        if (IsCommonLetter(u))
            add(sums.CommonSum, c - 31u);
        else if (IsLetter(u))
            add(sums.RareSum, u - 32u);
        else
            add(sums.OtherSum, u - 32u);
    }
    return sums;
}

} // namespace ostrevan
