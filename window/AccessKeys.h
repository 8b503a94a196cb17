#pragma once

// The commands' access keys, read from the language's own captions: the character after a
// caption's "&" is its command's key, so "&Consult" marks C, "Спро&сить" с and "検討 (&C)" C, the
// suffix East Asian programs add where the word has no Latin letter. Every window follows this one
// rule, whatever its toolkit. A key press names the character the key types in the writer's
// keyboard layout, as each platform matches access keys; it is the command's key when it is that
// letter in either case. Case is folded for the scripts whose letters have it, Latin with its
// diacritics, Greek and Cyrillic; Arabic, Hebrew, Thai and the East Asian scripts have none, and
// their letters match themselves.

#include "window/WindowTexts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ostrevan::window {

// The three commands, in the order Tab and the arrow keys step through them.
enum class Command { Consult, Clear, Velmarch };
inline constexpr std::array<Command, 3> Commands{ Command::Consult, Command::Clear,
    Command::Velmarch };

namespace detail {

// The code point of the UTF-8 sequence that starts `text`, 0 for none or a broken one.
constexpr char32_t FirstCodePoint(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80)
        return lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0u) != 0x80u)
            return 0;
        point = point << 6 | (byte(at) & 0x3Fu);
    }
    return point;
}

// For a run of letters where capital and small alternate, the capital first at even code points
// (`upperEven`) or at odd ones: the small letter of `letter`.
constexpr char32_t SmallOfPair(char32_t letter, bool upperEven)
{
    return (letter % 2 == 0) == upperEven ? letter + 1 : letter;
}

} // namespace detail

// The small letter a letter is matched as: its lower case in Latin (Basic, Latin-1, Extended-A,
// the Extended-B letters of the languages Ostrevan speaks and Extended Additional, Vietnamese's),
// Greek (final sigma as sigma) and Cyrillic; any other character is itself. Turkish dotted capital
// İ matches i; its dotless ı is a letter of its own.
constexpr char32_t FoldedCase(char32_t c)
{
    using detail::SmallOfPair;
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        switch (c) {
        case 0x130:
            return U'i';
        case 0x131: // ı
        case 0x138: // ĸ
        case 0x149: // ŉ
            return c;
        case 0x178:
            return 0xFF;
        case 0x17F:
            return U's';
        default:
            break;
        }
        const bool upperOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return SmallOfPair(c, !upperOdd);
    }
    if (c == 0x1A0 || c == 0x1A1 || c == 0x1AF || c == 0x1B0) // Ơ ơ, Ư ư
        return c == 0x1A0 || c == 0x1AF ? c + 1 : c;
    if (c >= 0x1CD && c <= 0x1DC)
        return SmallOfPair(c, false);
    if ((c >= 0x1DE && c <= 0x1EF) || (c >= 0x1F8 && c <= 0x21F) || (c >= 0x222 && c <= 0x233))
        return SmallOfPair(c, true);
    // Greek: the capitals with tonos, the plain capitals, final sigma.
    if (c == 0x386)
        return 0x3AC;
    if (c >= 0x388 && c <= 0x38A)
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 0x20;
    if (c == 0x3C2)
        return 0x3C3;
    // Cyrillic.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return SmallOfPair(c, true);
    if (c == 0x4C0)
        return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE)
        return SmallOfPair(c, false);
    // Latin Extended Additional, with capital sharp s.
    if (c == 0x1E9E)
        return 0xDF;
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF))
        return SmallOfPair(c, true);
    return c;
}

// Whether a key that types `typed` presses the access key `key`: the same letter, in either case.
constexpr bool IsAccessKey(char32_t typed, char32_t key)
{
    return key != 0 && FoldedCase(typed) == FoldedCase(key);
}

// The access key a caption marks: the character after its "&" ("&&" shows an ampersand and marks
// nothing); 0 when it marks none. The caption is UTF-8.
constexpr char32_t AccessKeyOf(std::string_view caption)
{
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] != '&')
            continue;
        if (at + 1 < caption.size() && caption[at + 1] == '&') {
            ++at;
            continue;
        }
        return detail::FirstCodePoint(caption.substr(at + 1));
    }
    return 0;
}

// The three commands' keys in one language, read from its captions.
class AccessKeys {
public:
    constexpr AccessKeys(std::string_view consultCaption, std::string_view clearCaption,
        std::string_view velmarchCaption)
        : Keys{ AccessKeyOf(consultCaption), AccessKeyOf(clearCaption),
            AccessKeyOf(velmarchCaption) }
    {
    }

    // The command's key as its caption marks it.
    constexpr char32_t Of(Command command) const { return Keys[static_cast<std::size_t>(command)]; }

    // The command whose key a key press types, in either case.
    constexpr std::optional<Command> CommandTyped(char32_t typed) const
    {
        const auto found = std::find_if(Commands.begin(), Commands.end(),
            [&](Command command) { return IsAccessKey(typed, Of(command)); });
        return found == Commands.end() ? std::nullopt : std::optional<Command>(*found);
    }

private:
    std::array<char32_t, 3> Keys;
};

// English's keys, C, E and V, from its captions.
inline constexpr AccessKeys EnglishKeys{ ConsultCaption, ClearCaption, VelmarchCaption };

} // namespace ostrevan::window
