#pragma once

// The data the romanization is built from, written at build time by
// tools/romanization/make-romanization-tables.py from the committed table engine/Romanization.txt
// (ICU's romanization of every script but Latin). The Han readings, in their compact form, are in
// a library of their own (ostrevan-han-readings), so that the web page can do without them until
// a question needs them.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ostrevan::romanization_data {

struct CharacterRange {
    char32_t first;
    char32_t last;
};

// `count` characters from `first`, whose spellings start at `index` of the spellings.
struct LetterRun {
    char32_t first;
    std::uint16_t count;
    std::uint16_t index;
};

// The letters of the characters of every romanized script but Han and the Hangul syllables: each
// spelling is where its letters start in `pool`, times 16, plus how many there are; a character
// of a run with no letters (0) is '?', and so is a romanized character in no run.
struct SmallScripts {
    std::span<const LetterRun> runs;
    std::span<const std::uint16_t> spellings;
    std::string_view pool;
};

// A Hangul syllable's letters are its leading consonant's, its vowel's and its trailing
// consonant's, in the order of Unicode's composition of the syllables.
struct HangulParts {
    std::span<const std::string_view, 19> leads;
    std::span<const std::string_view, 21> vowels;
    std::span<const std::string_view, 28> trails;
};

// Every romanized character, and the Han characters among them: sorted, non-overlapping ranges.
std::span<const CharacterRange> RomanizedRanges();
std::span<const CharacterRange> HanRanges();
SmallScripts SmallScriptLetters();
HangulParts HangulSyllableParts();

// The Han readings in the compact form HanReadings reads (library ostrevan-han-readings).
std::span<const std::uint8_t> BuiltInHanReadings();

} // namespace ostrevan::romanization_data
