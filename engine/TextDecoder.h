#pragma once

// Reads Unicode text (UTF-8 as a terminal types it, UTF-16 as a window holds it, or as the bytes of
// a file saved as UTF-16) that may arrive in pieces, and tells a sink what it holds: runs of ASCII,
// line breaks, the characters above ASCII, and ill-formed sequences. CR LF, a lone LF, a lone CR
// and the Unicode line and paragraph separators are each one line break, even when a CR ends one
// piece and an LF starts the next.
// What becomes of each is the sink's business: a sink has
//     void Ascii(std::string_view run, std::size_t lineFeeds);
//         // bytes below 0x80 other than CR; each of its `lineFeeds` LFs is a line break
//     void LineBreak();
//     void Character(char32_t c);  // above ASCII, not a line or paragraph separator
//     void Malformed();
//     void Chunk(const DecodedChunk& chunk);  // see DecodedChunk
// and may have, to take a run of ASCII other than CR as it finds where it ends,
//     std::size_t TakeAscii(std::string_view text);  // the run's length; an Ascii() of it
// Most text is long runs of ASCII, which arrive whole, line breaks included. Text in other
// scripts (of two and three bytes a character in UTF-8, ASCII between) is read 64 bytes at a time
// where the processor has SSE2, and arrives as decoded chunks.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ostrevan {

// Sixty-four bytes of UTF-8, and the one or two after them that end its last character, read at
// once: well-formed, holding ASCII, characters of two and three bytes and at least one of those,
// and none of CR (but the CR of a CR LF), the surrogates, and the line and paragraph separators.
// Each character but the CR of a CR LF starts at a set bit of `starts`, and `codes` holds it there;
// an LF is a line break, as in a run of ASCII, and the CR before it is part of that line break.
struct DecodedChunk {
    std::uint64_t starts = 0;
    std::uint64_t spaces = 0; // the starts that are spaces
    std::size_t size = 0; // 64 to 66
    bool endsWithLineFeed = false;
    alignas(16) std::array<char16_t, 64> codes{};
};

class TextDecoder {
public:
    // Malformed UTF-8 is one Malformed() for each maximal ill-formed subsequence, so "\xE2\x82"
    // before "A" gives one, and the stray byte in "\x80A" gives one too.
    template <typename Sink> void FeedUtf8(std::string_view text, Sink& sink);

    // A surrogate pair is one character; an unpaired surrogate is ill-formed.
    template <typename Sink> void FeedUtf16(std::u16string_view text, Sink& sink);

    // UTF-16 as bytes in the given order: each two bytes are one code unit, read as FeedUtf16
    // reads it, even when a piece ends between them.
    template <typename Sink>
    void FeedUtf16Bytes(std::string_view bytes, std::endian order, Sink& sink);

    // Ends the text: a sequence still incomplete is ill-formed, and so is a byte of UTF-16 left
    // without its partner.
    template <typename Sink> void Finish(Sink& sink);

    // Where the first ill-formed sequence began, in bytes of UTF-8 or code units of UTF-16 from the
    // start of the text (a byte of UTF-16 left over at the end is where its unit would have been).
    std::optional<std::uint64_t> FirstMalformed() const { return FirstMalformedAt; }

private:
    template <typename Sink> void Put(char32_t character, Sink& sink);
    template <typename Sink> void PutMalformed(std::uint64_t at, Sink& sink);
    // Reads decoded chunks from the start of `text` while it holds them; returns how many bytes
    // they took, and in `next` where the next chunk may start at the earliest.
    template <typename Sink>
    static std::size_t ReadChunks(
        const unsigned char* text, std::size_t size, Sink& sink, std::size_t& next);

    bool AfterCarriageReturn = false;
    std::uint64_t Offset = 0; // of the next byte or code unit
    std::optional<std::uint64_t> FirstMalformedAt;
    // A UTF-8 sequence in progress: where it began, its character so far, how many continuation
    // bytes are still due, and the range the next one must fall in (narrower after E0, ED, F0, F4).
    std::uint64_t SequenceStart = 0;
    char32_t Partial = 0;
    int PendingBytes = 0;
    unsigned char NextLow = 0x80;
    unsigned char NextHigh = 0xBF;
    // A UTF-16 high surrogate waiting for its partner.
    char16_t HighSurrogate = 0;
    // The first byte of a code unit of UTF-16 read as bytes, waiting for the second.
    std::optional<unsigned char> UnitStart;
};

