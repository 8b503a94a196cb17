#pragma once

// Which code page a question is written in, decided from the characters it holds once the letters
// of other scripts are romanized (Romanization), so that the same text gets the same answer on
// every platform and in every front end: Windows-1252 when it holds every character; otherwise, if
// the question holds a letter of the Latin script outside 1252 (Unicode's Script property), the
// first of 1250, 1254, 1257 and 1258 (Central European, Turkish, Baltic, Vietnamese) that holds
// every character above ASCII, or failing that the one that holds the most of them, counting each
// time one occurs (a tie goes to the earlier); otherwise 1252.
//
// Whatever the chosen code page lacks becomes '?', and text is never normalised first. Line breaks,
// ill-formed sequences and romanized letters count for nothing here: they are the same in every
// code page.

#include "engine/CodePage.h"

#include <array>
#include <cstdint>

namespace ostrevan {

class CodePageChoice {
public:
    // Every character above ASCII that is left to the code pages, in any order, with its codes
    // and how many times it occurs.
    void Observe(char32_t character, const CharacterCodes& codes, std::uint64_t times = 1);

    CodePage Chosen() const;

private:
    bool AllWesternEuropean = true;
    bool LatinOutsideWesternEuropean = false;
    // For the Latin choice: characters above ASCII, and how many of them each candidate holds.
    std::uint64_t AboveAscii = 0;
    std::array<std::uint64_t, 4> LatinHeld{};
};

} // namespace ostrevan
