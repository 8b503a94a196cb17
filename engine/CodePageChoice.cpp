#include "engine/CodePageChoice.h"

#include <algorithm>
#include <iterator>

namespace ostrevan {

namespace {

constexpr std::array<CodePage, 4> LatinCandidates
    = { CodePage::CentralEuropean, CodePage::Turkish, CodePage::Baltic, CodePage::Vietnamese };

// The code pages the scripts decide, in the order they are looked for.
struct ScriptCodePage {
    Script script;
    CodePage codePage;
};
constexpr ScriptCodePage SingleByteScripts[] = {
    { Script::Thai, CodePage::Thai },
    { Script::Hebrew, CodePage::Hebrew },
    { Script::Arabic, CodePage::Arabic },
    { Script::Greek, CodePage::Greek },
    { Script::Cyrillic, CodePage::Cyrillic },
};

std::uint16_t CodeIn(const CharacterCodes& codes, CodePage codePage)
{
    return codes[IndexOf(codePage)];
}

// GB2312 is the part of 936 whose lead and trail bytes both lie in 0xA1..0xFE.
bool InGb2312(std::uint16_t code)
{
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFFu;
    return lead >= 0xA1 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE;
}

Script ScriptOf(char32_t character)
{
    const auto ranges = ScriptRanges();
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), character,
        [](char32_t c, const ScriptRange& range) { return c < range.first; });
    if (after == ranges.begin())
        return Script::Other;
    const ScriptRange& range = *(after - 1);
    return character <= range.last ? range.script : Script::Other;
}

} // namespace

void CodePageChoice::Observe(char32_t character, const CharacterCodes& codes, std::uint64_t times)
{
    const bool westernEuropean = CodeIn(codes, CodePage::WesternEuropean) != 0;
    AllWesternEuropean = AllWesternEuropean && westernEuropean;
    const Script script = ScriptOf(character);
    Scripts |= 1u << static_cast<unsigned>(script);
    if (script == Script::Latin && !westernEuropean)
        LatinOutsideWesternEuropean = true;
    if (script == Script::Han) {
        HanAllInGb2312 = HanAllInGb2312 && InGb2312(CodeIn(codes, CodePage::SimplifiedChinese));
        HanAllInTraditionalChinese
            = HanAllInTraditionalChinese && CodeIn(codes, CodePage::TraditionalChinese) != 0;
    }
    AboveAscii += times;
    for (std::size_t i = 0; i < LatinCandidates.size(); ++i) {
        if (CodeIn(codes, LatinCandidates[i]) != 0)
            LatinHeld[i] += times;
    }
}

std::vector<CodePage> CodePageChoice::Missing(const CodePages& codePages) const
{
    // Without a table its characters have no codes there, and a text that needs one chooses a
    // double-byte code page all the same; between 936 and 950 both tables decide.
    const CodePage chosen = Chosen();
    std::vector<CodePage> needed;
    if (chosen == CodePage::SimplifiedChinese || chosen == CodePage::TraditionalChinese)
        needed = { CodePage::SimplifiedChinese, CodePage::TraditionalChinese };
    else if (IsDoubleByte(chosen))
        needed = { chosen };
    std::erase_if(needed, [&](CodePage codePage) { return codePages.Has(codePage); });
    return needed;
}

CodePage CodePageChoice::Chosen() const
{
    if (AllWesternEuropean)
        return CodePage::WesternEuropean;
    if (Holds(Script::Hangul))
        return CodePage::Korean;
    if (Holds(Script::Kana))
        return CodePage::Japanese;
    if (Holds(Script::Han)) {
        if (!HanAllInGb2312 && HanAllInTraditionalChinese)
            return CodePage::TraditionalChinese;
        return CodePage::SimplifiedChinese;
    }
    const auto* decider = std::find_if(std::begin(SingleByteScripts), std::end(SingleByteScripts),
        [this](const ScriptCodePage& d) { return Holds(d.script); });
    if (decider != std::end(SingleByteScripts))
        return decider->codePage;
    if (LatinOutsideWesternEuropean) {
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
    return CodePage::WesternEuropean;
}

} // namespace ostrevan
