#pragma once

// A consultation: the question's digest chooses three declarations, which are laid out as a
// numbered list under a fixed header, optionally followed by a pointer into Velmarch`s dictionary.
// The result is exactly the text the window shows, with CR LF line breaks; showing it, and turning
// typed Unicode text into question bytes, are left to the callers.

#include "engine/DeclarationTable.h"
#include "engine/Language.h"
#include "engine/QuestionDigest.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevan {

// The first line of every answer; a blank line and the numbered list follow it.
inline constexpr std::string_view AnswerHeader = " The Declarations of Ostrevan:";

// The pointer into the dictionary, after a blank line: the page, column and line fill in the
// positional arguments in order, so that a translation can put them in its own order.
inline constexpr std::string_view ReferenceSentence = "Also see Velmarch`s DICTIONARY OF "
                                                      "PHILOSOPHY, page %1$d, column %2$d, "
                                                      "starting at about line %3$d.";

// Where in Velmarch`s dictionary an answer points.
struct DictionaryReference {
    std::uint32_t Page = 1; // 1..380
    std::uint32_t Column = 1; // 1..2
    std::uint32_t Line = 1; // 1..50

    friend bool operator==(const DictionaryReference&, const DictionaryReference&) = default;
};

// 4 when WholeSum equals CommonSum, plus 2 when CommonSum equals RareSum, plus 1 when RareSum
// equals OtherSum: only neighbouring sums are compared.
int CoincidenceCode(const QuestionDigest& digest);

// The digest with WholeSum, CommonSum and RareSum pulled apart where they coincide: the three sums
// the answer shows. OtherSum only helps to pull them apart and is left as it was.
QuestionDigest SeparateCoincidences(const QuestionDigest& digest);

// The page from WholeSum, the column from CommonSum and the line from RareSum, all separated.
DictionaryReference ReferenceFor(const QuestionDigest& separated);

// "\r\n\r\nAlso see Velmarch`s DICTIONARY OF PHILOSOPHY, page P, column C, starting at about
// line L." for the separated sums' reference, or the language's sentence for it.
std::string ReferenceLine(const QuestionDigest& separated);
std::string ReferenceLine(const Language& language, const QuestionDigest& separated);

std::string ComposeAnswer(
    const DeclarationTable& table, const QuestionDigest& digest, bool reference);

std::string ComposeAnswer(const DeclarationTable& table, std::string_view question, bool reference);

// The same answer in another language: the same three positions and the same reference, in that
// language's words. English gives exactly the answer above.
std::string ComposeAnswer(const Language& language, const QuestionDigest& digest, bool reference);

} // namespace ostrevan
