#!/usr/bin/env python3
"""Writes the engine's romanization tables at build time from the committed romanization table
(engine/Romanization.txt), with nothing but Python's standard library:

  RomanizationTables.cpp   every romanized character as ranges, the Han characters among them,
                           the letters of the small scripts' characters, and the letters of the
                           parts of a Hangul syllable (each syllable is its leading consonant's,
                           its vowel's and its trailing consonant's, which is checked here for
                           all 11,172 of them);
  HanReadingsData.cpp      the Han readings in their compact form, for the programs that carry
                           them (library ostrevan-han-readings);
  han-readings.bin         the same bytes, for the web page, which fetches them when a question
                           needs them.

The compact form (little-endian; engine/HanReadings.h reads it):
  "HAN1"; u16 R, then R readings, each a u8 length and its letters; u8 W, the bits of a reading's
  number; u16 N, then N ranges of Han characters, each u32 first and u32 last; a bit for each of
  those characters in turn, set where it has a reading, least significant bit first; then for
  each set bit the number of its reading in W bits, least significant bit first.

Usage: make-romanization-tables.py TABLE OUTPUT_DIR
"""

import pathlib
import struct
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import romanization_table  # noqa: E402

HANGUL_FIRST = 0xAC00
LEADS, VOWELS, TRAILS = 19, 21, 28
HANGUL_LAST = HANGUL_FIRST + LEADS * VOWELS * TRAILS - 1


def ranges(characters):
    """Sorted characters as inclusive ranges."""
    merged = []
    for c in sorted(characters):
        if merged and merged[-1][1] + 1 == c:
            merged[-1][1] = c
        else:
            merged.append([c, c])
    return merged


def hangul_parts(letters):
    """The letters of each leading consonant, vowel and trailing consonant, such that every
    syllable's letters are theirs in that order."""
    def syllable(lead, vowel, trail):
        return letters[HANGUL_FIRST + (lead * VOWELS + vowel) * TRAILS + trail]

    # The silent leading consonant (11) shows the vowels and trailing consonants on their own.
    vowels = [syllable(11, v, 0) for v in range(VOWELS)]
    trails = [syllable(11, 0, t)[len(vowels[0]):] for t in range(TRAILS)]
    leads = [syllable(lead, 0, 0)[: -len(vowels[0])] for lead in range(LEADS)]
    for lead in range(LEADS):
        for vowel in range(VOWELS):
            for trail in range(TRAILS):
                made = leads[lead] + vowels[vowel] + trails[trail]
                if syllable(lead, vowel, trail) != made:
                    c = HANGUL_FIRST + (lead * VOWELS + vowel) * TRAILS + trail
                    raise ValueError(f"U+{c:04X} is {syllable(lead, vowel, trail)}, not {made}: Hangul is no longer built from its parts")
    return leads, vowels, trails


