#include "engine/Answer.h"

namespace ostrevan {

namespace {

// Counts 1, 2, 3... up to `top` and starts again at 1: 0 -> 1, top -> top, top + 1 -> 1.
std::uint32_t Cycle(std::uint32_t quotient, std::uint32_t top)
{
    return quotient == 0 ? 1 : (quotient - 1) % top + 1;
}

// The sentence with each "%N$d" replaced by the Nth of page, column and line.
std::string FilledReference(std::string_view sentence, const DictionaryReference& at)
{
    const std::uint32_t numbers[] = { at.Page, at.Column, at.Line };
    std::string text;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const std::string_view rest = sentence.substr(i);
        if (rest.size() >= 4 && rest[0] == '%' && rest[1] >= '1' && rest[1] <= '3' && rest[2] == '$'
            && rest[3] == 'd') {
            text += std::to_string(numbers[rest[1] - '1']);
            i += 3;
        } else if (rest.starts_with("%%")) {
            text += '%';
            ++i;
        } else {
            text += rest[0];
        }
    }
    return text;
}

std::string ReferenceLine(std::string_view sentence, const QuestionDigest& separated)
{
    return "\r\n\r\n" + FilledReference(sentence, ReferenceFor(separated));
}

// The answer's form is the same in every language: the header after one space, a blank line, the
// numbered declarations, and the reference after another blank line.
std::string Compose(const DeclarationTable& table, std::string_view header,
    std::string_view referenceSentence, const QuestionDigest& digest, bool reference)
{
    const QuestionDigest sums = SeparateCoincidences(digest);
    std::string answer = " ";
    answer += header;
    answer += "\r\n\r\n1) ";
    answer += DeclarationAt(table, sums.WholeSum);
    answer += "\r\n2) ";
    answer += DeclarationAt(table, sums.CommonSum);
    answer += "\r\n3) ";
    answer += DeclarationAt(table, sums.RareSum);
    if (reference)
        answer += ReferenceLine(referenceSentence, sums);
    return answer;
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
    // Each adjustment below decides the declarations of every question whose sums coincide that
    // way, so none may ever change: a question must get the answer it got before, on every
    // platform, byte for byte.
    switch (CoincidenceCode(digest)) {
    case 0:
    case 1:
        // OtherSum picks no declaration, so its coinciding with RareSum shows in no answer.
        break;
    case 2:
        // The second and third declarations would be the same; the third moves to OtherSum.
        sums.RareSum = other;
        break;
    case 3:
        // OtherSum equals RareSum too, so taking it would change nothing; the third moves by
        // WholeSum instead.
        sums.RareSum = rare + whole;
        break;
    case 4:
        // The first and second declarations would be the same; the first moves to OtherSum.
        sums.WholeSum = other;
        break;
    case 5:
        // OtherSum equals RareSum, so taking it would make the first and third the same; the first
        // moves by OtherSum instead.
        sums.WholeSum = whole + other;
        break;
    case 6:
        // Three equal sums: the first doubles and the second moves to OtherSum.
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

// The thirds and the cycles place each question's reference; like the declarations, a reference
// once given must stay the same, so the divisors and ranges never change.
DictionaryReference ReferenceFor(const QuestionDigest& separated)
{
    return { .Page = Cycle(separated.WholeSum / 3, 380),
        .Column = separated.CommonSum % 2 + 1,
        .Line = Cycle(separated.RareSum / 3, 50) };
}

std::string ReferenceLine(const QuestionDigest& separated)
{
    return ReferenceLine(ReferenceSentence, separated);
}

std::string ReferenceLine(const Language& language, const QuestionDigest& separated)
{
    return ReferenceLine(language.ReferenceSentence, separated);
}

std::string ComposeAnswer(
    const DeclarationTable& table, const QuestionDigest& digest, bool reference)
{
    return Compose(table, AnswerHeader.substr(1), ReferenceSentence, digest, reference);
}

std::string ComposeAnswer(const DeclarationTable& table, std::string_view question, bool reference)
{
    return ComposeAnswer(table, DigestQuestion(question), reference);
}

std::string ComposeAnswer(const Language& language, const QuestionDigest& digest, bool reference)
{
    return Compose(language.Declarations, language.AnswerHeader, language.ReferenceSentence, digest,
        reference);
}

} // namespace ostrevan
