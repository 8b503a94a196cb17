#include "engine/QuestionDigest.h"

#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)

// The sixteen bytes of x that lie in lo..hi. Adding 0x80 - lo moves that range to the bottom of the
// signed bytes, so one signed comparison picks it out: for 'R'..'U' (0x52..0x55), 'R' lands on -128
// and 'U' on -125, while every byte outside the range lands on -124 or above.
template <unsigned char Lo, unsigned char Hi> __m128i InRange(__m128i x)
{
    static_assert(Lo <= Hi);
    const __m128i moved = _mm_add_epi8(x, _mm_set1_epi8(static_cast<char>(0x80 - Lo)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-128 + (Hi - Lo + 1))));
}

__m128i EqualTo(__m128i x, unsigned char value)
{
    return _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(value)));
}

// Each sum is linear in the bytes, so sixteen bytes at a time can add up what each byte would add.
// _mm_sad_epu8 adds the distances between eight pairs of bytes into a 64-bit lane (against zero,
// simply the eight bytes), and cannot take a byte below zero: so WholeSum and OtherSum add bytes
// counted from 0 rather than from 32, and the 32 per byte is taken off once at the end; a letter
// adds 32 to OtherSum, which that leaves at nothing. Lanes of 64 bits cannot overflow, and only
// their low 32 bits are read, since the running sums are kept modulo 2^32.
// Returns how many bytes it took: whole blocks of sixteen; the rest is left to the byte loop.
std::size_t AddVectorShares(const unsigned char* bytes, std::size_t size, QuestionDigest& sums)
{
    const std::size_t vectors = size / 16;
    const __m128i zero = _mm_setzero_si128();
    __m128i whole = zero;
    __m128i common = zero;
    __m128i rare = zero;
    __m128i other = zero;
    for (std::size_t i = 0; i < vectors; ++i) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        // Clearing bit 5 upper-cases a letter, and only letters land in 'A'..'Z' that way: 'q'
        // (0x71) becomes 'Q' (0x51), while '{' (0x7B) becomes '[' (0x5B) and 0xE1 becomes 0xC1.
        const __m128i w = _mm_and_si128(c, _mm_set1_epi8(static_cast<char>(0xDF)));
        const __m128i letter = InRange<'A', 'Z'>(w);
        // Setting bit 0 pairs D with E, H with I, N with O and R with S, T with U, so one test per
        // pair; R to U are also consecutive, which one range test covers. A and L stand alone.
        const __m128i v = _mm_or_si128(w, _mm_set1_epi8(1));
        const __m128i commonLetter = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(EqualTo(v, 'E'), EqualTo(v, 'I')), EqualTo(v, 'O')),
            _mm_or_si128(_mm_or_si128(EqualTo(w, 'A'), EqualTo(w, 'L')), InRange<'R', 'U'>(w)));
        const __m128i rareLetter = _mm_andnot_si128(commonLetter, letter);
        const __m128i letterBit5 = _mm_and_si128(letter, _mm_set1_epi8(0x20));
        const __m128i folded = _mm_andnot_si128(letterBit5, c);
        const __m128i nonLetters = _mm_andnot_si128(letter, c);
        // Common letters are 'A' (65) and up, so c - 31 is at least 34; rare ones are 'B' (66) and
        // up once folded, so w - 32 is at least 34. Neither wraps below zero as a byte.
        const __m128i commonShare = _mm_and_si128(_mm_sub_epi8(c, _mm_set1_epi8(31)), commonLetter);
        const __m128i rareShare = _mm_and_si128(_mm_sub_epi8(w, _mm_set1_epi8(32)), rareLetter);
        whole = _mm_add_epi64(whole, _mm_sad_epu8(folded, zero));
        common = _mm_add_epi64(common, _mm_sad_epu8(commonShare, zero));
        rare = _mm_add_epi64(rare, _mm_sad_epu8(rareShare, zero));
        // Each byte adds |nonLetters - letterBit5|: a letter 32 and anything else itself, so "a1"
        // adds 32 + 49, and the 32 per byte taken off at the end leaves 0 + 17.
        other = _mm_add_epi64(other, _mm_sad_epu8(nonLetters, letterBit5));
    }
    const auto total = [](__m128i lanes) {
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(lanes))
            + static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(lanes, 8)));
    };
    const std::size_t taken = vectors * 16;
    const auto shift = static_cast<std::uint32_t>(taken) * 32u;
    sums.WholeSum += total(whole) - shift;
    sums.CommonSum += total(common);
    sums.RareSum += total(rare);
    sums.OtherSum += total(other) - shift;
    return taken;
}

#else

std::size_t AddVectorShares(const unsigned char*, std::size_t, QuestionDigest&)
{
    return 0;
}

#endif

} // namespace

void QuestionDigester::Feed(std::string_view chunk)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(chunk.data());
    const std::size_t taken = AddVectorShares(bytes, chunk.size(), Running);
    AddByteShares(bytes + taken, chunk.size() - taken, Running);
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
