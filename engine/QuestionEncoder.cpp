#include "engine/QuestionEncoder.h"

#include <array>

namespace ostrevan {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest of the code page is Latin-1, byte for code point.
constexpr std::array<char16_t, 32> HighControls = {
    u'\u20AC',
    u'\u0081',
    u'\u201A',
    u'\u0192',
    u'\u201E',
    u'\u2026',
    u'\u2020',
    u'\u2021',
    u'\u02C6',
    u'\u2030',
    u'\u0160',
    u'\u2039',
    u'\u0152',
    u'\u008D',
    u'\u017D',
    u'\u008F',
    u'\u0090',
    u'\u2018',
    u'\u2019',
    u'\u201C',
    u'\u201D',
    u'\u2022',
    u'\u2013',
    u'\u2014',
    u'\u02DC',
    u'\u2122',
    u'\u0161',
    u'\u203A',
    u'\u0153',
    u'\u009D',
    u'\u017E',
    u'\u0178',
};

constexpr char32_t Replacement = U'\uFFFD';
constexpr char32_t LineSeparator = U'\u2028';
constexpr char32_t ParagraphSeparator = U'\u2029';

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

char CodePageByte(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

void QuestionEncoder::Put(char32_t character, std::string& question)
{
    const bool carriageReturn = character == U'\r';
    if (character == U'\n' && afterCarriageReturn_) {
        // The second half of a CR LF already written.
    } else if (carriageReturn || character == U'\n' || character == LineSeparator
        || character == ParagraphSeparator) {
        question += "\r\n";
    } else {
        question += CodePageByte(character);
    }
    afterCarriageReturn_ = carriageReturn;
}

void QuestionEncoder::FlushPartial(std::string& question)
{
    if (pendingBytes_ == 0)
        return;
    pendingBytes_ = 0;
    Put(Replacement, question);
}

void QuestionEncoder::FeedUtf8(std::string_view text, std::string& question)
{
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (pendingBytes_ > 0) {
            if (byte >= nextLow_ && byte <= nextHigh_) {
                partial_ = (partial_ << 6) | (byte & 0x3Fu);
                nextLow_ = 0x80;
                nextHigh_ = 0xBF;
                if (--pendingBytes_ == 0)
                    Put(partial_, question);
                continue;
            }
            // The sequence broke off; this byte starts afresh.
            FlushPartial(question);
        }
        nextLow_ = 0x80;
        nextHigh_ = 0xBF;
        if (byte < 0x80) {
            Put(byte, question);
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            partial_ = byte & 0x1Fu;
            pendingBytes_ = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            partial_ = byte & 0x0Fu;
            pendingBytes_ = 2;
            if (byte == 0xE0)
                nextLow_ = 0xA0; // no overlong forms
            else if (byte == 0xED)
                nextHigh_ = 0x9F; // no surrogates
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            partial_ = byte & 0x07u;
            pendingBytes_ = 3;
            if (byte == 0xF0)
                nextLow_ = 0x90;
            else if (byte == 0xF4)
                nextHigh_ = 0x8F; // nothing above U+10FFFF
        } else {
            // A stray continuation byte, or one that never starts a sequence (C0, C1, F5 to FF).
            Put(Replacement, question);
        }
    }
}

void QuestionEncoder::FeedUtf16(std::u16string_view text, std::string& question)
{
    for (const char16_t unit : text) {
        if (highSurrogate_ != 0) {
            const char16_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (IsLowSurrogate(unit)) {
                const char32_t highBits = char32_t{ high } - 0xD800u;
                const char32_t lowBits = char32_t{ unit } - 0xDC00u;
                Put(0x10000u + (highBits << 10u) + lowBits, question);
                continue;
            }
            Put(Replacement, question);
        }
        if (IsHighSurrogate(unit))
            highSurrogate_ = unit;
        else
            Put(IsLowSurrogate(unit) ? Replacement : char32_t{ unit }, question);
    }
}

void QuestionEncoder::Finish(std::string& question)
{
    FlushPartial(question);
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        Put(Replacement, question);
    }
}

namespace {

// The whole of a text at once: one piece, then the end.
template <typename Text>
std::string Encoded(Text text, void (QuestionEncoder::*feed)(Text, std::string&))
{
    std::string question;
    question.reserve(text.size());
    QuestionEncoder encoder;
    (encoder.*feed)(text, question);
    encoder.Finish(question);
    return question;
}

} // namespace

std::string QuestionFromUtf8(std::string_view text)
{
    return Encoded(text, &QuestionEncoder::FeedUtf8);
}

std::string QuestionFromUtf16(std::u16string_view text)
{
    return Encoded(text, &QuestionEncoder::FeedUtf16);
}

} // namespace ostrevan