namespace text_decoding {

inline constexpr char32_t LineSeparator = U'\u2028';
inline constexpr char32_t ParagraphSeparator = U'\u2029';

// How many of the bytes at `text` are ASCII other than CR, and how many LFs are among them.
inline std::size_t AsciiRun(const char* text, std::size_t size, std::size_t& lineFeeds)
{
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    // LFs are counted in each byte lane, for at most 255 blocks before they are added up.
    __m128i feeds = zero;
    __m128i total = zero;
    unsigned blocks = 0;
    for (; at + 16 <= size; at += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        if ((_mm_movemask_epi8(c) | _mm_movemask_epi8(_mm_cmpeq_epi8(c, carriageReturn))) != 0)
            break;
        feeds = _mm_sub_epi8(feeds, _mm_cmpeq_epi8(c, lineFeed));
        if (++blocks == 255) {
            total = _mm_add_epi64(total, _mm_sad_epu8(feeds, zero));
            feeds = zero;
            blocks = 0;
        }
    }
    total = _mm_add_epi64(total, _mm_sad_epu8(feeds, zero));
    alignas(16) std::array<std::uint64_t, 2> halves{};
    _mm_store_si128(reinterpret_cast<__m128i*>(halves.data()), total);
    lineFeeds += static_cast<std::size_t>(halves[0] + halves[1]);
#endif
    // The last bytes, and the block in which the run stops.
    for (; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80 || byte == '\r')
            break;
        lineFeeds += byte == '\n' ? 1 : 0;
    }
    return at;
}

#if defined(__SSE2__)

// The sixteen bytes of x that lie in lo..hi: adding 0x80 - lo moves that range to the bottom of the
// signed bytes, where one signed comparison picks it out.
template <unsigned char Lo, unsigned char Hi> __m128i InRange(__m128i x)
{
    static_assert(Lo <= Hi);
    const __m128i moved = _mm_add_epi8(x, _mm_set1_epi8(static_cast<char>(0x80 - Lo)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-128 + (Hi - Lo + 1))));
}

inline __m128i Equal(__m128i x, unsigned char value)
{
    return _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(value)));
}

inline std::uint64_t Bits(__m128i x, std::size_t part)
{
    return std::uint64_t{ static_cast<std::uint16_t>(_mm_movemask_epi8(x)) } << (16 * part);
}

// Stores the codes of the sixteen characters that may start at `at` (18 bytes readable): ASCII,
// and where Two and Three allow, two bytes where `lead2` is set and three where `lead3` is. Lanes
// that start no character get nothing of use.
template <bool Two, bool Three>
inline void StoreCodes(const unsigned char* at, __m128i lead2, __m128i lead3, char16_t* codes)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    const __m128i after = Three ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 2)) : v;
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t half = 0; half < 2; ++half) {
        // Each 16-bit lane holds a byte and the next one.
        const __m128i w = half == 0 ? _mm_unpacklo_epi8(v, next) : _mm_unpackhi_epi8(v, next);
        __m128i code = _mm_and_si128(w, _mm_set1_epi16(0x7F));
        const __m128i trail = _mm_and_si128(_mm_srli_epi16(w, 8), _mm_set1_epi16(0x3F));
        if constexpr (Two) {
            const __m128i is
                = half == 0 ? _mm_unpacklo_epi8(lead2, lead2) : _mm_unpackhi_epi8(lead2, lead2);
            const __m128i two
                = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(w, _mm_set1_epi16(0x1F)), 6), trail);
            code = _mm_or_si128(_mm_andnot_si128(is, code), _mm_and_si128(is, two));
        }
        if constexpr (Three) {
            const __m128i is
                = half == 0 ? _mm_unpacklo_epi8(lead3, lead3) : _mm_unpackhi_epi8(lead3, lead3);
            const __m128i third
                = half == 0 ? _mm_unpacklo_epi8(after, zero) : _mm_unpackhi_epi8(after, zero);
            const __m128i three
                = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(w, 12), _mm_slli_epi16(trail, 6)),
                    _mm_and_si128(third, _mm_set1_epi16(0x3F)));
            code = _mm_or_si128(_mm_andnot_si128(is, code), _mm_and_si128(is, three));
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(codes + 8 * half), code);
    }
}

