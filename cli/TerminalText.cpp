#include "cli/TerminalText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace ostrevan::cli {

namespace {

struct Range {
    char32_t First;
    char32_t Last;
};

template <std::size_t N> bool InRanges(char32_t c, const std::array<Range, N>& ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
        [c](const Range& range) { return c >= range.First && c <= range.Last; });
}

// Characters a terminal shows as nothing, or that change how what follows is shown: the C1
// controls, the invisible formatting characters and the marks of direction, the line and
// paragraph separators, and the noncharacters at the end of the Basic Multilingual Plane.
constexpr std::array<Range, 11> Unshown = { {
    { 0x80, 0x9F },
    { 0x061C, 0x061C },
    { 0x180E, 0x180E },
    { 0x200B, 0x200F },
    { 0x2028, 0x202E },
    { 0x2060, 0x206F },
    { 0xFEFF, 0xFEFF },
    { 0xFFF9, 0xFFFB },
    { 0xFFFE, 0xFFFF },
    { 0x1D173, 0x1D17A },
    { 0xE0000, 0xE007F },
} };

// East Asian wide and full-width characters, which a terminal gives two columns.
constexpr std::array<Range, 17> Wide = { {
    { 0x1100, 0x115F },
    { 0x2E80, 0x303E },
    { 0x3041, 0x33FF },
    { 0x3400, 0x4DBF },
    { 0x4E00, 0x9FFF },
    { 0xA000, 0xA4CF },
    { 0xA960, 0xA97F },
    { 0xAC00, 0xD7A3 },
    { 0xF900, 0xFAFF },
    { 0xFE10, 0xFE19 },
    { 0xFE30, 0xFE6F },
    { 0xFF00, 0xFF60 },
    { 0xFFE0, 0xFFE6 },
    { 0x1F300, 0x1F64F },
    { 0x1F900, 0x1F9FF },
    { 0x20000, 0x2FFFD },
    { 0x30000, 0x3FFFD },
} };

// Combining marks of the scripts Ostrevan speaks, which take no column of their own.
constexpr std::array<Range, 14> Combining = { {
    { 0x0300, 0x036F },
    { 0x0483, 0x0489 },
    { 0x0591, 0x05BD },
    { 0x05BF, 0x05C7 },
    { 0x0610, 0x061A },
    { 0x064B, 0x065F },
    { 0x0670, 0x0670 },
    { 0x06D6, 0x06ED },
    { 0x0E31, 0x0E31 },
    { 0x0E34, 0x0E3A },
    { 0x0E47, 0x0E4E },
    { 0x1DC0, 0x1DFF },
    { 0x20D0, 0x20FF },
    { 0xFE00, 0xFE0F },
} };

// The character that starts `text` and how many bytes it takes, or none where no well-formed
// UTF-8 character starts (an overlong form, a surrogate, a sequence cut short).
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text)
{
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return { lead, 1 };
    std::size_t size = 0;
    char32_t c = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        c = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        c = lead & 0x0FU;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        c = lead & 0x07U;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return { 0, 0 };
    }
    if (text.size() < size)
        return { 0, 0 };
    for (std::size_t at = 1; at < size; ++at) {
        if (byte(at) < low || byte(at) > high)
            return { 0, 0 };
        low = 0x80;
        high = 0xBF;
        c = (c << 6U) | (byte(at) & 0x3FU);
    }
    return { c, size };
}

// The columns a character takes, or a byte that starts none (`size` 0), which a terminal shows as
// one replacement character.
std::size_t Width(char32_t c, std::size_t size)
{
    if (size == 0)
        return 1;
    if (InRanges(c, Wide))
        return 2;
    const bool shown = c >= 0x20 && c != 0x7F && !InRanges(c, Combining) && !InRanges(c, Unshown);
    return shown ? 1 : 0;
}

void AppendEscape(std::string& out, const char* format, unsigned long value)
{
    std::array<char, 16> escape{};
    std::snprintf(escape.data(), escape.size(), format, value);
    out += escape.data();
}

} // namespace

std::string Printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto [c, size] = FirstCharacter(text);
        if (size == 0 || c < 0x20 || c == 0x7F) {
            AppendEscape(out, "\\x%02lx", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (c == '\\')
            out += "\\\\";
        else if (InRanges(c, Unshown))
            AppendEscape(out, c > 0xFFFF ? "\\U%08lx" : "\\u%04lx", c);
        else
            out += text.substr(0, size);
        text.remove_prefix(size);
    }
    return out;
}

std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    while (!text.empty()) {
        const auto [c, size] = FirstCharacter(text);
        columns += Width(c, size);
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return columns;
}

} // namespace ostrevan::cli
