#include "engine/DigestKernels.h"

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define OSTREVAN_HAS_WIDE 1
// The wide kernel and everything it calls are compiled for AVX2, and only they: the rest of the
// program runs on any x86-64 processor.
#define OSTREVAN_WIDE __attribute__((target("avx2")))
#endif

namespace ostrevan::digest_kernels {

namespace {

// How the kernels add up a block, lane for lane alike, each sum being linear in the bytes.
// _mm_sad_epu8 adds the distances between eight pairs of bytes into a 64-bit lane (against zero,
// simply the eight bytes), and cannot take a byte below zero: so WholeSum and OtherSum add bytes
// counted from 0 rather than from 32, and the 32 per byte is taken off once at the end; a letter
// adds 32 to OtherSum, which that leaves at nothing. Lanes of 64 bits cannot overflow, and only
// their low 32 bits are read, since the running sums are kept modulo 2^32.
//
// Clearing bit 5 upper-cases a letter, and only letters land in 'A'..'Z' that way: 'q' (0x71)
// becomes 'Q' (0x51), while '{' (0x7B) becomes '[' (0x5B) and 0xE1 becomes 0xC1. Setting bit 0
// pairs D with E, H with I, N with O and R with S, T with U, so one test per pair; R to U are also
// consecutive, which one range test covers. A and L stand alone. Common letters are 'A' (65) and
// up, so c - 31 is at least 34; rare ones are 'B' (66) and up once folded, so w - 32 is at least
// 34: neither wraps below zero as a byte. Each byte adds |nonLetters - letterBit5| to OtherSum:
// a letter 32 and anything else itself, so "a1" adds 32 + 49, and the 32 per byte taken off at the
// end leaves 0 + 17.
//
// A range test adds 0x80 - lo, which moves lo..hi to the bottom of the signed bytes, where one
// signed comparison picks it out: for 'R'..'U' (0x52..0x55), 'R' lands on -128 and 'U' on -125,
// while every byte outside the range lands on -124 or above.

#if defined(__SSE2__)

// Adds the taken bytes' sums, the 32 per byte taken off where it was left on.
void AddTotals(QuestionDigest& sums, std::size_t taken, std::uint32_t whole, std::uint32_t common,
    std::uint32_t rare, std::uint32_t other)
{
    const auto shift = static_cast<std::uint32_t>(taken) * 32u;
    sums.WholeSum += whole - shift;
    sums.CommonSum += common;
    sums.RareSum += rare;
    sums.OtherSum += other - shift;
}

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

std::uint64_t Total(__m128i lanes)
{
    alignas(16) std::array<std::uint64_t, 2> halves{};
    _mm_store_si128(reinterpret_cast<__m128i*>(halves.data()), lanes);
    return halves[0] + halves[1];
}

#endif

#if defined(OSTREVAN_HAS_WIDE)

template <unsigned char Lo, unsigned char Hi> OSTREVAN_WIDE __m256i InRangeWide(__m256i x)
{
    static_assert(Lo <= Hi);
    const __m256i moved = _mm256_add_epi8(x, _mm256_set1_epi8(static_cast<char>(0x80 - Lo)));
    return _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(-128 + (Hi - Lo + 1))), moved);
}

OSTREVAN_WIDE __m256i EqualToWide(__m256i x, unsigned char value)
{
    return _mm256_cmpeq_epi8(x, _mm256_set1_epi8(static_cast<char>(value)));
}

OSTREVAN_WIDE std::uint64_t TotalWide(__m256i lanes)
{
    alignas(32) std::array<std::uint64_t, 4> quarters{};
    _mm256_store_si256(reinterpret_cast<__m256i*>(quarters.data()), lanes);
    return quarters[0] + quarters[1] + quarters[2] + quarters[3];
}

#endif

} // namespace

#if defined(__SSE2__)