// Reads the 64 bytes at `text` (66 are readable) as a DecodedChunk. When they do not make one,
// returns false with `odd` at or after the first byte that kept them from it (the decoder reads
// that far without chunks; a later `odd` only slows it).
inline bool ReadChunk(const unsigned char* text, DecodedChunk& chunk, std::size_t& odd)
{
    std::uint64_t high = 0;
    std::uint64_t continuation = 0;
    std::uint64_t lead2 = 0;
    std::uint64_t lead3 = 0;
    std::uint64_t spaces = 0;
    __m128i twos[4];
    __m128i threes[4];
    // What is seldom there is gathered in vectors and looked at once: CRs, and the three-byte
    // sequences that are ill-formed or line breaks (E0 must be followed by A0..BF, ED by 80..9F;
    // E2 80 A8 and E2 80 A9 are the line and paragraph separators).
    const __m128i zero = _mm_setzero_si128();
    __m128i carriageReturns = zero;
    __m128i unreadable = zero;
    for (std::size_t part = 0; part < 4; ++part) {
        const unsigned char* at = text + 16 * part;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        high |= Bits(v, part);
        continuation |= Bits(_mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(0xC0))), part);
        twos[part] = InRange<0xC2, 0xDF>(v);
        threes[part] = InRange<0xE0, 0xEF>(v);
        lead2 |= Bits(twos[part], part);
        const std::uint64_t three = Bits(threes[part], part);
        lead3 |= three;
        spaces |= Bits(Equal(v, ' '), part);
        carriageReturns = _mm_or_si128(carriageReturns, Equal(v, '\r'));
        if (three != 0) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 2));
            const __m128i low = InRange<0x80, 0x9F>(next);
            const __m128i separator = _mm_and_si128(
                _mm_and_si128(Equal(v, 0xE2), Equal(next, 0x80)), InRange<0xA8, 0xA9>(after));
            unreadable = _mm_or_si128(unreadable,
                _mm_or_si128(_mm_or_si128(_mm_and_si128(Equal(v, 0xE0), low),
                                 _mm_andnot_si128(low, Equal(v, 0xED))),
                    separator));
        }
    }
    continuation &= high;
    const std::uint64_t leads = lead2 | lead3;
    const std::uint64_t expected = leads << 1 | lead3 << 2;
    // Every continuation byte where a lead calls for one and nowhere else, no byte that is none of
    // these, and the continuation bytes of the last characters after the 64.
    const std::uint64_t odds = (continuation ^ expected) | (high & ~(leads | continuation));
    const bool firstAfter = ((leads >> 63) | (lead3 >> 62)) & 1;
    const bool secondAfter = (lead3 >> 63) != 0;
    const auto isContinuation = [](unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; };
    if (high == 0 || odds != 0 || _mm_movemask_epi8(unreadable) != 0
        || (firstAfter && !isContinuation(text[64]))
        || (secondAfter && !isContinuation(text[65]))) {
        odd = odds != 0 ? static_cast<std::size_t>(std::countr_zero(odds)) : high == 0 ? 0 : 63;
        return false;
    }
    // A CR is read only as the first half of a CR LF, which the LF stands for.
    std::uint64_t carriageReturnsOfCrLf = 0;
    if (_mm_movemask_epi8(carriageReturns) != 0) {
        std::uint64_t lone = 0;
        for (std::size_t part = 0; part < 4; ++part) {
            const unsigned char* at = text + 16 * part;
            const __m128i isCarriageReturn
                = Equal(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), '\r');
            const __m128i lineFeedNext
                = Equal(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1)), '\n');
            carriageReturnsOfCrLf |= Bits(_mm_and_si128(isCarriageReturn, lineFeedNext), part);
            lone |= Bits(_mm_andnot_si128(lineFeedNext, isCarriageReturn), part);
        }
        if (lone != 0) {
            odd = static_cast<std::size_t>(std::countr_zero(lone));
            return false;
        }
    }
    for (std::size_t part = 0; part < 4; ++part) {
        const unsigned char* at = text + 16 * part;
        char16_t* codes = chunk.codes.data() + 16 * part;
        if (lead3 == 0)
            StoreCodes<true, false>(at, twos[part], zero, codes);
        else if (lead2 == 0)
            StoreCodes<false, true>(at, zero, threes[part], codes);
        else
            StoreCodes<true, true>(at, twos[part], threes[part], codes);
    }
    chunk.starts = (~high & ~carriageReturnsOfCrLf) | leads;
    chunk.spaces = spaces;
    chunk.size = 64 + (firstAfter ? 1 : 0) + (secondAfter ? 1 : 0);
    chunk.endsWithLineFeed = chunk.size == 64 && text[63] == '\n';
    return true;
}

