#include "engine/CodePage.h"

#include "engine/CodePageChoice.h"
#include "engine/QuestionEncoder.h"
#include "engine/RomanizationData.h"
#include "engine/TextConsultation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<iconv.h>) && !defined(_WIN32)
#include <iconv.h>
#define OSTREVAN_HAVE_ICONV 1
#endif

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

// Which code page the rule picks for what is left once other scripts are romanized, case by case.
TEST(CodePageChoice, FollowsTheLatinLettersOfTheQuestion)
{
    struct Case {
        std::u16string_view text;
        CodePage codePage;
        std::string_view why;
    };
    constexpr Case Cases[] = {
        { u"Hello"sv, CodePage::WesternEuropean, "ASCII" },
        { u"caf\u00E9 \u20AC \u0081"sv, CodePage::WesternEuropean,
            "all in 1252, a C1 control too" },
        { u"\U0001F600 \u2192 \u0915\u0939\u093E\u0928\u0940"sv, CodePage::WesternEuropean,
            "emoji and arrows have no code page of their own, and Devanagari is romanized" },
        { u"\u0142"sv, CodePage::CentralEuropean, "l with stroke" },
        { u"\u011F"sv, CodePage::Turkish, "g with breve" },
        { u"\u0117"sv, CodePage::Baltic, "e with dot above" },
        { u"\u01B0"sv, CodePage::Vietnamese, "u with horn" },
        { u"\u0142 \u00E9"sv, CodePage::CentralEuropean, "1250 holds both" },
        { u"\u0142 \u011F \u015F"sv, CodePage::CentralEuropean,
            "none holds all; 1250 and 1254 hold two each, and the tie goes to the earlier" },
        { u"\u011F \u011F \u0142"sv, CodePage::Turkish, "every occurrence counts" },
        { u"Ti\u1EBFng"sv, CodePage::CentralEuropean,
            "precomposed Vietnamese that none holds: no normalisation, and the tie goes to 1250" },
        { u"Tie\u0302\u0301ng"sv, CodePage::WesternEuropean,
            "combining marks are of no script the rule names" },
        { u"\u0416 \u03A9 \u05E9 \u0628 \u0E09"sv, CodePage::WesternEuropean,
            "Cyrillic, Greek, Hebrew, Arabic and Thai are romanized, which leaves ASCII" },
        { u"\uD55C \u65E5 \u30AB \uFFA1 \uFF76 \U00020000"sv, CodePage::WesternEuropean,
            "so are Hangul, Han and kana, half-width or beyond the Basic Multilingual Plane" },
        { u"\u0416 \u0142"sv, CodePage::CentralEuropean,
            "a Latin letter outside 1252 beside Cyrillic decides" },
        { u"\uFF30\uFF23 \u00E9"sv, CodePage::WesternEuropean,
            "fullwidth Latin letters are ASCII first" },
        { u"\u0416 \u2116"sv, CodePage::WesternEuropean,
            "the numero sign is common to every script, and 1252 lacks it" },
    };
    for (const Case& c : Cases)
        EXPECT_EQ(CodePageOfUtf16(c.text), c.codePage) << c.why;
}

// Before code pages were chosen, every question was Windows-1252, written as below; a question
// whose every character 1252 holds must keep its bytes, and so its answer.
TEST(CodePageChoice, KeepsEveryWindows1252QuestionAsItWas)
{
    constexpr char16_t HighControls[32] = { u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E',
        u'\u2026', u'\u2020', u'\u2021', u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152',
        u'\u008D', u'\u017D', u'\u008F', u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D',
        u'\u2022', u'\u2013', u'\u2014', u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153',
        u'\u009D', u'\u017E', u'\u0178' };
    std::u16string text;
    std::string bytes;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (byte == '\r' || byte == '\n')
            continue;
        text += byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80]
                                            : static_cast<char16_t>(byte);
        bytes += static_cast<char>(byte);
    }
    EXPECT_EQ(CodePageOfUtf16(text), CodePage::WesternEuropean);
    EXPECT_EQ(QuestionFromUtf16(text), bytes);
    TextConsultation consultation;
    consultation.FeedUtf16(text);
    EXPECT_EQ(consultation.Finish(), DigestQuestion(bytes));
}

