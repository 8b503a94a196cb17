// The native engine's answers to a batch of questions, for comparison with the WebAssembly
// engine's answers to the same batch. A batch is a run of records, each a kind byte (0: the
// question's exact bytes, 1: a text in UTF-16LE), a reference byte (0 or 1), a 32-bit
// little-endian length (bytes or UTF-16 code units) and the question. The answers are written as
// a 32-bit little-endian length and the answer's bytes each.
//
//   ostrevan-native-answers < BATCH > ANSWERS
//   ostrevan-native-answers --examples > BATCH    (the engine tests' example questions)

#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/TextConsultation.h"
#include "engine/testing/ExampleConsultations.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ostrevan;

void PutLength(std::string& out, std::size_t length)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((length >> shift) & 0xFF);
}

void PutBytes(std::string& out, std::string_view question, bool reference)
{
    out += '\0';
    out += static_cast<char>(reference);
    PutLength(out, question.size());
    out += question;
}

void PutText(std::string& out, std::u16string_view text, bool reference)
{
    out += '\1';
    out += static_cast<char>(reference);
    PutLength(out, text.size());
    for (const char16_t unit : text) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
}

std::string Examples()
{
    std::string batch;
    for (const bool reference : { false, true }) {
        for (const auto& c : examples::ConsultationCases)
            PutBytes(batch, c.question, reference);
        for (const auto& c : examples::TextCases) {
            PutText(batch, c.utf16, reference);
            PutBytes(batch, c.bytes, reference);
        }
    }
    return batch;
}

std::string ReadAll(std::FILE* file)
{
    std::string data;
    std::vector<char> buffer(std::size_t{ 1 } << 20);
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;)
        data.append(buffer.data(), got);
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
    if (argc == 2 && std::string_view(argv[1]) == "--examples") {
        out = Examples();
    } else {
        const std::string batch = ReadAll(stdin);
        const DeclarationTable table = FillDeclarationTable();
        for (std::size_t at = 0; at + 6 <= batch.size();) {
            const bool text = batch[at] == 1;
            const bool reference = batch[at + 1] == 1;
            std::size_t length = 0;
            for (int i = 0; i < 4; ++i)
                length |= std::size_t{ static_cast<unsigned char>(batch[at + 2 + i]) } << (8 * i);
            at += 6;
            std::string answer;
            if (text) {
                std::u16string units(length, u'\0');
                for (std::size_t i = 0; i < length; ++i)
                    units[i] = static_cast<char16_t>(static_cast<unsigned char>(batch[at + 2 * i])
                        | static_cast<unsigned char>(batch[at + 2 * i + 1]) << 8);
                answer = ConsultUtf16(table, units, reference);
                at += 2 * length;
            } else {
                answer
                    = ComposeAnswer(table, std::string_view(batch).substr(at, length), reference);
                at += length;
            }
            PutLength(out, answer.size());
            out += answer;
        }
    }
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0
        ? 0
        : 1;
}