#endif

} // namespace text_decoding

template <typename Sink>
std::size_t TextDecoder::ReadChunks([[maybe_unused]] const unsigned char* text, std::size_t size,
    [[maybe_unused]] Sink& sink, std::size_t& next)
{
    std::size_t taken = 0;
#if defined(__SSE2__)
    DecodedChunk chunk;
    while (size - taken >= 66) {
        std::size_t odd = 0;
        if (!text_decoding::ReadChunk(text + taken, chunk, odd)) {
            next = taken + odd + 1;
            return taken;
        }
        sink.Chunk(chunk);
        taken += chunk.size;
    }
#endif
    next = size;
    return taken;
}

template <typename Sink> void TextDecoder::Put(char32_t character, Sink& sink)
{
    const bool carriageReturn = character == U'\r';
    if (character == U'\n' && AfterCarriageReturn) {
        // The second half of a CR LF already told.
    } else if (carriageReturn || character == U'\n' || character == text_decoding::LineSeparator
        || character == text_decoding::ParagraphSeparator) {
        sink.LineBreak();
    } else if (character < 0x80) {
        const char byte = static_cast<char>(character);
        sink.Ascii(std::string_view(&byte, 1), 0);
    } else {
        sink.Character(character);
    }
    AfterCarriageReturn = carriageReturn;
}

template <typename Sink> void TextDecoder::PutMalformed(std::uint64_t at, Sink& sink)
{
    if (!FirstMalformedAt)
        FirstMalformedAt = at;
    AfterCarriageReturn = false;
    sink.Malformed();
}

template <typename Sink> void TextDecoder::FeedUtf8(std::string_view text, Sink& sink)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // Where decoded chunks may be read from: not before a byte that kept one from being read.
    std::size_t chunksFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = bytes[i];
        const std::uint64_t at = Offset + i;
        if (PendingBytes > 0) {
            if (byte >= NextLow && byte <= NextHigh) {
                Partial = (Partial << 6) | (byte & 0x3Fu);
                NextLow = 0x80;
                NextHigh = 0xBF;
                if (--PendingBytes == 0)
                    Put(Partial, sink);
                continue;
            }
            // The sequence broke off; this byte starts afresh.
            PendingBytes = 0;
            PutMalformed(SequenceStart, sink);
        }
        NextLow = 0x80;
        NextHigh = 0xBF;
        SequenceStart = at;
        if (byte < 0x80) {
            // The LF of a CR LF, and a CR, go one at a time; the rest goes in runs.
            std::size_t run = 0;
            if (byte != '\n' || !AfterCarriageReturn) {
                // A sink that digests runs of ASCII as it finds them takes them in one pass.
                if constexpr (requires { sink.TakeAscii(text); }) {
                    run = sink.TakeAscii(text.substr(i));
                } else {
                    std::size_t lineFeeds = 0;
                    run = text_decoding::AsciiRun(text.data() + i, text.size() - i, lineFeeds);
                    if (run > 0)
                        sink.Ascii(text.substr(i, run), lineFeeds);
                }
            }
            if (run == 0) {
                Put(byte, sink);
                continue;
            }
            AfterCarriageReturn = false;
            i += run - 1;
            continue;
        }
        if (i >= chunksFrom) {
            std::size_t next = 0;
            const std::size_t taken = ReadChunks(bytes + i, text.size() - i, sink, next);
            chunksFrom = i + next;
            if (taken > 0) {
                AfterCarriageReturn = false;
                i += taken - 1;
                continue;
            }
        }
        if (byte >= 0xC2 && byte <= 0xDF) {
            Partial = byte & 0x1Fu;
            PendingBytes = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            Partial = byte & 0x0Fu;
            PendingBytes = 2;
            if (byte == 0xE0)
                NextLow = 0xA0; // no overlong forms
            else if (byte == 0xED)
                NextHigh = 0x9F; // no surrogates
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            Partial = byte & 0x07u;
            PendingBytes = 3;
            if (byte == 0xF0)
                NextLow = 0x90;
            else if (byte == 0xF4)
                NextHigh = 0x8F; // nothing above U+10FFFF
        } else {
            // A stray continuation byte, or one that never starts a sequence (C0, C1, F5 to FF).
            PutMalformed(at, sink);
        }
    }
    Offset += text.size();
}

