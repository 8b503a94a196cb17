#pragma once

// A consultation: the question's digest chooses three declarations, which are laid out as a
// numbered list under a fixed header, optionally followed by a pointer into Velmarch`s dictionary.
// The result is exactly the text the window shows, with CR LF line breaks; showing it, and turning
// typed Unicode text into question bytes, are left to the callers.

#include "DeclarationTable.h"
#include "QuestionDigest.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevan {

// The three sums an answer shows, once coinciding sums have been pulled apart.
struct AnswerSums {
    std::uint32_t WholeSum = 0;
    std::uint32_t CommonSum = 0;
    std::uint32_t RareSum = 0;

    friend bool operator==(const AnswerSums&, const AnswerSums&) = default;
};

// 4 when WholeSum equals CommonSum, plus 2 when CommonSum equals RareSum, plus 1 when RareSum
// equals OtherSum: only neighbouring sums are compared.
int CoincidenceCode(const QuestionDigest& digest);

AnswerSums SeparateCoincidences(const QuestionDigest& digest);

// "\r\n\r\nAlso see Velmarch`s DICTIONARY OF PHILOSOPHY, page P, column C, starting at about
// line L." with P in 1..380, C in 1..2 and L in 1..50.
std::string ReferenceLine(const AnswerSums& sums);

std::string ComposeAnswer(
    const DeclarationTable& table, const QuestionDigest& digest, bool reference);

std::string ComposeAnswer(const DeclarationTable& table, std::string_view question, bool reference);

} // namespace ostrevan
