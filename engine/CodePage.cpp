#include "engine/CodePage.h"

#include "engine/CodePageData.h"

namespace ostrevan {

CodePageTable::CodePageTable(std::span<const CodePageMapping> mappings)
    : blocks_(1)
{
    for (const CodePageMapping& mapping : mappings) {
        std::uint16_t& block = blockOf_[mapping.character >> 8];
        if (block == 0) {
            block = static_cast<std::uint16_t>(blocks_.size());
            blocks_.emplace_back();
        }
        blocks_[block][mapping.character & 0xFF] = mapping.code;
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
        tables_[i] = &singleByte[i];
}

void CodePages::Add(CodePage codePage, std::span<const CodePageMapping> mappings)
{
    if (!IsDoubleByte(codePage))
        return;
    added_.push_back(std::make_unique<CodePageTable>(mappings));
    tables_[IndexOf(codePage)] = added_.back().get();
}

CharacterCodes CodePages::Codes(char32_t character) const
{
    CharacterCodes codes{};
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        if (tables_[i] != nullptr)
            codes[i] = tables_[i]->Code(character);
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
