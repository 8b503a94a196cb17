// What the web page asks of the engine and of the window's shared rules, as plain C functions the
// page's script can call in the WebAssembly module. The text comes in through a fixed buffer, a
// piece at a time, so a question of any length takes the same memory; the answer goes out as the
// engine's own bytes, in UTF-8. The module holds the single-byte code pages and English; a
// double-byte table, or another language's words, is handed in by the script once the page needs
// it. The module also chooses the page's language, by the rule every program follows. Reading the
// page's fields, fetching tables and words and showing the answer are the script's work.

#include "engine/Answer.h"
#include "engine/CodePage.h"
#include "engine/DeclarationTable.h"
#include "engine/Language.h"
#include "engine/LanguageChoice.h"
#include "engine/TextConsultation.h"
#include "window/WindowLayout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <string>
#include <vector>

namespace {

using namespace ostrevan;

// The script writes each piece of the question's UTF-16 code units here.
constexpr std::size_t PieceCapacity = std::size_t{ 64 } * 1024;
std::array<char16_t, PieceCapacity> textPiece;

CodePages codePages;
TextConsultation textConsultation(FinalLineBreak::Keep, codePages);
// What the script hands in: a double-byte table as it fetched it (pairs of little-endian 16-bit
// numbers, the character and its code), a language's words or the writer's preferences.
std::vector<unsigned char> input;
std::string answer;

const DeclarationTable& Table()
{
    static const DeclarationTable table = FillDeclarationTable();
    return table;
}

// The words answers are given in: English until the script hands in another language's.
std::string wordsText;
std::optional<Language> words;

// The input's parts between NUL bytes.
std::vector<std::string_view> InputParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\0', at);
        parts.push_back(text.substr(at, end - at));
        if (end == std::string_view::npos)
            return parts;
        at = end + 1;
    }
}

// Room for the numbers a call hands back, read by the script right after the call.
std::array<int, 16> numbers;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::size_t ostrevan_piece_capacity()
{
    return PieceCapacity;
}
EMSCRIPTEN_KEEPALIVE char16_t* ostrevan_text_piece()
{
    return textPiece.data();
}
// A consultation of a text: begin, feed its UTF-16 a piece at a time, then finish.
EMSCRIPTEN_KEEPALIVE void ostrevan_begin_text()
{
    textConsultation = TextConsultation(FinalLineBreak::Keep, codePages);
}

// How many double-byte tables the text fed so far needs and lacks; the code pages are in
// ostrevan_numbers. The script fetches them and consults again.
EMSCRIPTEN_KEEPALIVE int ostrevan_missing_code_pages()
{
    const std::vector<CodePage> missing = textConsultation.MissingCodePages();
    for (std::size_t i = 0; i < missing.size() && i < numbers.size(); ++i)
        numbers[i] = static_cast<int>(missing[i]);
    return static_cast<int>(missing.size());
}

// Room for `size` bytes of input, which the call after it takes in.
EMSCRIPTEN_KEEPALIVE unsigned char* ostrevan_input(std::size_t size)
{
    input.assign(size, 0);
    return input.data();
}

EMSCRIPTEN_KEEPALIVE void ostrevan_add_code_page(int codePage)
{
    std::vector<CodePageMapping> mappings(input.size() / 4);
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        const unsigned char* at = input.data() + 4 * i;
        mappings[i] = { static_cast<char16_t>(at[0] | at[1] << 8),
            static_cast<std::uint16_t>(at[2] | at[3] << 8) };
    }
    codePages.Add(static_cast<CodePage>(codePage), mappings);
    input = {};
}

// The writer's preferences in the input, NUL between them; the chosen language's tag is the
// answer's bytes, "en" when none matches.
EMSCRIPTEN_KEEPALIVE const char* ostrevan_choose_language()
{
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    std::vector<std::string> preferences;
    for (const std::string_view part : InputParts(text))
        preferences.emplace_back(part);
    answer = ChooseLanguage(preferences);
    input = {};
    return answer.data();
}

// A language's words in the input, in UTF-8 with NUL between them: the 116 declarations, the
// answer's header and the reference sentence. Answers are then in that language; words of another
// shape are refused (0) and answers stay as they were.
EMSCRIPTEN_KEEPALIVE int ostrevan_set_words()
{
    wordsText.assign(input.begin(), input.end());
    input = {};
    const std::vector<std::string_view> parts = InputParts(wordsText);
    if (parts.size() != std::tuple_size_v<DeclarationTable> + 2)
        return 0;
    Language language;
    std::copy_n(parts.begin(), language.Declarations.size(), language.Declarations.begin());
    language.AnswerHeader = parts[parts.size() - 2];
    language.ReferenceSentence = parts.back();
    words = language;
    return 1;
}

EMSCRIPTEN_KEEPALIVE void ostrevan_feed_text(std::size_t units)
{
    textConsultation.FeedUtf16({ textPiece.data(), units < PieceCapacity ? units : PieceCapacity });
}

// Returns where the answer's bytes start; ostrevan_answer_size tells how many there are.
EMSCRIPTEN_KEEPALIVE const char* ostrevan_finish_text(int reference)
{
    const QuestionDigest digest = textConsultation.Finish();
    answer = words ? ComposeAnswer(*words, digest, reference != 0)
                   : ComposeAnswer(Table(), digest, reference != 0);
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t ostrevan_answer_size()
{
    return answer.size();
}

// A text field's formatting rectangle: left, top, right and bottom, from ostrevan_numbers.
EMSCRIPTEN_KEEPALIVE void ostrevan_formatting_rect(int width, int height, int scrollBarWidth)
{
    const window::TextRect rect = window::FormattingRect({ width, height }, scrollBarWidth);
    numbers = { rect.left, rect.top, rect.right, rect.bottom };
}

EMSCRIPTEN_KEEPALIVE const int* ostrevan_numbers()
{
    return numbers.data();
}

} // extern "C"
