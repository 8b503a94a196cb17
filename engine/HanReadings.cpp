#include "engine/HanReadings.h"

#include <algorithm>
#include <bit>

namespace ostrevan {

namespace {

// Reads little-endian numbers from the front of the bytes, failing once they run out.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : Bytes(bytes)
    {
    }

    bool Failed() const { return Fail; }

    std::uint32_t Number(std::size_t size)
    {
        std::uint32_t value = 0;
        const std::span<const std::uint8_t> taken = Take(size);
        for (std::size_t i = 0; i < taken.size(); ++i)
            value |= std::uint32_t{ taken[i] } << (8 * i);
        return value;
    }

    std::span<const std::uint8_t> Take(std::size_t size)
    {
        if (Fail || size > Bytes.size()) {
            Fail = true;
            return {};
        }
        const std::span<const std::uint8_t> taken = Bytes.first(size);
        Bytes = Bytes.subspan(size);
        return taken;
    }

    std::size_t Left() const { return Bytes.size(); }

private:
    std::span<const std::uint8_t> Bytes;
    bool Fail = false;
};

} // namespace

std::optional<HanReadings> HanReadings::Read(std::span<const std::uint8_t> bytes)
{
    Reader reader(bytes);
    const std::span<const std::uint8_t> magic = reader.Take(4);
    if (reader.Failed() || !std::equal(magic.begin(), magic.end(), "HAN1"))
        return std::nullopt;
    HanReadings readings;
    const std::uint32_t count = reader.Number(2);
    readings.Starts.push_back(0);
    for (std::uint32_t i = 0; i < count && !reader.Failed(); ++i) {
        const std::span<const std::uint8_t> letters = reader.Take(reader.Number(1));
        readings.Letters.append(letters.begin(), letters.end());
        readings.Starts.push_back(static_cast<std::uint32_t>(readings.Letters.size()));
    }
    readings.Width = reader.Number(1);
    const std::uint32_t ranges = reader.Number(2);
    std::uint32_t bits = 0;
    for (std::uint32_t i = 0; i < ranges && !reader.Failed(); ++i) {
        const char32_t first = reader.Number(4);
        const char32_t last = reader.Number(4);
        const bool ordered = readings.Ranges.empty() || readings.Ranges.back().last < first;
        if (first > last || last > 0x10FFFF || !ordered)
            return std::nullopt;
        readings.Ranges.push_back({ first, last, bits });
        bits += last - first + 1;
    }
    if (reader.Failed() || readings.Width == 0 || readings.Width > 16 || count == 0)
        return std::nullopt;
    const std::span<const std::uint8_t> hasReading = reader.Take((bits + 7) / 8);
    readings.HasReading.assign((bits + 63) / 64, 0);
    for (std::size_t i = 0; i < hasReading.size(); ++i)
        readings.HasReading[i / 8] |= std::uint64_t{ hasReading[i] } << (8 * (i % 8));
    std::uint32_t set = 0;
    for (const std::uint64_t word : readings.HasReading) {
        readings.ReadingsBefore.push_back(set);
        set += static_cast<std::uint32_t>(std::popcount(word));
    }
    // The numbers, and room to read two bytes past the last of them.
    const std::uint64_t numberBytes = (std::uint64_t{ set } * readings.Width + 7) / 8;
    const std::span<const std::uint8_t> numbers = reader.Take(numberBytes);
    if (reader.Failed() || reader.Left() != 0)
        return std::nullopt;
    readings.Numbers.assign(numbers.begin(), numbers.end());
    readings.Numbers.resize(readings.Numbers.size() + 2);
    for (std::uint32_t i = 0; i < set; ++i) {
        if (readings.NumberAt(i) >= count)
            return std::nullopt;
    }
    return readings;
}

std::uint32_t HanReadings::NumberAt(std::uint32_t index) const
{
    // A number of up to 16 bits spans at most three bytes, the last of them padding at the end.
    const std::uint64_t at = std::uint64_t{ index } * Width;
    const std::size_t byte = at / 8;
    const std::uint32_t bytes = std::uint32_t{ Numbers[byte] }
        | std::uint32_t{ Numbers[byte + 1] } << 8 | std::uint32_t{ Numbers[byte + 2] } << 16;
    return (bytes >> (at % 8)) & ((1u << Width) - 1);
}

std::string_view HanReadings::LettersOf(char32_t character) const
{
    const auto after = std::upper_bound(Ranges.begin(), Ranges.end(), character,
        [](char32_t c, const Range& range) { return c < range.first; });
    if (after == Ranges.begin() || character > (after - 1)->last)
        return {};
    const std::uint32_t bit = (after - 1)->bit + (character - (after - 1)->first);
    const std::uint64_t word = HasReading[bit / 64];
    const std::uint64_t below = (std::uint64_t{ 1 } << (bit % 64)) - 1;
    if ((word >> (bit % 64) & 1) == 0)
        return {};
    const std::uint32_t n = NumberAt(
        ReadingsBefore[bit / 64] + static_cast<std::uint32_t>(std::popcount(word & below)));
    return std::string_view(Letters).substr(Starts[n], Starts[n + 1] - Starts[n]);
}

} // namespace ostrevan