std::size_t AddNarrow(const unsigned char* bytes, std::size_t size, QuestionDigest& sums, Stop stop,
    std::size_t& lineFeeds)
{
    const std::size_t blocks = size / 16;
    const __m128i zero = _mm_setzero_si128();
    __m128i whole = zero;
    __m128i common = zero;
    __m128i rare = zero;
    __m128i other = zero;
    // Each byte lane counts LFs, for at most 255 blocks before they are added up.
    __m128i feeds = zero;
    unsigned counted = 0;
    std::size_t block = 0;
    for (; block < blocks; ++block) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * block));
        if (stop == Stop::WhereTheRunEnds) {
            if ((_mm_movemask_epi8(c) | _mm_movemask_epi8(EqualTo(c, '\r'))) != 0)
                break;
            feeds = _mm_sub_epi8(feeds, EqualTo(c, '\n'));
            if (++counted == 255) {
                lineFeeds += static_cast<std::size_t>(Total(_mm_sad_epu8(feeds, zero)));
                feeds = zero;
                counted = 0;
            }
        }
        const __m128i w = _mm_and_si128(c, _mm_set1_epi8(static_cast<char>(0xDF)));
        const __m128i letter = InRange<'A', 'Z'>(w);
        const __m128i v = _mm_or_si128(w, _mm_set1_epi8(1));
        const __m128i commonLetter = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(EqualTo(v, 'E'), EqualTo(v, 'I')), EqualTo(v, 'O')),
            _mm_or_si128(_mm_or_si128(EqualTo(w, 'A'), EqualTo(w, 'L')), InRange<'R', 'U'>(w)));
        const __m128i rareLetter = _mm_andnot_si128(commonLetter, letter);
        const __m128i letterBit5 = _mm_and_si128(letter, _mm_set1_epi8(0x20));
        const __m128i folded = _mm_andnot_si128(letterBit5, c);
        const __m128i nonLetters = _mm_andnot_si128(letter, c);
        const __m128i commonShare = _mm_and_si128(_mm_sub_epi8(c, _mm_set1_epi8(31)), commonLetter);
        const __m128i rareShare = _mm_and_si128(_mm_sub_epi8(w, _mm_set1_epi8(32)), rareLetter);
        whole = _mm_add_epi64(whole, _mm_sad_epu8(folded, zero));
        common = _mm_add_epi64(common, _mm_sad_epu8(commonShare, zero));
        rare = _mm_add_epi64(rare, _mm_sad_epu8(rareShare, zero));
        other = _mm_add_epi64(other, _mm_sad_epu8(nonLetters, letterBit5));
    }
    lineFeeds += static_cast<std::size_t>(Total(_mm_sad_epu8(feeds, zero)));
    const std::size_t taken = block * 16;
    AddTotals(sums, taken, static_cast<std::uint32_t>(Total(whole)),
        static_cast<std::uint32_t>(Total(common)), static_cast<std::uint32_t>(Total(rare)),
        static_cast<std::uint32_t>(Total(other)));
    return taken;
}

#else

std::size_t AddNarrow(const unsigned char*, std::size_t, QuestionDigest&, Stop, std::size_t&)
{
    return 0;
}

#endif

#if defined(OSTREVAN_HAS_WIDE)

// The narrow kernel's steps, on thirty-two bytes at a time.
OSTREVAN_WIDE std::size_t AddWide(const unsigned char* bytes, std::size_t size,
    QuestionDigest& sums, Stop stop, std::size_t& lineFeeds)
{
    const std::size_t blocks = size / 32;
    const __m256i zero = _mm256_setzero_si256();
    __m256i whole = zero;
    __m256i common = zero;
    __m256i rare = zero;
    __m256i other = zero;
    __m256i feeds = zero;
    unsigned counted = 0;
    std::size_t block = 0;
    for (; block < blocks; ++block) {
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32 * block));
        if (stop == Stop::WhereTheRunEnds) {
            if ((_mm256_movemask_epi8(c) | _mm256_movemask_epi8(EqualToWide(c, '\r'))) != 0)
                break;
            feeds = _mm256_sub_epi8(feeds, EqualToWide(c, '\n'));
            if (++counted == 255) {
                lineFeeds += static_cast<std::size_t>(TotalWide(_mm256_sad_epu8(feeds, zero)));
                feeds = zero;
                counted = 0;
            }
        }
        const __m256i w = _mm256_and_si256(c, _mm256_set1_epi8(static_cast<char>(0xDF)));
        const __m256i letter = InRangeWide<'A', 'Z'>(w);
        const __m256i v = _mm256_or_si256(w, _mm256_set1_epi8(1));
        const __m256i commonLetter = _mm256_or_si256(
            _mm256_or_si256(
                _mm256_or_si256(EqualToWide(v, 'E'), EqualToWide(v, 'I')), EqualToWide(v, 'O')),
            _mm256_or_si256(_mm256_or_si256(EqualToWide(w, 'A'), EqualToWide(w, 'L')),
                InRangeWide<'R', 'U'>(w)));
        const __m256i rareLetter = _mm256_andnot_si256(commonLetter, letter);
        const __m256i letterBit5 = _mm256_and_si256(letter, _mm256_set1_epi8(0x20));
        const __m256i folded = _mm256_andnot_si256(letterBit5, c);
        const __m256i nonLetters = _mm256_andnot_si256(letter, c);
        const __m256i commonShare
            = _mm256_and_si256(_mm256_sub_epi8(c, _mm256_set1_epi8(31)), commonLetter);
        const __m256i rareShare
            = _mm256_and_si256(_mm256_sub_epi8(w, _mm256_set1_epi8(32)), rareLetter);
        whole = _mm256_add_epi64(whole, _mm256_sad_epu8(folded, zero));
        common = _mm256_add_epi64(common, _mm256_sad_epu8(commonShare, zero));
        rare = _mm256_add_epi64(rare, _mm256_sad_epu8(rareShare, zero));
        other = _mm256_add_epi64(other, _mm256_sad_epu8(nonLetters, letterBit5));
    }
    lineFeeds += static_cast<std::size_t>(TotalWide(_mm256_sad_epu8(feeds, zero)));
    const std::size_t taken = block * 32;
    AddTotals(sums, taken, static_cast<std::uint32_t>(TotalWide(whole)),
        static_cast<std::uint32_t>(TotalWide(common)), static_cast<std::uint32_t>(TotalWide(rare)),
        static_cast<std::uint32_t>(TotalWide(other)));
    return taken;
}

bool Wide()
{
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}

#else

std::size_t AddWide(const unsigned char*, std::size_t, QuestionDigest&, Stop, std::size_t&)
{
    return 0;
}

bool Wide()
{
    return false;
}

#endif

} // namespace ostrevan::digest_kernels