// The page starts without the Han readings and fetches them when a question needs them: until
// then the consultation says that it lacks them, and afterwards answers as a program with them
// does. Without them, each Han character counts as '?'.
TEST(TextConsultation, SaysWhenItLacksTheHanReadings)
{
    struct Case {
        std::u16string_view text;
        bool needsHan;
    };
    constexpr Case Cases[] = {
        { u"Hello \u00E9 \u0416 \u0E09 \uD55C \u30AB \u3002"sv, false },
        { u"\u65E5"sv, true },
        { u"\u3005"sv, true }, // Han, whose table says it has no reading
        { u"\u30AB\u65E5"sv, true },
        { u"\uF92C"sv, true },
        { u"\U00020000"sv, true },
        { u"\U0002A6DF"sv, true },
    };
    for (const Case& c : Cases) {
        const Romanization lacking;
        TextConsultation withoutHan(FinalLineBreak::Keep, lacking);
        withoutHan.FeedUtf16(c.text);
        EXPECT_EQ(withoutHan.NeedsHanReadings(), c.needsHan);
        if (!c.needsHan) {
            EXPECT_EQ(withoutHan.Finish(), DigestQuestion(QuestionFromUtf16(c.text)));
        }

        Romanization fetched;
        ASSERT_TRUE(fetched.AddHanReadings(romanization_data::BuiltInHanReadings()));
        TextConsultation complete(FinalLineBreak::Keep, fetched);
        complete.FeedUtf16(c.text);
        EXPECT_FALSE(complete.NeedsHanReadings());
        EXPECT_EQ(complete.Finish(), DigestQuestion(QuestionFromUtf16(c.text)));
    }
    const Romanization lacking;
    TextConsultation unanswered(FinalLineBreak::Keep, lacking);
    unanswered.FeedUtf16(u"\u65E5 \U00020000");
    EXPECT_EQ(unanswered.Finish(), DigestQuestion("? ?"));
}

#ifdef OSTREVAN_HAVE_ICONV

// The code of a character by the C library's iconv, a second source beside the Python codecs the
// tables are written from; 0 unless iconv encodes it and decodes the bytes back to it.
class Iconv {
public:
    explicit Iconv(const char* codePage)
        : Encoder(iconv_open(codePage, "UTF-32LE"))
        , Decoder(iconv_open("UTF-32LE", codePage))
    {
    }
    ~Iconv()
    {
        iconv_close(Encoder);
        iconv_close(Decoder);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool Opened() const { return Encoder != Failed && Decoder != Failed; }

    std::uint16_t Code(char32_t character)
    {
        char in[4]
            = { static_cast<char>(character & 0xFF), static_cast<char>((character >> 8) & 0xFF),
                  static_cast<char>((character >> 16) & 0xFF), 0 };
        char out[8] = {};
        const std::size_t written = Convert(Encoder, in, sizeof in, out, sizeof out);
        if (written != 1)
            return 0;
        char back[8] = {};
        if (Convert(Decoder, out, written, back, sizeof back) != 4 || std::memcmp(back, in, 4) != 0)
            return 0;
        return static_cast<unsigned char>(out[0]);
    }

private:
    // iconv_open's failure is this value, by its definition.
    static inline const iconv_t Failed
        = reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)

    static std::size_t Convert(
        iconv_t cd, char* in, std::size_t inSize, char* out, std::size_t outSize)
    {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        std::size_t inLeft = inSize;
        std::size_t outLeft = outSize;
        char* outAt = out;
        if (iconv(cd, &in, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)
            || inLeft != 0)
            return 0;
        // 1255 and 1258 hold back a letter that a combining mark might follow.
        if (iconv(cd, nullptr, nullptr, &outAt, &outLeft) == static_cast<std::size_t>(-1))
            return 0;
        return outSize - outLeft;
    }

    // A code page writes some characters as a letter and a combining mark: no code.
    iconv_t Encoder;
    iconv_t Decoder;
};

// Every character of the Basic Multilingual Plane above ASCII, in every table, against iconv.
// Where the two differ, the tables follow Windows' own, and each such place is named below.
TEST(CodePageTable, AgreesWithIconv)
{
    struct Difference {
        CodePage codePage;
        char32_t character;
        std::uint16_t ours;
        std::uint16_t theirs;
    };
    const auto explained = [](const Difference& d) {
        // Windows gives each byte of 0x80..0x9F that a code page leaves unassigned to the C1
        // control of the same value.
        return d.theirs == 0 && d.ours == d.character && d.character < 0xA0;
    };
    std::string unexplained;
    for (const CodePage codePage : AllCodePages) {
        const std::string name = "CP" + std::to_string(static_cast<int>(codePage));
        Iconv iconv(name.c_str());
        ASSERT_TRUE(iconv.Opened()) << name;
        const CodePageTable& table = TableOf(codePage);
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const Difference d{ codePage, c, table.Code(c), iconv.Code(c) };
            if (d.ours == d.theirs || explained(d))
                continue;
            char line[64];
            std::snprintf(line, sizeof line, "%d U+%04X ours %X iconv %X\n",
                static_cast<int>(codePage), static_cast<unsigned>(c), d.ours, d.theirs);
            unexplained += line;
        }
    }
    EXPECT_EQ(unexplained, "");
}

#endif

} // namespace
} // namespace ostrevan
