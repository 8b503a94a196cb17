#include "engine/Romanization.h"

#include "engine/RomanizationData.h"

#include <algorithm>

namespace ostrevan {

namespace {

using namespace romanization_data;

constexpr char32_t FullwidthFirst = 0xFF01;
constexpr char32_t FullwidthLast = 0xFF5E;
// The fullwidth forms stand for ASCII 0x21 to 0x7E, in order.
constexpr std::string_view AsciiForms
    = "!\"#$%&'()*+,-./"
      "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
static_assert(AsciiForms.size() == FullwidthLast - FullwidthFirst + 1);

constexpr char32_t HangulFirst = 0xAC00;
constexpr char32_t HangulLast = 0xD7A3;
constexpr std::string_view NoLetters = "?";

bool InRanges(std::span<const CharacterRange> ranges, char32_t character)
{
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), character,
        [](char32_t c, const CharacterRange& range) { return c < range.first; });
    return after != ranges.begin() && character <= (after - 1)->last;
}

std::string_view SmallScriptLettersOf(char32_t character)
{
    const SmallScripts scripts = SmallScriptLetters();
    const auto after = std::upper_bound(scripts.runs.begin(), scripts.runs.end(), character,
        [](char32_t c, const LetterRun& run) { return c < run.first; });
    if (after == scripts.runs.begin())
        return NoLetters;
    const LetterRun& run = *(after - 1);
    if (character - run.first >= run.count)
        return NoLetters;
    const std::uint16_t spelling = scripts.spellings[run.index + (character - run.first)];
    if (spelling == 0)
        return NoLetters;
    return scripts.pool.substr(spelling >> 4, spelling & 0xFu);
}

SpeltCharacter Ascii(std::string_view text)
{
    SpeltCharacter spelt{ Spelling::Ascii, static_cast<std::uint8_t>(text.size()), {} };
    std::copy(text.begin(), text.end(), spelt.letters.begin());
    return spelt;
}

// A Hangul syllable is composed as (lead * 21 + vowel) * 28 + trail, and its letters are its
// three parts' one after another.
SpeltCharacter HangulSyllable(char32_t syllable)
{
    const HangulParts parts = HangulSyllableParts();
    const std::size_t at = syllable - HangulFirst;
    SpeltCharacter spelt{ Spelling::Ascii, 0, {} };
    for (const std::string_view part : { parts.leads[at / (std::size_t{ 21 } * 28)],
             parts.vowels[at / 28 % 21], parts.trails[at % 28] }) {
        std::copy(part.begin(), part.end(), spelt.letters.begin() + spelt.size);
        spelt.size = static_cast<std::uint8_t>(spelt.size + part.size());
    }
    return spelt;
}

} // namespace

bool Romanization::AddHanReadings(std::span<const std::uint8_t> table)
{
    std::optional<HanReadings> readings = HanReadings::Read(table);
    if (!readings)
        return false;
    Han = std::move(readings);
    return true;
}

bool Romanization::IsHan(char32_t character)
{
    return InRanges(HanRanges(), character);
}

SpeltCharacter Romanization::Spell(char32_t character) const
{
    if (character >= FullwidthFirst && character <= FullwidthLast)
        return Ascii(AsciiForms.substr(character - FullwidthFirst, 1));
    if (!InRanges(RomanizedRanges(), character))
        return {};
    if (character >= HangulFirst && character <= HangulLast)
        return HangulSyllable(character);
    if (!IsHan(character))
        return Ascii(SmallScriptLettersOf(character));
    if (!Han)
        return { Spelling::NeedsHanReadings, 0, {} };
    const std::string_view letters = Han->LettersOf(character);
    return Ascii(letters.empty() ? NoLetters : letters);
}

} // namespace ostrevan
