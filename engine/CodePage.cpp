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

// Built once and shared by every set of tables.
const std::array<CodePageTable, 10>& SingleByteTables()
{
    static const std::array<CodePageTable, 10> tables = [] {
        const auto table
            = [](std::size_t i) { return CodePageTable(SingleByteMappings(AllCodePages[i])); };
        return std::array<CodePageTable, 10>{ table(0), table(1), table(2), table(3), table(4),
            table(5), table(6), table(7), table(8), table(9) };
    }();
    static_assert(IndexOf(CodePage::Japanese) == 10, "the single-byte code pages come first");
    return tables;
}

} // namespace

CodePages::CodePages()
{
    const auto& singleByte = SingleByteTables();
    for (std::size_t i = 0; i < singleByte.size(); ++i)
        Tables[i] = &singleByte[i];
}

void CodePages::Add(CodePage codePage, std::span<const CodePageMapping> mappings)
{
    if (!IsDoubleByte(codePage))
        return;
    Added.push_back(std::make_unique<CodePageTable>(mappings));
    Tables[IndexOf(codePage)] = Added.back().get();
}

CharacterCodes CodePages::Codes(char32_t character) const
{
    CharacterCodes codes{};
    for (std::size_t i = 0; i < Tables.size(); ++i) {
        if (Tables[i] != nullptr)
            codes[i] = Tables[i]->Code(character);
    }
    return codes;
}

char CodePageByte(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    const std::uint16_t code
        = SingleByteTables()[IndexOf(CodePage::WesternEuropean)].Code(character);
    return code == 0 ? '?' : static_cast<char>(code);
}

} // namespace ostrevan
