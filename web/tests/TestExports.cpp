// What only the tests ask of the engine and of the window's layout rules, in a WebAssembly module
// of their own that is never part of the page: a question as its exact bytes, which the comparison
// with the native engine feeds in, and the docked areas and command bounds, which the page's tests
// hold its layout against. Built for node as one CommonJS file beside the build's other programs.

#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/QuestionDigest.h"
#include "window/WindowLayout.h"

#include <array>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <string>

namespace {

using namespace ostrevan;

// The script writes each piece of a question's bytes here.
constexpr std::size_t PieceCapacity = std::size_t{ 64 } * 1024;
std::array<char, PieceCapacity> bytePiece;

QuestionDigester byteDigester;
std::string answer;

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

EMSCRIPTEN_KEEPALIVE std::size_t ostrevan_test_piece_capacity()
{
    return PieceCapacity;
}

EMSCRIPTEN_KEEPALIVE char* ostrevan_test_byte_piece()
{
    return bytePiece.data();
}

// A consultation of exact bytes: begin, feed them a piece at a time, then finish, which returns
// where the answer's bytes start; ostrevan_test_answer_size tells how many there are.
EMSCRIPTEN_KEEPALIVE void ostrevan_test_begin_bytes()
{
    byteDigester = QuestionDigester();
}

EMSCRIPTEN_KEEPALIVE void ostrevan_test_feed_bytes(std::size_t count)
{
    byteDigester.Feed({ bytePiece.data(), count < PieceCapacity ? count : PieceCapacity });
}

EMSCRIPTEN_KEEPALIVE const char* ostrevan_test_finish_bytes(int reference)
{
    static const DeclarationTable table = FillDeclarationTable();
    answer = ComposeAnswer(table, byteDigester.Digest(), reference != 0);
    return answer.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t ostrevan_test_answer_size()
{
    return answer.size();
}

// The docked areas for a client area: Panel1, Question, Panel2 and Answer, four numbers each
// (left, top, width, height), from ostrevan_test_numbers.
EMSCRIPTEN_KEEPALIVE void ostrevan_test_place_controls(int width, int height)
{
    const window::Placement placement = window::PlaceControls({ width, height });
    Put(0, placement.Panel1);
    Put(4, placement.Question);
    Put(8, placement.Panel2);
    Put(12, placement.Answer);
}

// Command `command`'s bounds within Panel2, from ostrevan_test_numbers.
EMSCRIPTEN_KEEPALIVE void ostrevan_test_command_bounds(int command)
{
    constexpr std::array<window::Rect, 3> Bounds{ window::ConsultBounds, window::ClearBounds,
        window::VelmarchBounds };
    Put(0, Bounds[static_cast<std::size_t>(command) % Bounds.size()]);
}

// The text's formatting rectangle in a field of this outer size, from ostrevan_test_numbers (left,
// top, right, bottom), as the page's own module gives it.
EMSCRIPTEN_KEEPALIVE void ostrevan_test_formatting_rect(int width, int height, int scrollBarWidth)
{
    const window::TextRect rect = window::FormattingRect({ width, height }, scrollBarWidth);
    numbers[0] = rect.left;
    numbers[1] = rect.top;
    numbers[2] = rect.right;
    numbers[3] = rect.bottom;
}

EMSCRIPTEN_KEEPALIVE const int* ostrevan_test_numbers()
{
    return numbers.data();
}

} // extern "C"
