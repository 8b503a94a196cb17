#include "engine/CodePageChoice.h"

#include "engine/CodePageData.h"

#include <algorithm>

namespace ostrevan {

namespace {

constexpr std::array<CodePage, 4> LatinCandidates
    = { CodePage::CentralEuropean, CodePage::Turkish, CodePage::Baltic, CodePage::Vietnamese };

std::uint16_t CodeIn(const CharacterCodes& codes, CodePage codePage)
{
    return codes[IndexOf(codePage)];
}

bool IsLatin(char32_t character)
{
    const auto ranges = ScriptRanges();
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), character,
        [](char32_t c, const ScriptRange& range) { return c < range.first; });
    return after != ranges.begin() && character <= (after - 1)->last
        && (after - 1)->script == Script::Latin;
}

} // namespace

void CodePageChoice::Observe(char32_t character, const CharacterCodes& codes, std::uint64_t times)
{
    const bool westernEuropean = CodeIn(codes, CodePage::WesternEuropean) != 0;
    AllWesternEuropean = AllWesternEuropean && westernEuropean;
    if (!westernEuropean && IsLatin(character))
        LatinOutsideWesternEuropean = true;
    AboveAscii += times;
    for (std::size_t i = 0; i < LatinCandidates.size(); ++i) {
        if (CodeIn(codes, LatinCandidates[i]) != 0)
            LatinHeld[i] += times;
    }
}

CodePage CodePageChoice::Chosen() const
{
    if (AllWesternEuropean || !LatinOutsideWesternEuropean)
        return CodePage::WesternEuropean;
    // The first that holds them all, else the first that holds the most.
    std::size_t best = 0;
    for (std::size_t i = 0; i < LatinCandidates.size(); ++i) {
        if (LatinHeld[i] == AboveAscii)
            return LatinCandidates[i];
        if (LatinHeld[i] > LatinHeld[best])
            best = i;
    }
    return LatinCandidates[best];
}

} // namespace ostrevan
