#include "engine/DeclarationTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

struct FixedEntry {
    std::size_t position;
    std::string_view text;
};

constexpr FixedEntry FixedEntries[] = {
    { 0, "Never assume you don`t know what you`re doing."sv },
    { 1, "Think of an idiom."sv },
    { 2, "Remove|add something from|to the sticking point (a word; a concept; a character)."sv },
    { 10, "Give yourself three minutes.  Then move on to something else."sv },
    { 18, "DON`T!"sv },
    { 109, "One of these suggestions is completely wrong.  Why?  How?"sv },
    { 115,
        "Remember that the story is completed by the reader.  Never underestimate your "
        "characters; they are more than you know."sv },
};

TEST(DeclarationTable, HoldsTheFixedEntriesAtTheirPositions)
{
    const DeclarationTable table = FillDeclarationTable();
    for (const FixedEntry& entry : FixedEntries)
        EXPECT_EQ(table[entry.position], entry.text) << "position " << entry.position;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool HasSentenceGap(std::string_view text)
{
    return Contains(text, ".  ") || Contains(text, "?  ") || Contains(text, "!  ");
}

// The manner of the prompts, counted: any change in the wording that breaks one of these
// figures changes the oracle's voice.
TEST(DeclarationTable, KeepsTheFormOfEveryEntry)
{
    const DeclarationTable table = FillDeclarationTable();
    std::size_t characters = 0;
    int fullStops = 0;
    int questions = 0;
    int exclamations = 0;
    int parentheses = 0;
    int graves = 0;
    int bars = 0;
    int slashes = 0;
    int sentenceGaps = 0;
    std::set<std::string_view> distinct;
    for (const std::string_view entry : table) {
        SCOPED_TRACE(entry);
        ASSERT_GE(entry.size(), 6u);
        ASSERT_LE(entry.size(), 118u);
        EXPECT_TRUE(std::all_of(
            entry.begin(), entry.end(), [](char c) { return c >= 32 && c <= 124 && c != '\''; }));
        EXPECT_NE(entry.front(), ' ');
        EXPECT_NE(entry.back(), ' ');
        // Double spaces come only after the end of a sentence.
        for (std::size_t at = entry.find("  "); at != std::string_view::npos;
             at = entry.find("  ", at + 1)) {
            EXPECT_TRUE(at > 0 && Contains(".?!", entry.substr(at - 1, 1))) << "at " << at;
            EXPECT_NE(entry.substr(at, 3), "   ");
        }
        characters += entry.size();
        fullStops += entry.back() == '.';
        questions += entry.back() == '?';
        exclamations += entry.back() == '!';
        parentheses += entry.back() == ')';
        // The table writes its apostrophes as grave accents, and they are bytes of every answer
        // that holds them: changed to apostrophes, those answers would change.
        graves += Contains(entry, "`");
        bars += Contains(entry, "|");
        slashes += Contains(entry, "/");
        sentenceGaps += HasSentenceGap(entry);
        distinct.insert(entry);
    }
    EXPECT_EQ(characters, 4290u);
    EXPECT_EQ(fullStops, 90);
    EXPECT_EQ(questions, 23);
    EXPECT_EQ(exclamations, 1);
    EXPECT_EQ(parentheses, 2);
    EXPECT_EQ(graves, 22);
    EXPECT_EQ(bars, 3);
    EXPECT_EQ(slashes, 2);
    EXPECT_EQ(sentenceGaps, 12);
    EXPECT_EQ(distinct.size(), table.size());
}

TEST(DeclarationAt, CountsPositionsModulo116)
{
    const DeclarationTable table = FillDeclarationTable();
    struct PositionCase {
        std::uint32_t n;
        std::size_t position;
    };
    constexpr PositionCase Cases[]
        = { { 0, 0 }, { 116, 0 }, { 232, 0 }, { 115, 115 }, { 117, 1 }, { 2147483647, 7 } };
    for (const auto& c : Cases)
        EXPECT_EQ(DeclarationAt(table, c.n), table[c.position]) << "n = " << c.n;
}

} // namespace
} // namespace ostrevan
