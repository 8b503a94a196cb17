#pragma once

// The data the code pages and their choice are built from, written at build time by
// tools/code-pages/make-code-pages.py from Python's codecs and Unicode's Scripts.txt.

#include "engine/CodePage.h"

#include <span>

namespace ostrevan {

// The one script the choice of a code page looks for.
enum class Script : std::uint8_t {
    Other,
    Latin,
};

struct ScriptRange {
    char32_t first;
    char32_t last;
    Script script;
};

// Sorted by character; empty for a code page the function does not hold.
std::span<const CodePageMapping> SingleByteMappings(CodePage codePage);

// Sorted, non-overlapping ranges above ASCII of the Latin script; anything else is Other.
std::span<const ScriptRange> ScriptRanges();

} // namespace ostrevan
