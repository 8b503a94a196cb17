#pragma once

// The readings of the Han characters: for each, the letters of its Mandarin reading as ICU
// romanizes it (主 is "zhu"), for the 45,233 characters that have one, in the Basic Multilingual
// Plane and beyond it. They are carried in a compact form, the same in every program and in the
// file the web page fetches: the four hundred or so distinct readings once, a bit for each Han
// character that says whether it has one, and the number of its reading in a few bits.
// tools/romanization/make-romanization-tables.py writes that form; this reads it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

class HanReadings {
public:
    // The readings in their compact form; nothing when the bytes are not such a table.
    static std::optional<HanReadings> Read(std::span<const std::uint8_t> bytes);

    // The letters of a Han character's reading; empty where it has none, or is not Han.
    std::string_view LettersOf(char32_t character) const;

private:
    HanReadings() = default;

    // The number of the reading of the index-th character that has one.
    std::uint32_t NumberAt(std::uint32_t index) const;

    // Han characters from `first` to `last`, whose bits start at bit `bit`.
    struct Range {
        char32_t first;
        char32_t last;
        std::uint32_t bit;
    };
    std::vector<Range> Ranges;
    // A bit for each character of the ranges: whether it has a reading; and how many of the
    // earlier words' bits are set, which numbers the readings in order.
    std::vector<std::uint64_t> HasReading;
    std::vector<std::uint32_t> ReadingsBefore;
    // The number of each character's reading, in `Width` bits each, least significant bit first.
    std::vector<std::uint8_t> Numbers;
    unsigned Width = 0;
    // Reading n's letters are Letters[Starts[n], Starts[n + 1]).
    std::string Letters;
    std::vector<std::uint32_t> Starts;
};

} // namespace ostrevan
