#pragma once

// Texts made to order for the engine's tests and benchmarks: random bytes, every byte value in a
// fixed pattern, bytes crowded around the letters, and English-like prose. Each is the same for the
// same arguments on every run and every machine, so a failure can always be reproduced.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace ostrevan::testing {

inline std::string RandomBytes(std::size_t size, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::string text(size, '\0');
    std::generate(
        text.begin(), text.end(), [&random] { return static_cast<char>(random() & 0xFF); });
    return text;
}

// Byte i is i * step (mod 256): with an odd step, each run of 256 holds every value once.
inline std::string EveryByteValue(std::size_t size, unsigned step)
{
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(i * step);
    return text;
}

// Bytes just around the letters, where a wrong comparison would show: '@' '[' '`' '{', every
// letter, and the same with bit 7 set (0xC0 to 0xFB, which must stay apart from the letters).
inline std::string AroundTheLetters(std::size_t size, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::string text(size, '\0');
    std::generate(text.begin(), text.end(),
        [&random] { return static_cast<char>(0x40 + (random() % 0x3C) + (random() % 2) * 0x80); });
    return text;
}

// Words and punctuation as a story problem has them, with CR LF line breaks.
inline std::string EnglishLike(std::size_t size, std::uint64_t seed)
{
    constexpr std::array<std::string_view, 24> Words = { "the", "of", "and", "a", "to", "in", "he",
        "she", "was", "that", "it", "his", "her", "with", "Ostrevan", "story", "could", "not",
        "leave", "tavern", "because", "night", "letter", "never" };
    constexpr std::array<std::string_view, 6> Gaps = { " ", " ", " ", ", ", ". ", ".\r\n" };
    std::mt19937_64 random(seed);
    std::string text;
    text.reserve(size + 16);
    while (text.size() < size) {
        text += Words[random() % Words.size()];
        text += Gaps[random() % Gaps.size()];
    }
    text.resize(size);
    return text;
}

} // namespace ostrevan::testing
