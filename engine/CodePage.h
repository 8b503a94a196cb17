#pragma once

// The Windows code pages a question's Latin letters can be written in, and their tables: which
// byte each holds for a Unicode character. A table holds round-trip mappings only, so a character
// the code page lacks has no code at all, never a look-alike. Which code page a question uses is
// CodePageChoice's decision; the letters of other scripts are romanized before any code page sees
// them (Romanization).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ostrevan {

enum class CodePage : std::uint16_t {
    CentralEuropean = 1250,
    WesternEuropean = 1252,
    Turkish = 1254,
    Baltic = 1257,
    Vietnamese = 1258,
};

inline constexpr std::array<CodePage, 5> AllCodePages = { CodePage::WesternEuropean,
    CodePage::CentralEuropean, CodePage::Turkish, CodePage::Baltic, CodePage::Vietnamese };

// Where a code page sits in AllCodePages, for arrays kept per code page.
constexpr std::size_t IndexOf(CodePage codePage)
{
    for (std::size_t i = 0; i < AllCodePages.size(); ++i) {
        if (AllCodePages[i] == codePage)
            return i;
    }
    return 0;
}

// A character's byte in a code page. No character above ASCII has the code 0, which therefore
// stands for "not in the code page".
struct CodePageMapping {
    char16_t character;
    std::uint16_t code;
};

class CodePageTable {
public:
    explicit CodePageTable(std::span<const CodePageMapping> mappings);

    // The code of a character above ASCII, or 0. Every code page here holds ASCII as itself and
    // nothing beyond the Basic Multilingual Plane.
    std::uint16_t Code(char32_t character) const
    {
        if (character > 0xFFFF)
            return 0;
        return Blocks[BlockOf[character >> 8]][character & 0xFF];
    }

private:
    // Blocks of 256 characters; block 0 holds nothing, and every empty block points to it.
    std::array<std::uint16_t, 256> BlockOf{};
    std::vector<std::array<std::uint16_t, 256>> Blocks;
};

// The table of a code page, built once for the whole program.
const CodePageTable& TableOf(CodePage codePage);

// What a character above ASCII is written as in a code page: its code, or '?' where it lacks it.
inline std::uint16_t CodeOrQuestionMark(const CodePageTable& table, char32_t character)
{
    const std::uint16_t code = table.Code(character);
    return code != 0 ? code : std::uint16_t{ '?' };
}

// A character's code in each code page (by IndexOf), 0 where the page lacks it.
using CharacterCodes = std::array<std::uint16_t, AllCodePages.size()>;
CharacterCodes CodesOf(char32_t character);

// The Windows-1252 byte of a character, or '?'. Like Windows itself, the five unassigned bytes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for the C1 controls of the same value.
char CodePageByte(char32_t character);

} // namespace ostrevan
