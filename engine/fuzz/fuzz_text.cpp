// Any bytes, read as UTF-8 or as UTF-16, must become question bytes without a crash, and the
// right ones: each letter of another script its romanized letters, each other character its byte
// in the code page chosen for what is left or '?', one '?' for each maximal ill-formed
// subsequence, and every line break of any kind exactly one CR LF. The decoders here are written
// the plain way, over the whole text at once and a character at a time, to check the engine's,
// which take text in pieces and read other scripts 64 bytes at a time; the streaming
// consultation, which never holds the text and learns its code page only at the end, must digest
// the same question, less its final line break if asked, from UTF-16 given as code units or as a
// file's bytes in either byte order alike. Without the Han readings, as the page starts, it must
// say so exactly when the text holds a Han character, and count each as '?'.

#include "engine/QuestionDigest.h"
#include "engine/QuestionEncoder.h"
#include "engine/TextConsultation.h"
#include "engine/fuzz/FuzzCheck.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace {

using namespace ostrevan;

constexpr char32_t Replacement = U'\uFFFD';

// Decodes UTF-8 as Unicode says to: a maximal ill-formed subsequence (a start byte and those of
// its continuation bytes that were still possible) is one U+FFFD, and the byte that broke it off
// is read again as the start of what follows.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            characters += lead;
            ++at;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            characters += Replacement;
            ++at;
            continue;
        }
        char32_t character = lead & (0xFF >> (length + 1));
        int taken = 1;
        for (; taken < length && at + taken < text.size(); ++taken) {
            const auto next = static_cast<unsigned char>(text[at + taken]);
            if (next < low || next > high)
                break;
            character = (character << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        characters += taken == length ? character : Replacement;
        at += static_cast<std::size_t>(taken);
    }
    return characters;
}

std::u32string DecodeUtf16(std::u16string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t unit = text[at];
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00
            && text[at + 1] <= 0xDFFF) {
            characters += static_cast<char32_t>(
                0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00u));
            ++at;
        } else {
            characters += unit >= 0xD800 && unit <= 0xDFFF ? Replacement : unit;
        }
    }
    return characters;
}

