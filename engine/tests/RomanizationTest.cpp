#include "engine/Romanization.h"

#include "engine/HanReadings.h"
#include "engine/RomanizationData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

std::string Spelt(const Romanization& romanization, char32_t c)
{
    const SpeltCharacter spelt = romanization.Spell(c);
    switch (spelt.spelling) {
    case Spelling::CodePage:
        return "(code page)";
    case Spelling::NeedsHanReadings:
        return "(needs the Han readings)";
    case Spelling::Ascii:
        return std::string(spelt.Ascii());
    }
    return "";
}

std::string Hex(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Each step of the rule, and the characters at its edges.
TEST(Romanization, SpellsEachCharacterAsTheRuleSays)
{
    struct Case {
        char32_t character;
        std::string_view spelt;
    };
    constexpr Case Cases[] = {
        // Fullwidth ASCII, the first and the last of them; the fullwidth space is not one.
        { U'\uFF01', "!" },
        { U'\uFF30', "P" },
        { U'\uFF43', "c" },
        { U'\uFF5E', "~" },
        { U'\u3000', "(code page)" },
        { U'\uFF5F', "(code page)" },
        // Letters in their case; a letter that romanizes to no letter is '?'.
        { U'\u041C', "M" },
        { U'\u043C', "m" },
        { U'\u0429', "S" },
        { U'\u044C', "?" },
        { U'\u03B8', "th" },
        { U'\u05E9', "s" },
        { U'\u063A', "gh" },
        { U'\u0E01', "k" },
        { U'\u0E48', "?" },
        { U'\u304B', "ka" },
        { U'\u304C', "ga" },
        { U'\u30AB', "ka" },
        { U'\uFF76', "ka" },
        { U'\u0915', "ka" },
        { U'\u0F40', "?" },
        { U'\u1780', "?" },
        { U'\uA000', "?" },
        { U'\u13A0', "?" },
        // Hangul: the first and last syllables, one with every part, and compatibility jamo.
        { U'\uAC00', "ga" },
        { U'\uD7A3', "hih" },
        { U'\uD55C', "han" },
        { U'\uAEA2', "kkyaekk" },
        { U'\u3131', "g" },
        // Han, in the Basic Multilingual Plane and beyond; 々 is Han and has no reading.
        { U'\u4E3B', "zhu" },
        { U'\u3005', "?" },
        { U'\U00020000', "he" },
        { U'\U00020BB7', "?" },
        { U'\U0002F800', "li" },
        // Latin, Common, Inherited and unassigned characters are the code page's.
        { U'\u00E9', "(code page)" },
        { U'\u0142', "(code page)" },
        { U'\u2116', "(code page)" },
        { U'\u3002', "(code page)" },
        { U'\u3099', "(code page)" },
        { U'\u0301', "(code page)" },
        { U'\U0001F600', "(code page)" },
        { U'\U0001D400', "(code page)" },
        { U'\u0378', "(code page)" },
        { U'\U0010FFFF', "(code page)" },
    };
    for (const Case& c : Cases)
        EXPECT_EQ(Spelt(Romanization::BuiltIn(), c.character), c.spelt) << Hex(c.character);

    // Without the Han readings, Han characters wait for them and nothing else does.
    const Romanization withoutHan;
    EXPECT_FALSE(withoutHan.HasHanReadings());
    for (const Case& c : Cases) {
        const bool han = Romanization::IsHan(c.character);
        EXPECT_EQ(Spelt(withoutHan, c.character), han ? "(needs the Han readings)" : c.spelt)
            << Hex(c.character);
    }
}

// The engine's tables are made at build time from the committed table; read here on their own,
// they must agree for every character it lists, and no other character may be romanized.
TEST(Romanization, SpellsEveryCharacterAsTheCommittedTableDoes)
{
    std::ifstream file(OSTREVAN_ROMANIZATION_TABLE);
    ASSERT_TRUE(file) << OSTREVAN_ROMANIZATION_TABLE;
    std::map<char32_t, std::string> listed;
    std::map<char32_t, bool> listedHan;
    std::string script;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#' || line.starts_with("ICU ")
            || line.starts_with("Unicode "))
            continue;
        if (line.starts_with("Script ")) {
            script = line.substr(7);
            continue;
        }
        std::istringstream fields(line);
        std::string range;
        std::string letters;
        fields >> range >> letters;
        const std::size_t dots = range.find("..");
        const auto first = static_cast<char32_t>(std::stoul(range.substr(0, dots), nullptr, 16));
        const auto last = dots == std::string::npos
            ? first
            : static_cast<char32_t>(std::stoul(range.substr(dots + 2), nullptr, 16));
        for (char32_t c = first; c <= last; ++c) {
            listed[c] = letters;
            listedHan[c] = script == "Han";
        }
    }
    ASSERT_GT(listed.size(), 138000u);
    std::size_t differing = 0;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c == 0xD800)
            c = 0xE000;
        if (c >= 0xFF01 && c <= 0xFF5E)
            continue; // fullwidth ASCII, the rule's first step
        const auto found = listed.find(c);
        const std::string expected = found == listed.end() ? "(code page)" : found->second;
        const std::string spelt = Spelt(Romanization::BuiltIn(), c);
        const bool han = found != listed.end() && listedHan[c];
        if (spelt != expected || Romanization::IsHan(c) != han) {
            if (++differing <= 20)
                ADD_FAILURE() << Hex(c) << ": the table has " << expected << ", the engine "
                              << spelt;
        }
    }
    EXPECT_EQ(differing, 0u);
}

std::vector<std::uint8_t> BuiltInTable()
{
    const std::span<const std::uint8_t> table = romanization_data::BuiltInHanReadings();
    return { table.begin(), table.end() };
}

// The page hands the engine the file it fetched: anything but the whole table, as written, is
// refused and leaves the romanization as it was.
TEST(HanReadings, RefusesWhatIsNotTheTable)
{
    const std::vector<std::uint8_t> table = BuiltInTable();
    ASSERT_TRUE(HanReadings::Read(table).has_value());
    std::vector<std::vector<std::uint8_t>> refused = {
        {},
        { 'H', 'A', 'N' },
        std::vector<std::uint8_t>(table.begin(), table.end() - 1),
        std::vector<std::uint8_t>(
            table.begin(), table.begin() + static_cast<long>(table.size() / 2)),
    };
    std::vector<std::uint8_t> longer = table;
    longer.push_back(0);
    refused.push_back(longer);
    std::vector<std::uint8_t> renamed = table;
    renamed[3] = '2';
    refused.push_back(renamed);
    // A page of HTML where the table should be, as a host that answers every address might give.
    const std::string_view html = "<!doctype html><title>Not found</title>"sv;
    refused.emplace_back(html.begin(), html.end());
    // Every reading's number set to all ones, beyond the last reading.
    std::vector<std::uint8_t> outOfRange = table;
    for (std::size_t i = outOfRange.size() - 64; i < outOfRange.size(); ++i)
        outOfRange[i] = 0xFF;
    refused.push_back(outOfRange);
    for (const auto& bytes : refused) {
        EXPECT_FALSE(HanReadings::Read(bytes).has_value()) << bytes.size() << " bytes";
        Romanization romanization;
        EXPECT_FALSE(romanization.AddHanReadings(bytes));
        EXPECT_FALSE(romanization.HasHanReadings());
    }
    Romanization fetched;
    EXPECT_TRUE(fetched.AddHanReadings(table));
    EXPECT_EQ(Spelt(fetched, U'\u4E3B'), "zhu");
}

} // namespace
} // namespace ostrevan
