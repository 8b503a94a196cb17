#pragma once

// The oracle's whole vocabulary: 116 prompts for a writer who is stuck, in a fixed order. An
// answer picks entries by position alone, so the order is as much a part of every answer as the
// wording. The table only hands texts out; choosing positions is the answer's job.

#include <array>
#include <cstdint>
#include <string_view>

namespace ostrevan {

using DeclarationTable = std::array<std::string_view, 116>;

// The complete table. Its texts are constants of the program and outlive every copy of it.
DeclarationTable FillDeclarationTable();

// The entry at position n mod 116, so any 31-bit sum picks an entry: 2^31 - 1 picks position 7.
inline std::string_view DeclarationAt(const DeclarationTable& table, std::uint32_t n)
{
    return table[n % table.size()];
}

} // namespace ostrevan
