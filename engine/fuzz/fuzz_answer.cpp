// Any bytes are a question, so any bytes must get an answer of the one shape the oracle has: the
// header, three entries of the table, and the reference only when it is asked for. The digest
// behind it has a fast path and a plain one that goes a character at a time; they must agree on
// every input, and so must a question that arrives in two pieces.

#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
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
    return 0;
}
