#include "engine/TextConsultation.h"

#include "engine/QuestionEncoder.h"
#include "engine/testing/ExampleConsultations.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <string_view>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

// The bytes of a file that holds `text` as UTF-16 in the given byte order.
std::string Utf16Bytes(std::u16string_view text, std::endian order)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFFu);
        (bytes += order == std::endian::big ? high : low) += order == std::endian::big ? low : high;
    }
    return bytes;
}

// Text in any pieces, in either encoding, is answered as the whole text's question bytes are.
TEST(TextConsultation, AnswersTextAsItsQuestionBytes)
{
    const DeclarationTable table = FillDeclarationTable();
    for (const examples::TextCase& c : examples::TextCases) {
        for (const bool reference : { false, true }) {
            const std::string expected = ComposeAnswer(table, c.bytes, reference);
            EXPECT_EQ(ConsultUtf8(table, c.utf8, reference), expected) << c.bytes;
            EXPECT_EQ(ConsultUtf16(table, c.utf16, reference), expected) << c.bytes;

            // One code unit at a time, which splits every sequence and every CR LF.
            TextConsultation byUnit;
            for (const char16_t unit : c.utf16)
                byUnit.FeedUtf16({ &unit, 1 });
            EXPECT_EQ(ComposeAnswer(table, byUnit.Finish(), reference), expected) << c.bytes;
            TextConsultation byByte;
            for (const char byte : c.utf8)
                byByte.FeedUtf8({ &byte, 1 });
            EXPECT_EQ(ComposeAnswer(table, byByte.Finish(), reference), expected) << c.bytes;

            // UTF-16 as a file holds it, in either byte order: whole, and one byte at a time,
            // which splits every code unit.
            for (const std::endian order : { std::endian::little, std::endian::big }) {
                const std::string file = Utf16Bytes(c.utf16, order);
                TextConsultation whole;
                whole.FeedUtf16Bytes(file, order);
                EXPECT_EQ(ComposeAnswer(table, whole.Finish(), reference), expected) << c.bytes;
                TextConsultation split;
                for (const char byte : file)
                    split.FeedUtf16Bytes({ &byte, 1 }, order);
                EXPECT_EQ(ComposeAnswer(table, split.Finish(), reference), expected) << c.bytes;
            }
        }
    }
}