def han_readings(han, letters):
    readings = sorted({letters[c] for c in han if letters[c] != "?"})
    number = {reading: i for i, reading in enumerate(readings)}
    width = max(1, (len(readings) - 1).bit_length())
    out = bytearray(b"HAN1")
    out += struct.pack("<H", len(readings))
    for reading in readings:
        out += struct.pack("<B", len(reading)) + reading.encode("ascii")
    out += struct.pack("<B", width)
    han_ranges = ranges(han)
    out += struct.pack("<H", len(han_ranges))
    for first, last in han_ranges:
        out += struct.pack("<II", first, last)
    bits = 0
    count = 0
    numbers = []
    for first, last in han_ranges:
        for c in range(first, last + 1):
            if letters[c] != "?":
                bits |= 1 << count
                numbers.append(number[letters[c]])
            count += 1
    out += bits.to_bytes((count + 7) // 8, "little")
    packed = 0
    for i, n in enumerate(numbers):
        packed |= n << (i * width)
    out += packed.to_bytes((len(numbers) * width + 7) // 8, "little")
    return bytes(out)


def cpp_string(text):
    return '"' + text + '"'


def engine_source(table):
    han = [c for c in table.letters if table.scripts[c] == "Han"]
    syllables = range(HANGUL_FIRST, HANGUL_LAST + 1)
    if any(table.scripts.get(c) != "Hangul" for c in syllables):
        raise ValueError("the Hangul syllables are not all in the table")
    leads, vowels, trails = hangul_parts(table.letters)
    small = sorted(
        c
        for c, letters in table.letters.items()
        if letters != "?" and table.scripts[c] != "Han" and not HANGUL_FIRST <= c <= HANGUL_LAST
    )
    pool = ""
    at = {}
    for c in small:
        letters = table.letters[c]
        if letters not in at:
            found = pool.find(letters)
            at[letters] = found if found >= 0 else len(pool)
            if found < 0:
                pool += letters
    assert len(pool) < 1 << 12 and max(len(table.letters[c]) for c in small) < 16

    def range_list(name, characters):
        lines = [f"constexpr CharacterRange {name}[] = {{"]
        entries = [f"{{0x{a:04X},0x{b:04X}}}" for a, b in ranges(characters)]
        for i in range(0, len(entries), 6):
            lines.append("    " + ",".join(entries[i : i + 6]) + ",")
        return "\n".join(lines) + "\n};\n"

    def strings(name, values):
        return f"constexpr std::array<std::string_view, {len(values)}> {name} = {{ " + ", ".join(
            cpp_string(v) for v in values
        ) + " };\n"

    text = [
        f"// Written by tools/romanization/make-romanization-tables.py from engine/Romanization.txt\n"
        f"// (ICU {table.icu}, Unicode {table.unicode}); do not edit.\n",
        '#include "engine/RomanizationData.h"\n\n#include <array>\n\n',
        "namespace ostrevan::romanization_data {\n\nnamespace {\n\nusing namespace std::string_view_literals;\n\n// clang-format off\n",
        range_list("Romanized", table.letters),
        range_list("Han", han),
        "constexpr std::string_view Pool =\n",
    ]
    for i in range(0, len(pool), 96):
        text.append(f"    {cpp_string(pool[i : i + 96])}\n")
    text.append("    ;\n")
    # Runs of characters with letters, gaps of a few characters without included (their letters
    # are none, which is "?"), and for each character of a run where its letters start in the
    # pool, times 16, plus how many there are.
    runs = []
    for c in small:
        if runs and c - runs[-1][1] <= 8:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    spellings = []
    text.append("constexpr LetterRun Runs[] = {\n")
    entries = []
    for first, last in runs:
        entries.append(f"{{0x{first:04X},{last - first + 1},{len(spellings)}}}")
        for c in range(first, last + 1):
            letters = table.letters.get(c, "?")
            spellings.append(0 if letters == "?" else at[letters] << 4 | len(letters))
    for i in range(0, len(entries), 6):
        text.append("    " + ",".join(entries[i : i + 6]) + ",\n")
    text.append("};\n")
    text.append("constexpr std::uint16_t Spellings[] = {\n")
    for i in range(0, len(spellings), 16):
        text.append("    " + ",".join(str(n) for n in spellings[i : i + 16]) + ",\n")
    text.append("};\n")
    text.append(strings("Leads", leads))
    text.append(strings("Vowels", vowels))
    text.append(strings("Trails", trails))
    text.append("// clang-format on\n\n} // namespace\n\n")
    text.append(
        "std::span<const CharacterRange> RomanizedRanges()\n{\n    return Romanized;\n}\n\n"
        "std::span<const CharacterRange> HanRanges()\n{\n    return Han;\n}\n\n"
        "SmallScripts SmallScriptLetters()\n{\n    return { Runs, Spellings, Pool };\n}\n\n"
        "HangulParts HangulSyllableParts()\n{\n    return { Leads, Vowels, Trails };\n}\n\n"
        "} // namespace ostrevan::romanization_data\n"
    )
    return "".join(text), han


def han_source(table, data):
    text = [
        f"// Written by tools/romanization/make-romanization-tables.py from engine/Romanization.txt\n"
        f"// (ICU {table.icu}, Unicode {table.unicode}); do not edit.\n",
        '#include "engine/RomanizationData.h"\n\nnamespace ostrevan::romanization_data {\n\nnamespace {\n\n// clang-format off\n',
        f"constexpr std::uint8_t Data[{len(data)}] = {{\n",
    ]
    for i in range(0, len(data), 24):
        text.append("    " + ",".join(str(b) for b in data[i : i + 24]) + ",\n")
    text.append("};\n// clang-format on\n\n} // namespace\n\n")
    text.append("std::span<const std::uint8_t> BuiltInHanReadings()\n{\n    return Data;\n}\n\n")
    text.append("} // namespace ostrevan::romanization_data\n")
    return "".join(text)


def write(path, content):
    # Left alone when unchanged, so that a rebuild does not recompile the tables.
    path = pathlib.Path(path)
    data = content.encode() if isinstance(content, str) else content
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    table = romanization_table.read(sys.argv[1])
    output = pathlib.Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    source, han = engine_source(table)
    data = han_readings(han, table.letters)
    write(output / "RomanizationTables.cpp", source)
    write(output / "HanReadingsData.cpp", han_source(table, data))
    write(output / "han-readings.bin", data)


if __name__ == "__main__":
    main()
