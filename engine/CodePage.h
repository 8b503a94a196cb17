#pragma once

// The Windows code pages a question can be written in, and their tables: which bytes each holds
// for a Unicode character. A table holds round-trip mappings only, so a character the code page
// lacks has no code at all, never a look-alike. The single-byte tables are part of the engine; the
// four double-byte ones are large, so a program links them in (BuiltIn) or, like the web page,
// adds them as it fetches them. Which code page a question uses is CodePageChoice's decision.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ostrevan {

enum class CodePage : std::uint16_t {
    Thai = 874,
    Japanese = 932,
    SimplifiedChinese = 936,
    Korean = 949,
    TraditionalChinese = 950,
    CentralEuropean = 1250,
    Cyrillic = 1251,
    WesternEuropean = 1252,
    Greek = 1253,
    Turkish = 1254,
    Hebrew = 1255,
    Arabic = 1256,
    Baltic = 1257,
    Vietnamese = 1258,
};

inline constexpr std::array<CodePage, 14> AllCodePages
    = { CodePage::WesternEuropean, CodePage::CentralEuropean, CodePage::Cyrillic, CodePage::Greek,
          CodePage::Turkish, CodePage::Hebrew, CodePage::Arabic, CodePage::Baltic,
          CodePage::Vietnamese, CodePage::Thai, CodePage::Japanese, CodePage::SimplifiedChinese,
          CodePage::Korean, CodePage::TraditionalChinese };

inline constexpr std::array<CodePage, 4> DoubleByteCodePages = { CodePage::Japanese,
    CodePage::SimplifiedChinese, CodePage::Korean, CodePage::TraditionalChinese };

// Where a code page sits in AllCodePages, for arrays kept per code page.
constexpr std::size_t IndexOf(CodePage codePage)
{
    for (std::size_t i = 0; i < AllCodePages.size(); ++i) {
        if (AllCodePages[i] == codePage)
            return i;
    }
    return 0;
}

constexpr bool IsDoubleByte(CodePage codePage)
{
    return IndexOf(codePage) >= IndexOf(CodePage::Japanese);
}

// A character's code: one byte when below 0x100, else the lead byte times 256 plus the trail byte.
// No character above ASCII has the code 0, which therefore stands for "not in the code page".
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

// What a character above ASCII is written as in a code page: its code in `table`, or '?' where the
// table lacks it or there is no table.
inline std::uint16_t CodeOrQuestionMark(const CodePageTable* table, char32_t character)
{
    const std::uint16_t code = table != nullptr ? table->Code(character) : 0;
    return code != 0 ? code : std::uint16_t{ '?' };
}

// A character's code in each code page (by IndexOf), 0 where the page lacks it or has no table.
using CharacterCodes = std::array<std::uint16_t, AllCodePages.size()>;

// The tables one consultation may encode with: every single-byte one, and the double-byte ones
// that are at hand.
class CodePages {
public:
    // The single-byte tables alone.
    CodePages();

    // Every table, the double-byte ones linked into the program (library ostrevan-code-pages).
    static const CodePages& BuiltIn();

    // Adds a double-byte table, as the page does once it has fetched one.
    void Add(CodePage codePage, std::span<const CodePageMapping> mappings);

    bool Has(CodePage codePage) const { return Tables[IndexOf(codePage)] != nullptr; }
    const CodePageTable* Find(CodePage codePage) const { return Tables[IndexOf(codePage)]; }
    CharacterCodes Codes(char32_t character) const;

private:
    std::array<const CodePageTable*, AllCodePages.size()> Tables{};
    std::vector<std::unique_ptr<CodePageTable>> Added;
};

// The Windows-1252 byte of a character, or '?'. Like Windows itself, the five unassigned bytes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for the C1 controls of the same value.
char CodePageByte(char32_t character);

} // namespace ostrevan
