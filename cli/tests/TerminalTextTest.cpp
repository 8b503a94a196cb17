#include "cli/TerminalText.h"

#include "cli/CommandWords.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace ostrevan::cli {
namespace {

struct PrintableCase {
    std::string_view typed;
    std::string_view shown;
};

constexpr PrintableCase PrintableCases[] = {
    { "de", "de" },
    { "de\x01\x1b[31m", "de\\x01\\x1b[31m" },
    { "\t\n\r\x7f", R"(\x09\x0a\x0d\x7f)" },
    { "d\xff"
      "e",
        "d\\xffe" },
    { "\xc2\x9b", "\\u009b" }, // C1 CSI
    { "\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9" }, // a no-break space and é are shown as they are
    { "\xe2\x80\xae", "\\u202e" },
    { "\xe2\x80\x8f\xe2\x81\xa6", "\\u200f\\u2066" },
    { "\xe2\x80\xa8\xe2\x80\xa9", "\\u2028\\u2029" },
    { "\xef\xbb\xbf", "\\ufeff" },
    { "\xf3\xa0\x80\x81", "\\U000e0001" },
    { "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80" },
    { "a\\b", "a\\\\b" },
    { "\\x1b", "\\\\x1b" }, // typed as text, so not mistaken for an escape
    { "\xc0\xaf", "\\xc0\\xaf" }, // overlong
    { "\xed\xa0\x80", R"(\xed\xa0\x80)" }, // a surrogate
    { "\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)" }, // above U+10FFFF
    { "\xe2\x82", "\\xe2\\x82" }, // cut off at the end
    { "\xe2\x82"
      "A",
        "\\xe2\\x82"
        "A" },
    { "\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac" },
    { "", "" },
};

TEST(Printable, EscapesWhatATerminalWouldNotShowAsItself)
{
    for (const PrintableCase& c : PrintableCases)
        EXPECT_EQ(Printable(c.typed), c.shown) << "typed: " << c.shown;
}

struct ColumnsCase {
    std::string_view text;
    std::size_t columns;
};

constexpr ColumnsCase ColumnsCases[] = {
    { "English", 7 },
    { "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 6 }, // 日本語
    { "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", 6 }, // 한국어
    { "\xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2", 3 }, // ไทย
    { "\xe0\xb8\x97\xe0\xb8\xb5\xe0\xb9\x88", 1 }, // ที่: a consonant and two marks above it
    { "e\xcc\x81", 1 }, // e and a combining acute
    { "Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t", 10 },
    { "\xef\xbc\x9f", 2 }, // a full-width question mark
    { "\xe2\x80\xae", 0 },
    { "\xff", 1 },
    { "", 0 },
};

TEST(Columns, CountsWhatATerminalShows)
{
    for (const ColumnsCase& c : ColumnsCases)
        EXPECT_EQ(Columns(c.text), c.columns) << Printable(c.text);
}

struct FillInCase {
    std::string_view text;
    std::string_view filled;
};

// {option} is "--x", {error} is "{option}": a value is never filled in again.
constexpr FillInCase FillInCases[] = {
    { "unknown option '{option}'", "unknown option '--x'" },
    { "{option}{option}", "--x--x" },
    { "{error}", "{option}" },
    { "{unknown} {", "{unknown} {" },
    { "{option", "{option" },
    { "}{option}{", "}--x{" },
    { "", "" },
};

TEST(FillIn, FillsEachNameOnce)
{
    const std::pair<std::string_view, std::string_view> values[]
        = { { "option", "--x" }, { "error", "{option}" } };
    for (const FillInCase& c : FillInCases)
        EXPECT_EQ(FillIn(c.text, values), c.filled) << c.text;
}

TEST(CommandWordsFor, EveryTextIsThereInEveryLanguage)
{
    EXPECT_EQ(CommandWordsFor("xx").Tag, "en");
    EXPECT_EQ(CommandWordsFor("en").UsageWord, "Usage:");
    for (const std::string_view tag : { "en", "de", "ja", "ar", "zh-TW" }) {
        const CommandWords& words = CommandWordsFor(tag);
        for (const std::string_view text : { words.UsageWord, words.Summary, words.UnknownOption,
                 words.InputNotUtf8, words.ConvertInput, words.MoreInManualPage })
            EXPECT_FALSE(text.empty()) << tag;
        EXPECT_NE(words.UnknownOption.find("{option}"), std::string_view::npos) << tag;
    }
}

} // namespace
} // namespace ostrevan::cli