// A line break at the very end is part of the question, or with FinalLineBreak::Drop only ends
// the text: whole, one code unit at a time (which splits every CR LF and every sequence), and in
// both encodings. The question is empty exactly when no question byte is left.
TEST(TextConsultation, KeepsOrDropsOneFinalLineBreak)
{
    struct Case {
        std::string_view utf8;
        std::u16string_view utf16;
        std::string_view kept;
        std::string_view dropped;
    };
    constexpr Case Cases[] = {
        { "Hello world\n"sv, u"Hello world\n"sv, "Hello world\r\n"sv, "Hello world"sv },
        { "Hello world\r\n"sv, u"Hello world\r\n"sv, "Hello world\r\n"sv, "Hello world"sv },
        { "Hello world\r"sv, u"Hello world\r"sv, "Hello world\r\n"sv, "Hello world"sv },
        { "end\xE2\x80\xA9"sv, u"end\u2029"sv, "end\r\n"sv, "end"sv },
        { "Hello world"sv, u"Hello world"sv, "Hello world"sv, "Hello world"sv },
        { "Hello world\n\n"sv, u"Hello world\n\n"sv, "Hello world\r\n\r\n"sv, "Hello world\r\n"sv },
        { "Hello world\r\n\r\n"sv, u"Hello world\r\n\r\n"sv, "Hello world\r\n\r\n"sv,
            "Hello world\r\n"sv },
        { "a\n\r"sv, u"a\n\r"sv, "a\r\n\r\n"sv, "a\r\n"sv },
        { "line one\nline two\n"sv, u"line one\nline two\n"sv, "line one\r\nline two\r\n"sv,
            "line one\r\nline two"sv },
        { "\n"sv, u"\n"sv, "\r\n"sv, ""sv },
        { "\r\n"sv, u"\r\n"sv, "\r\n"sv, ""sv },
        { ""sv, u""sv, ""sv, ""sv },
        { " "sv, u" "sv, " "sv, " "sv },
        { "\0"sv, u"\0"sv, "\0"sv, "\0"sv },
        { "\xE2\x80\xA8"sv, u"\u2028"sv, "\r\n"sv, ""sv },
        // What ends the text after the line break is still part of the question.
        { "a\n\xE2\x82"sv, u"a\n\xD83D"sv, "a\r\n?"sv, "a\r\n?"sv },
        { "a\r\n "sv, u"a\r\n "sv, "a\r\n "sv, "a\r\n "sv },
    };
    for (const Case& c : Cases) {
        for (const FinalLineBreak finalLineBreak : { FinalLineBreak::Keep, FinalLineBreak::Drop }) {
            const bool drop = finalLineBreak == FinalLineBreak::Drop;
            const std::string_view question = drop ? c.dropped : c.kept;
            const QuestionDigest expected = DigestQuestion(question);
            const std::string name = std::string(c.kept) + (drop ? " dropping" : " keeping");

            TextConsultation whole8(finalLineBreak);
            whole8.FeedUtf8(c.utf8);
            EXPECT_EQ(whole8.Finish(), expected) << name;
            EXPECT_EQ(whole8.QuestionIsEmpty(), question.empty()) << name;
            TextConsultation whole16(finalLineBreak);
            whole16.FeedUtf16(c.utf16);
            EXPECT_EQ(whole16.Finish(), expected) << name;
            EXPECT_EQ(whole16.QuestionIsEmpty(), question.empty()) << name;

            TextConsultation byByte(finalLineBreak);
            for (const char byte : c.utf8)
                byByte.FeedUtf8({ &byte, 1 });
            EXPECT_EQ(byByte.Finish(), expected) << name;
            EXPECT_EQ(byByte.QuestionIsEmpty(), question.empty()) << name;
            TextConsultation byUnit(finalLineBreak);
            for (const char16_t unit : c.utf16)
                byUnit.FeedUtf16({ &unit, 1 });
            EXPECT_EQ(byUnit.Finish(), expected) << name;
            EXPECT_EQ(byUnit.QuestionIsEmpty(), question.empty()) << name;
        }
    }
    // A long text whose final CR LF is dropped.
    const std::string line(std::size_t{ 64 } * 1024 - 1, 'a');
    TextConsultation sliced(FinalLineBreak::Drop);
    sliced.FeedUtf8(line + "\r\n");
    EXPECT_EQ(sliced.Finish(), DigestQuestion(line));

    // The window keeps the line break it was given.
    const DeclarationTable table = FillDeclarationTable();
    EXPECT_EQ(ConsultUtf16(table, u"Hello world\r\n", true),
        ComposeAnswer(table, "Hello world\r\n"sv, true));
}

// Pieces may split a UTF-8 sequence or a CR LF anywhere, and the code page is known only at the
// end: the digest must not depend on where the text was cut.
TEST(TextConsultation, DigestsTheSameWhereverTheTextIsSplit)
{
    constexpr std::string_view Texts[] = {
        "x\r\n\xC3\xA9\r\r\n\xF0\x9F\x98\x80\xE2\x82\xAC\xE2\x82\r\nz\n"sv,
        // Polish, then Cyrillic, which is romanized and leaves the Polish to 1250.
        "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n\xD0\x9C\xD0\xBE\xD0\xB9"sv,
        // Han, with ASCII between, and beyond the Basic Multilingual Plane.
        "\xE6\x88\x91 is \xE6\x9B\xB8\n\xF0\xA0\x80\x80"sv,
    };
    for (const std::string_view text : Texts) {
        const QuestionDigest whole = DigestQuestion(QuestionFromUtf8(text));
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            TextConsultation consultation;
            consultation.FeedUtf8(text.substr(0, cut));
            consultation.FeedUtf8(text.substr(cut));
            EXPECT_EQ(consultation.Finish(), whole) << "cut at " << cut;
        }
    }
}

