#include "Answer.h"

namespace ostrevan {

namespace {

// Counts 1, 2, 3... up to `top` and starts again at 1: 0 -> 1, top -> top, top + 1 -> 1.
std::uint32_t Cycle(std::uint32_t quotient, std::uint32_t top)
{
    return quotient == 0 ? 1 : (quotient - 1) % top + 1;
}

} // namespace

int CoincidenceCode(const QuestionDigest& digest)
{
    return (digest.WholeSum == digest.CommonSum ? 4 : 0)
        + (digest.CommonSum == digest.RareSum ? 2 : 0)
        + (digest.RareSum == digest.OtherSum ? 1 : 0);
}

QuestionDigest SeparateCoincidences(const QuestionDigest& digest)
{
    const std::uint32_t whole = digest.WholeSum;
    const std::uint32_t common = digest.CommonSum;
    const std::uint32_t rare = digest.RareSum;
    const std::uint32_t other = digest.OtherSum;
    QuestionDigest sums = digest;
    switch (CoincidenceCode(digest)) {
    case 0:
    case 1:
        break;
    case 2:
        sums.RareSum = other;
        break;
    case 3:
        sums.RareSum = rare + whole;
        break;
    case 4:
        sums.WholeSum = other;
        break;
    case 5:
        sums.WholeSum = whole + other;
        break;
    case 6:
        sums.WholeSum = 2 * whole;
        sums.CommonSum = other;
        break;
    case 7:
        // All four are equal, so only scaling can tell them apart; an empty question stays at 0.
        sums.WholeSum = 2 * whole;
        sums.CommonSum = 4 * common;
        sums.RareSum = 8 * rare;
        break;
    }
    // Unsigned arithmetic wraps modulo 2^32; dropping bit 31 leaves the sum modulo 2^31.
    return { sums.WholeSum & SumMask, sums.CommonSum & SumMask, sums.RareSum & SumMask, other };
}

DictionaryReference ReferenceFor(const QuestionDigest& separated)
{
    return { .Page = Cycle(separated.WholeSum / 3, 380),
        .Column = separated.CommonSum % 2 + 1,
        .Line = Cycle(separated.RareSum / 3, 50) };
}

std::string ReferenceLine(const QuestionDigest& separated)
{
    const DictionaryReference at = ReferenceFor(separated);
    return "\r\n\r\nAlso see Velmarch`s DICTIONARY OF PHILOSOPHY, page " + std::to_string(at.Page)
        + ", column " + std::to_string(at.Column) + ", starting at about line "
        + std::to_string(at.Line) + ".";
}

std::string ComposeAnswer(
    const DeclarationTable& table, const QuestionDigest& digest, bool reference)
{
    const QuestionDigest sums = SeparateCoincidences(digest);
    std::string answer(AnswerHeader);
    answer += "\r\n\r\n1) ";
    answer += DeclarationAt(table, sums.WholeSum);
    answer += "\r\n2) ";
    answer += DeclarationAt(table, sums.CommonSum);
    answer += "\r\n3) ";
    answer += DeclarationAt(table, sums.RareSum);
    if (reference)
        answer += ReferenceLine(sums);
    return answer;
}

std::string ComposeAnswer(const DeclarationTable& table, std::string_view question, bool reference)
{
    return ComposeAnswer(table, DigestQuestion(question), reference);
}

} // namespace ostrevan
