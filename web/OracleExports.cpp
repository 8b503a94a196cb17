// What the web page asks of the engine and of the window's shared rules, as plain C functions the
// page's script can call in the WebAssembly module. The text comes in through a fixed buffer, a
// piece at a time, so a question of any length takes the same memory; the answer goes out as the
// engine's own bytes. The module holds the single-byte code pages; a double-byte one is handed in
// by the script once a question has needed it. Reading the page's fields, fetching tables and
// showing the answer are the script's work.

#include "engine/Answer.h"
#include "engine/CodePage.h"
#include "engine/DeclarationTable.h"
#include "engine/QuestionDigest.h"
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

// The script writes each piece of the question here: UTF-16 code units for a text, or bytes for a
// question given as its exact bytes.
constexpr std::size_t PieceCapacity = std::size_t{ 64 } * 1024;
std::array<char16_t, PieceCapacity> textPiece;
std::array<char, PieceCapacity> bytePiece;

CodePages codePages;
TextConsultation textConsultation(FinalLineBreak::Keep, codePages);
// A double-byte table as the script fetched it: pairs of little-endian 16-bit numbers, the
// character and its code.
std::vector<unsigned char> tableBytes;
QuestionDigester byteDigester;
std::string answer;

const DeclarationTable& Table()
{
    static const DeclarationTable table = FillDeclarationTable();
    return table;
}

// Room for the numbers a layout call hands back, read by the script right after the call.
std::array<int, 16> numbers;

void Put(std::size_t at, const window::Rect& rect)
{
    numbers[at] = rect.left;
    numbers[at + 1] = rect.top;
    numbers[at + 2] = rect.width;
    numbers[at + 3] = rect.height;
}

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
EMSCRIPTEN_KEEPALIVE char* ostrevan_byte_piece()
{
    return bytePiece.data();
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

// The same for a question given as its exact bytes.
EMSCRIPTEN_KEEPALIVE void ostrevan_begin_bytes()
{
    byteDigester = QuestionDigester();
}

EMSCRIPTEN_KEEPALIVE void ostrevan_feed_bytes(std::size_t count)
{
    byteDigester.Feed({ bytePiece.data(), count < PieceCapacity ? count : PieceCapacity });
}

EMSCRIPTEN_KEEPALIVE const char* ostrevan_finish_bytes(int reference)
{
    answer = ComposeAnswer(Table(), byteDigester.Digest(), reference != 0);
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

// The docked areas for a client area: Panel1, Question, Panel2 and Answer, four numbers each
// (left, top, width, height), from ostrevan_numbers.
EMSCRIPTEN_KEEPALIVE void ostrevan_place_controls(int width, int height)
{
    const window::Placement placement = window::PlaceControls({ width, height });
    Put(0, placement.Panel1);
    Put(4, placement.Question);
    Put(8, placement.Panel2);
    Put(12, placement.Answer);
}

// Command `command`'s bounds within Panel2, from ostrevan_numbers.
EMSCRIPTEN_KEEPALIVE void ostrevan_command_bounds(int command)
{
    constexpr std::array<window::Rect, 3> Bounds{ window::ConsultBounds, window::ClearBounds,
        window::VelmarchBounds };
    Put(0, Bounds[static_cast<std::size_t>(command) % Bounds.size()]);
}

EMSCRIPTEN_KEEPALIVE const int* ostrevan_numbers()
{
    return numbers.data();
}

} // extern "C"
