#include "engine/CodePage.h"

#include "engine/CodePageData.h"

namespace ostrevan {

CodePageTable::CodePageTable(std::span<const CodePageMapping> mappings)
    : Blocks(1)
{
    for (const CodePageMapping& mapping : mappings) {
        std::uint16_t& block = BlockOf[mapping.character >> 8];
        if (block == 0) {
            block = static_cast<std::uint16_t>(Blocks.size());
            Blocks.emplace_back();
        }
        Blocks[block][mapping.character & 0xFF] = mapping.code;
    }
}

namespace {

// Built once and shared by every consultation.
const std::array<CodePageTable, AllCodePages.size()>& Tables()
{
    static const std::array<CodePageTable, AllCodePages.size()> tables = [] {
        const auto table
            = [](std::size_t i) { return CodePageTable(SingleByteMappings(AllCodePages[i])); };
        return std::array<CodePageTable, AllCodePages.size()>{ table(0), table(1), table(2),
            table(3), table(4) };
    }();
    return tables;
}

} // namespace

const CodePageTable& TableOf(CodePage codePage)
{
    return Tables()[IndexOf(codePage)];
}

CharacterCodes CodesOf(char32_t character)
{
    CharacterCodes codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = Tables()[i].Code(character);
    return codes;
}

char CodePageByte(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    const std::uint16_t code = TableOf(CodePage::WesternEuropean).Code(character);
    return code == 0 ? '?' : static_cast<char>(code);
}

} // namespace ostrevan