// Text in other scripts is read 64 bytes at a time where it can be: random texts made of the pieces
// that decide whether a stretch can be read so (characters of two, three and four bytes, the edges
// of the three-byte ranges, CR, LF and CR LF, the line and paragraph separators, ill-formed bytes)
// give the same digest whole as one byte at a time, which never reads a chunk; and well-formed ones
// the same question bytes as their UTF-16, which is read a character at a time.
TEST(TextConsultation, ReadsOtherScriptsInChunksAsOneCharacterAtATime)
{
    constexpr std::string_view Pieces[] = {
        "\xD0\x9C"sv,
        "\xD0\xBE"sv,
        "\xD1\x8C"sv,
        "\xC3\xA9"sv,
        "\xC5\x82"sv,
        "\xDF\xBF"sv,
        "\xC2\x80"sv,
        "\xE4\xB8\xBB"sv,
        "\xE3\x81\x8C"sv,
        "\xEA\xB0\x80"sv,
        "\xE0\xA0\x80"sv,
        "\xED\x9F\xBF"sv,
        "\xEE\x80\x80"sv,
        "\xEF\xBF\xBD"sv,
        "\xE2\x82\xAC"sv,
        "\xE2\x80\xA8"sv,
        "\xE2\x80\xA9"sv,
        "\xE3\x80\x82"sv,
        "\xF0\xA0\x80\x80"sv,
        "\xF0\x9F\x98\x80"sv,
        " "sv,
        "a"sv,
        "Z"sv,
        "\n"sv,
        "\r\n"sv,
        "\r"sv,
        "\t"sv,
        "\0"sv,
        // Ill-formed: stray and overlong bytes, surrogates, a sequence cut short.
        "\x80"sv,
        "\xC0\xAF"sv,
        "\xE0\x80\x80"sv,
        "\xED\xA0\x80"sv,
        "\xE4\xB8"sv,
        "\xFF"sv,
    };
    constexpr std::size_t WellFormed = 28; // the pieces before the ill-formed ones
    std::uint32_t state = 12345;
    const auto random = [&state](std::uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    };
    for (int round = 0; round < 400; ++round) {
        // Mostly one script, as a writer types it, with now and then something else.
        const bool clean = round % 2 == 0;
        const std::size_t home = random(20);
        std::string text;
        std::u16string utf16;
        while (text.size() < 64 * 5 + random(130)) {
            const bool other = random(16) == 0;
            const std::size_t piece = other ? random(clean ? WellFormed : std::size(Pieces))
                                            : (random(4) == 0 ? 20 : home);
            text += Pieces[piece];
        }
        const QuestionDigest whole = [&] {
            TextConsultation consultation;
            consultation.FeedUtf8(text);
            return consultation.Finish();
        }();
        TextConsultation byByte;
        for (const char byte : text)
            byByte.FeedUtf8({ &byte, 1 });
        ASSERT_EQ(whole, byByte.Finish()) << testing::PrintToString(text);
        EXPECT_EQ(DigestQuestion(QuestionFromUtf8(text)), whole) << testing::PrintToString(text);
        if (!clean)
            continue;
        // The same text as UTF-16, built from its code points.
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = size == 1 ? lead : lead & (0x7Fu >> size);
            for (std::size_t i = 1; i < size; ++i)
                c = c << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
            if (c > 0xFFFF) {
                utf16 += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                utf16 += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                utf16 += static_cast<char16_t>(c);
            }
            at += size;
        }
        EXPECT_EQ(QuestionFromUtf8(text), QuestionFromUtf16(utf16)) << testing::PrintToString(text);
    }
}

// A text longer than 64 KiB, with a character and a CR LF in it, answers as its whole bytes do.
TEST(TextConsultation, AnswersALongTextAsAWhole)
{
    std::string utf8(std::size_t{ 64 } * 1024 - 1, 'a');
    utf8 += "\xC3\xA9\r\n";
    utf8 += std::string(100000, 'z');
    std::string bytes(std::size_t{ 64 } * 1024 - 1, 'a');
    bytes += "\xE9\r\n";
    bytes += std::string(100000, 'z');
    const DeclarationTable table = FillDeclarationTable();
    EXPECT_EQ(ConsultUtf8(table, utf8, true), ComposeAnswer(table, bytes, true));
}

} // namespace
} // namespace ostrevan