template <typename Sink> void TextDecoder::FeedUtf16(std::u16string_view text, Sink& sink)
{
    const auto isHigh = [](char32_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    // ASCII is narrowed into bytes a run at a time.
    std::array<char, 256> run;
    std::size_t inRun = 0;
    std::size_t lineFeeds = 0;
    const auto flush = [&] {
        if (inRun > 0)
            sink.Ascii(std::string_view(run.data(), inRun), lineFeeds);
        inRun = 0;
        lineFeeds = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (HighSurrogate == 0 && unit < 0x80 && unit != u'\r'
            && !(unit == u'\n' && AfterCarriageReturn)) {
            run[inRun++] = static_cast<char>(unit);
            lineFeeds += unit == u'\n' ? 1 : 0;
            AfterCarriageReturn = false;
            if (inRun == run.size())
                flush();
            continue;
        }
        flush();
        const std::uint64_t at = Offset + i;
        if (HighSurrogate != 0) {
            const char16_t high = HighSurrogate;
            HighSurrogate = 0;
            if (isLow(unit)) {
                const char32_t highBits = char32_t{ high } - 0xD800u;
                const char32_t lowBits = char32_t{ unit } - 0xDC00u;
                Put(0x10000u + (highBits << 10u) + lowBits, sink);
                continue;
            }
            PutMalformed(at - 1, sink);
        }
        if (isHigh(unit))
            HighSurrogate = unit;
        else if (isLow(unit))
            PutMalformed(at, sink);
        else
            Put(unit, sink);
    }
    flush();
    Offset += text.size();
}

template <typename Sink>
void TextDecoder::FeedUtf16Bytes(std::string_view bytes, std::endian order, Sink& sink)
{
    std::array<char16_t, 2048> units;
    std::size_t count = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!UnitStart) {
            UnitStart = byte;
            continue;
        }
        const auto [high, low]
            = order == std::endian::big ? std::pair(*UnitStart, byte) : std::pair(byte, *UnitStart);
        UnitStart.reset();
        units[count++] = static_cast<char16_t>(high << 8 | low);
        if (count == units.size()) {
            FeedUtf16(std::u16string_view(units.data(), count), sink);
            count = 0;
        }
    }
    FeedUtf16(std::u16string_view(units.data(), count), sink);
}

template <typename Sink> void TextDecoder::Finish(Sink& sink)
{
    if (PendingBytes > 0) {
        PendingBytes = 0;
        PutMalformed(SequenceStart, sink);
    }
    if (HighSurrogate != 0) {
        HighSurrogate = 0;
        PutMalformed(Offset - 1, sink);
    }
    if (UnitStart) {
        UnitStart.reset();
        PutMalformed(Offset, sink);
    }
}

} // namespace ostrevan
