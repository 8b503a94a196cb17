// What the web page asks of the engine and of the window's shared rules, as plain C functions the
// page's script can call in the WebAssembly module. The text comes in through a fixed buffer, a
// piece at a time, so a question of any length takes the same memory; the answer goes out as the
// engine's own bytes, in UTF-8. The module holds the code pages, the romanization of every script
// but Han, and English; the Han readings, or another language's words, are handed in by the
// script once the page needs them. The module also chooses the page's language, by the rule every
// program follows. Reading the page's fields, fetching the readings and words and showing the
// answer are the script's work.

#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/Language.h"
#include "engine/LanguageChoice.h"
#include "engine/Romanization.h"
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

Romanization romanization;
TextConsultation textConsultation(FinalLineBreak::Keep, romanization);
// What the script hands in: the Han readings as it fetched them, a language's words or the
// writer's preferences.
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
    textConsultation = TextConsultation(FinalLineBreak::Keep, romanization);
}

// Whether the text fed so far holds a Han character, whose letters are in the Han readings the
// module lacks. The script fetches them and consults again.
EMSCRIPTEN_KEEPALIVE int ostrevan_needs_han_readings()
{
    return textConsultation.NeedsHanReadings() ? 1 : 0;
}

// Room for `size` bytes of input, which the call after it takes in.
EMSCRIPTEN_KEEPALIVE unsigned char* ostrevan_input(std::size_t size)
{
    input.assign(size, 0);
    return input.data();
}

// The Han readings in the input, as the file the page fetched holds them: 1 when taken, 0 when
// they are not such a table.
EMSCRIPTEN_KEEPALIVE int ostrevan_add_han_readings()
{
    const bool taken = romanization.AddHanReadings(input);
    input = {};
    return taken ? 1 : 0;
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
