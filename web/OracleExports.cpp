// What the web page asks of the engine and of the window's shared rules, as plain C functions the
// page's script can call in the WebAssembly module. The text comes in through a fixed buffer, a
// piece at a time, so a question of any length takes the same memory; the answer goes out as the
// engine's own bytes. The module holds the single-byte code pages; a double-byte one is handed in
// by the script once a question has needed it. Reading the page's fields, fetching tables and
// showing the answer are the script's work.

#include "engine/Answer.h"
#include "engine/CodePage.h"
#include "engine/DeclarationTable.h"
#include "engine/TextConsultation.h"
#include "window/WindowLayout.h"

#include <array>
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
// A double-byte table as the script fetched it: pairs of little-endian 16-bit numbers, the
// character and its code.
std::vector<unsigned char> tableBytes;
std::string answer;

const DeclarationTable& Table()
{
    static const DeclarationTable table = FillDeclarationTable();
    return table;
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

// Room for a table of `size` bytes, which ostrevan_add_code_page then takes in.
EMSCRIPTEN_KEEPALIVE unsigned char* ostrevan_code_page_buffer(std::size_t size)
{
    tableBytes.assign(size, 0);
    return tableBytes.data();
}

EMSCRIPTEN_KEEPALIVE void ostrevan_add_code_page(int codePage)
{
    std::vector<CodePageMapping> mappings(tableBytes.size() / 4);
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        const unsigned char* at = tableBytes.data() + 4 * i;
        mappings[i] = { static_cast<char16_t>(at[0] | at[1] << 8),
            static_cast<std::uint16_t>(at[2] | at[3] << 8) };
    }
    codePages.Add(static_cast<CodePage>(codePage), mappings);
    tableBytes = {};
}

EMSCRIPTEN_KEEPALIVE void ostrevan_feed_text(std::size_t units)
{
    textConsultation.FeedUtf16({ textPiece.data(), units < PieceCapacity ? units : PieceCapacity });
}

// Returns where the answer's bytes start; ostrevan_answer_size tells how many there are.
EMSCRIPTEN_KEEPALIVE const char* ostrevan_finish_text(int reference)
{
    answer = ComposeAnswer(Table(), textConsultation.Finish(), reference != 0);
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
