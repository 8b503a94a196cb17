#pragma once

// The data the code pages and their choice are built from, written at build time by
// tools/code-pages/make-code-pages.py from Python's codecs and Unicode's Scripts.txt. The
// double-byte mappings are in a library of their own (ostrevan-code-pages), so that a program can
// do without them.

#include "engine/CodePage.h"

#include <span>

namespace ostrevan {

// The scripts the choice of a code page looks for; Kana is Hiragana and Katakana together.
enum class Script : std::uint8_t {
    Other,
    Latin,
    Greek,
    Cyrillic,
    Hebrew,
    Arabic,
    Thai,
    Hangul,
    Kana,
    Han,
};

struct ScriptRange {
    char32_t first;
    char32_t last;
    Script script;
};

// Sorted by character; empty for a code page the function does not hold.
std::span<const CodePageMapping> SingleByteMappings(CodePage codePage);
std::span<const CodePageMapping> DoubleByteMappings(CodePage codePage);

// Sorted, non-overlapping ranges above ASCII for the scripts above; anything else is Other.
std::span<const ScriptRange> ScriptRanges();

} // namespace ostrevan
