// Any bytes are a question, so any bytes must get an answer of the one shape the oracle has: the
// header, three entries of the table, and the reference only when it is asked for; and in every
// language the same three positions and the same reference, in that language's words. The digest
// behind it has a fast path and a plain one that goes a character at a time; they must agree on
// every input, and so must a question that arrives in two pieces.

#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/Language.h"
#include "engine/QuestionDigest.h"
#include "engine/fuzz/FuzzCheck.h"
#include "engine/testing/DigestByCharacter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace ostrevan;

const std::string Header = std::string(AnswerHeader) + "\r\n\r\n1) ";
constexpr std::string_view Reference
    = "\r\n\r\nAlso see Velmarch`s DICTIONARY OF PHILOSOPHY, page ";

const DeclarationTable Table = FillDeclarationTable();

bool IsEntry(std::string_view text)
{
    return std::find(Table.begin(), Table.end(), text) != Table.end();
}

// Takes `prefix` off the front of `text` if it is there.
bool Consume(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes an entry of the table and the `separator` after it off the front of `text`.
bool ConsumeEntry(std::string_view& text, std::string_view separator)
{
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos || !IsEntry(text.substr(0, end)))
        return false;
    text.remove_prefix(end + separator.size());
    return true;
}

// Takes a number written as people write it (no sign, no leading zero) in first..last off the
// front of `text`.
bool ConsumeNumber(std::string_view& text, unsigned first, unsigned last)
{
    std::size_t digits = 0;
    unsigned value = 0;
    while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9')
        value = value * 10 + static_cast<unsigned>(text[digits++] - '0');
    if (digits == 0 || (digits > 1 && text[0] == '0') || value < first || value > last)
        return false;
    text.remove_prefix(digits);
    return true;
}

void CheckShape(std::string_view answer, bool reference)
{
    FUZZ_CHECK(Consume(answer, Header));
    FUZZ_CHECK(ConsumeEntry(answer, "\r\n2) "));
    FUZZ_CHECK(ConsumeEntry(answer, "\r\n3) "));
    if (!reference) {
        FUZZ_CHECK(IsEntry(answer));
        return;
    }
    FUZZ_CHECK(ConsumeEntry(answer, Reference));
    FUZZ_CHECK(ConsumeNumber(answer, 1, 380));
    FUZZ_CHECK(Consume(answer, ", column "));
    FUZZ_CHECK(ConsumeNumber(answer, 1, 2));
    FUZZ_CHECK(Consume(answer, ", starting at about line "));
    FUZZ_CHECK(ConsumeNumber(answer, 1, 50));
    FUZZ_CHECK(answer == ".");
}

// Where an entry stands in a table, or the table's size if it is none of them.
std::size_t PositionIn(const DeclarationTable& table, std::string_view entry)
{
    return static_cast<std::size_t>(std::find(table.begin(), table.end(), entry) - table.begin());
}

// The sentence with %1$d, %2$d and %3$d replaced by the numbers, and %% by %.
std::string Filled(std::string_view sentence, const std::string (&numbers)[3])
{
    std::string text;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        if (sentence.substr(at).starts_with("%%")) {
            text += '%';
            ++at;
        } else if (sentence[at] == '%' && at + 3 < sentence.size() && sentence[at + 2] == '$'
            && sentence[at + 3] == 'd' && sentence[at + 1] >= '1' && sentence[at + 1] <= '3') {
            text += numbers[sentence[at + 1] - '1'];
            at += 3;
        } else {
            text += sentence[at];
        }
    }
    return text;
}

// The answer in a translated language holds, line by line, the translations of the English
// answer's three entries, and its reference sentence names the same page, column and line.
void CheckTranslation(
    const Language& language, std::string_view english, std::string_view answer, bool reference)
{
    FUZZ_CHECK(Consume(answer, " "));
    FUZZ_CHECK(Consume(answer, language.AnswerHeader));
    FUZZ_CHECK(Consume(english, Header));
    const std::string_view separators[] = { "\r\n\r\n1) ", "\r\n2) ", "\r\n3) " };
    FUZZ_CHECK(Consume(answer, separators[0]));
    for (int i = 0; i < 3; ++i) {
        const std::string_view end = i < 2 ? separators[i + 1] : "\r\n\r\n";
        const std::size_t englishEnd = std::min(english.find(end), english.size());
        const std::size_t answerEnd = std::min(answer.find(end), answer.size());
        const std::size_t position = PositionIn(Table, english.substr(0, englishEnd));
        FUZZ_CHECK(position < Table.size());
        FUZZ_CHECK(answer.substr(0, answerEnd) == language.Declarations[position]);
        english.remove_prefix(englishEnd);
        answer.remove_prefix(answerEnd);
        if (i < 2) {
            FUZZ_CHECK(Consume(english, end) && Consume(answer, end));
        }
    }
    if (!reference) {
        FUZZ_CHECK(answer.empty() && english.empty());
        return;
    }
    // Page, column and line, as the English reference names them.
    std::string numbers[3];
    FUZZ_CHECK(Consume(english, Reference));
    for (std::string& number : numbers) {
        while (!english.empty() && english[0] >= '0' && english[0] <= '9') {
            number += english[0];
            english.remove_prefix(1);
        }
        const std::size_t next = english.find_first_of("0123456789");
        english.remove_prefix(next == std::string_view::npos ? english.size() : next);
    }
    FUZZ_CHECK(Consume(answer, "\r\n\r\n"));
    FUZZ_CHECK(answer == Filled(language.ReferenceSentence, numbers));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view question(reinterpret_cast<const char*>(data), size);

    const QuestionDigest digest = DigestQuestion(question);
    FUZZ_CHECK(digest == testing::DigestByCharacter(question));
    FUZZ_CHECK(digest.WholeSum <= SumMask && digest.CommonSum <= SumMask
        && digest.RareSum <= SumMask && digest.OtherSum <= SumMask);

    // Where the question is cut comes from the question itself, so the fuzzer steers it too; the
    // second piece then starts at any alignment and leaves any remainder for the byte loop.
    const std::size_t cut
        = size == 0 ? 0 : (data[0] | std::size_t{ data[size - 1] } << 8) % (size + 1);
    QuestionDigester digester;
    digester.Feed(question.substr(0, cut));
    digester.Feed(question.substr(cut));
    FUZZ_CHECK(digester.Digest() == digest);

    const std::string plain = ComposeAnswer(Table, question, false);
    const std::string referenced = ComposeAnswer(Table, question, true);
    CheckShape(plain, false);
    CheckShape(referenced, true);
    // The reference is added to the same three declarations, never chosen instead of them.
    FUZZ_CHECK(referenced.starts_with(plain));
    FUZZ_CHECK(ComposeAnswer(Table, question, false) == plain);
    FUZZ_CHECK(ComposeAnswer(Table, question, true) == referenced);

    // In a language the question itself picks, the same answer in its words; English is the
    // answer above, byte for byte.
    const std::span<const Language> languages = Languages();
    const Language& language = languages[size == 0 ? 0 : data[size / 2] % languages.size()];
    for (const bool reference : { false, true }) {
        const std::string translated = ComposeAnswer(language, digest, reference);
        if (language.Tag == "en")
            FUZZ_CHECK(translated == (reference ? referenced : plain));
        CheckTranslation(language, reference ? referenced : plain, translated, reference);
    }
    return 0;
}
