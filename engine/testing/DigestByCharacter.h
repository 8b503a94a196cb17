#pragma once

// The digest as its rules state it, one character at a time and reduced after every step: the
// plain definition the engine's fast digest is checked against by the tests and the fuzzers. It is
// kept apart from the engine on purpose, so that a mistake in one is not copied into the other.

#include "engine/QuestionDigest.h"

#include <cstdint>
#include <string_view>

namespace ostrevan::testing {

inline QuestionDigest DigestByCharacter(std::string_view question)
{
    constexpr std::string_view CommonLetters = "ADEHILNORSTU";
    QuestionDigest sums;
    const auto add = [](std::uint32_t& sum, unsigned amount) { sum = (sum + amount) & SumMask; };
    for (const char ch : question) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned u = c >= 'a' && c <= 'z' ? c - 32u : c;
        add(sums.WholeSum, u - 32u);
        if (CommonLetters.find(static_cast<char>(u)) != std::string_view::npos)
            add(sums.CommonSum, c - 31u);
        else if (u >= 'A' && u <= 'Z')
            add(sums.RareSum, u - 32u);
        else
            add(sums.OtherSum, u - 32u);
    }
    return sums;
}

} // namespace ostrevan::testing
