#pragma once

// Which code page a question is written in, decided from its characters alone, so that the same
// text gets the same answer on every platform and in every front end:
//
//  1. A question whose every character is in Windows-1252 uses 1252.
//  2. Otherwise the first of these scripts (as Unicode's Script property has them, half-width
//     forms, extensions and compatibility blocks included) that the question holds decides:
//     Hangul 949; Japanese kana 932; Han 936 if GB2312 holds every Han character of the question,
//     else 950 if 950 holds them all, else 936 (so Japanese written in kanji alone goes to 936);
//     Thai 874; Hebrew 1255; Arabic 1256; Greek 1253; Cyrillic 1251; Latin letters outside 1252:
//     the first of 1250, 1254, 1257 and 1258 that holds every character above ASCII, or failing
//     that the one that holds the most of them, counting each time one occurs (a tie goes to the
//     earlier). Anything else (emoji, Devanagari, arrows) leaves 1252.
//
// Whatever the chosen code page lacks becomes '?', and text is never normalised first. Line breaks
// and ill-formed sequences count for nothing here: they are the same in every code page.

#include "engine/CodePage.h"
#include "engine/CodePageData.h"

#include <cstdint>
#include <vector>

namespace ostrevan {

class CodePageChoice {
public:
    // Every character above ASCII, in any order, with its codes from the tables the choice is made
    // with, and how many times it occurs.
    void Observe(char32_t character, const CharacterCodes& codes, std::uint64_t times = 1);

    // The double-byte tables the choice needs, and so does the encoding, that `codePages` lacks;
    // while any is missing, Chosen() may be wrong.
    std::vector<CodePage> Missing(const CodePages& codePages) const;

    CodePage Chosen() const;

private:
    bool Holds(Script script) const
    {
        return (Scripts & (1u << static_cast<unsigned>(script))) != 0;
    }

    bool AllWesternEuropean = true;
    bool LatinOutsideWesternEuropean = false;
    unsigned Scripts = 0; // a bit for each Script
    bool HanAllInGb2312 = true;
    bool HanAllInTraditionalChinese = true;
    // For the Latin choice: characters above ASCII, and how many of them each candidate holds.
    std::uint64_t AboveAscii = 0;
    std::array<std::uint64_t, 4> LatinHeld{};
};

} // namespace ostrevan