std::u16string EncodeUtf16(std::u32string_view characters)
{
    std::u16string text;
    for (const char32_t c : characters) {
        if (c < 0x10000) {
            text += static_cast<char16_t>(c);
        } else {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return text;
}

// The question bytes of whole, decoded text, romanized, and the rest in `codePage`: CR LF, CR,
// LF, U+2028 and U+2029 each one CR LF.
std::string Question(std::u32string_view characters, CodePage codePage,
    const Romanization& romanization = Romanization::BuiltIn())
{
    const CodePageTable& table = TableOf(codePage);
    std::string question;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t c = characters[at];
        if (c == U'\r' && at + 1 < characters.size() && characters[at + 1] == U'\n')
            ++at;
        if (c == U'\r' || c == U'\n' || c == U'\u2028' || c == U'\u2029')
            question += "\r\n";
        else if (c < 0x80)
            question += static_cast<char>(c);
        else if (const SpeltCharacter spelt = romanization.Spell(c);
                 spelt.spelling == Spelling::Ascii)
            question += spelt.Ascii();
        else if (spelt.spelling == Spelling::NeedsHanReadings)
            question += '?';
        else if (const std::uint16_t code = table.Code(c); code == 0)
            question += '?';
        else
            question += static_cast<char>(code);
    }
    return question;
}

// Every CR is followed by an LF and every LF follows a CR: no lone halves of a line break.
bool OnlyCrLfBreaks(std::string_view question)
{
    for (std::size_t at = 0; at < question.size(); ++at) {
        if (question[at] == '\r' && (at + 1 == question.size() || question[at + 1] != '\n'))
            return false;
        if (question[at] == '\n' && (at == 0 || question[at - 1] != '\r'))
            return false;
    }
    return true;
}

// What a consultation that drops one final line break digests: the question without its last
// CR LF, if it has one.
std::string_view WithoutFinalLineBreak(std::string_view question)
{
    if (question.ends_with("\r\n"))
        question.remove_suffix(2);
    return question;
}

// The streaming consultation, fed in two pieces, digests the whole text's question, with or
// without its final line break as asked.
template <typename Text, typename Feed>
void CheckConsultation(Text text, std::size_t cut, std::string_view question, Feed feed)
{
    for (const FinalLineBreak finalLineBreak : { FinalLineBreak::Keep, FinalLineBreak::Drop }) {
        const QuestionDigest expected = DigestQuestion(
            finalLineBreak == FinalLineBreak::Drop ? WithoutFinalLineBreak(question) : question);
        TextConsultation consultation(finalLineBreak);
        std::invoke(feed, consultation, text.substr(0, cut));
        std::invoke(feed, consultation, text.substr(cut));
        FUZZ_CHECK(!consultation.NeedsHanReadings());
        FUZZ_CHECK(consultation.Finish() == expected);

        // A code unit at a time, which splits every sequence and every CR LF.
        TextConsultation byUnit(finalLineBreak);
        for (std::size_t at = 0; at < text.size(); ++at)
            std::invoke(feed, byUnit, text.substr(at, 1));
        FUZZ_CHECK(byUnit.Finish() == expected);
    }
}

// The page's consultation, before it has the Han readings: it says whether it needs them, and
// counts each Han character as '?' if finished without them.
void CheckWithoutHanReadings(std::string_view text, std::u32string_view characters)
{
    static const Romanization withoutHan;
    TextConsultation consultation(FinalLineBreak::Keep, withoutHan);
    consultation.FeedUtf8(text);
    const bool holdsHan = std::any_of(
        characters.begin(), characters.end(), [](char32_t c) { return Romanization::IsHan(c); });
    FUZZ_CHECK(consultation.NeedsHanReadings() == holdsHan);
    const CodePage codePage = CodePageOfUtf8(text, withoutHan);
    FUZZ_CHECK(codePage == CodePageOfUtf8(text));
    FUZZ_CHECK(consultation.Finish() == DigestQuestion(Question(characters, codePage, withoutHan)));
}

void CheckUtf8(std::string_view text, std::size_t cut)
{
    const std::string question = QuestionFromUtf8(text);
    FUZZ_CHECK(OnlyCrLfBreaks(question));
    const std::u32string characters = DecodeUtf8(text);
    const CodePage codePage = CodePageOfUtf8(text);
    FUZZ_CHECK(question == Question(characters, codePage));

    CheckConsultation(text, cut, question, &TextConsultation::FeedUtf8);
    CheckWithoutHanReadings(text, characters);

    // The command reads UTF-8 and the window holds UTF-16: the same text must be the same
    // question in either. (An ill-formed sequence is U+FFFD in `characters`, which no code page
    // holds: a '?' either way, and the choice never turns on it.)
    const std::u16string utf16 = EncodeUtf16(characters);
    FUZZ_CHECK(CodePageOfUtf16(utf16) == codePage);
    FUZZ_CHECK(QuestionFromUtf16(utf16) == question);
}

void CheckUtf16(std::u16string_view text, std::size_t cut)
{
    const std::string question = QuestionFromUtf16(text);
    FUZZ_CHECK(OnlyCrLfBreaks(question));
    FUZZ_CHECK(question == Question(DecodeUtf16(text), CodePageOfUtf16(text)));

    CheckConsultation(text, cut, question, &TextConsultation::FeedUtf16);
}

// The same bytes as a file saved as UTF-16 in either byte order, cut anywhere, even inside a code
// unit: the question of its code units, and a '?' for an odd last byte.
void CheckUtf16Bytes(std::string_view bytes, std::size_t cut)
{
    for (const std::endian order : { std::endian::little, std::endian::big }) {
        std::u16string units(bytes.size() / 2, u'\0');
        for (std::size_t i = 0; i < units.size(); ++i) {
            const auto first = static_cast<unsigned char>(bytes[2 * i]);
            const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
            units[i] = static_cast<char16_t>(
                order == std::endian::big ? first << 8 | second : second << 8 | first);
        }
        std::string question = QuestionFromUtf16(units);
        if (bytes.size() % 2 != 0)
            question += '?';
        CheckConsultation(
            bytes, cut, question, [order](TextConsultation& consultation, std::string_view piece) {
                consultation.FeedUtf16Bytes(piece, order);
            });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut
        = size == 0 ? 0 : (data[0] | std::size_t{ data[size - 1] } << 8) % (size + 1);
    CheckUtf8(text, cut);

    // The same bytes as UTF-16 code units in this machine's byte order; an odd last byte is left
    // over. Copied out, since the fuzzer's buffer need not be aligned for char16_t.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    CheckUtf16(units, cut / 2);
    CheckUtf16Bytes(text, cut);
    return 0;
}
