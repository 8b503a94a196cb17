#pragma once

// The letters of every script count: before a question's characters reach a code page, each
// letter of a script other than Latin is written as the ASCII letters it is romanized with, so
// that a question in Russian, Arabic, Chinese or Korean digests letters A to Z as an English one
// does. The rule, for a character above ASCII:
//
//  1. A fullwidth form of an ASCII character (U+FF01 to U+FF5E, such as the Ｐ of ＰＣ) is that
//     ASCII character.
//  2. A character whose Unicode Script is not Latin, Common, Inherited or Unknown is the ASCII
//     letters of its romanization by ICU's transform "Any-Latin; Latin-ASCII", applied to that
//     character alone (Москва is "Moskva", 主 "zhu", 한 "han"), or '?' where that holds no
//     letter (ь, 々, and every character of the scripts ICU writes no letter for).
//  3. Anything else is left to the code page (CodePageChoice), as are combining marks, which are
//     of the Inherited script: か followed by U+3099 is "ka?", where が is "ga".
//
// ICU is not linked: its romanization of Unicode 15.0 is the committed table
// engine/Romanization.txt, which the build turns into the engine's tables. The Han readings are
// large, so a program links them in (BuiltIn, library ostrevan-han-readings) or, like the web
// page, adds them once it has fetched them.

#include "engine/HanReadings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ostrevan {

// What the rule makes of a character above ASCII.
enum class Spelling : std::uint8_t {
    // Left to the code page.
    CodePage,
    // Written as ASCII, the same in every code page.
    Ascii,
    // A Han character, whose letters need the Han readings this romanization lacks.
    NeedsHanReadings,
};

// For Spelling::Ascii, what the character is written as: its letters, or "?", or the ASCII
// character a fullwidth form stands for.
struct SpeltCharacter {
    Spelling spelling = Spelling::CodePage;
    std::uint8_t size = 0;
    std::array<char, 15> letters{};

    std::string_view Ascii() const { return { letters.data(), size }; }
};

class Romanization {
public:
    // Every script but Han, whose characters need AddHanReadings.
    Romanization() = default;

    // Every script, the Han readings linked into the program (library ostrevan-han-readings).
    static const Romanization& BuiltIn();

    // Adds the Han readings in their compact form, as the page does once it has fetched them;
    // false, and nothing added, when the bytes are not such a table.
    bool AddHanReadings(std::span<const std::uint8_t> table);
    bool HasHanReadings() const { return Han.has_value(); }

    SpeltCharacter Spell(char32_t character) const;

    // Whether a character is Han, whose letters the Han readings hold.
    static bool IsHan(char32_t character);

private:
    std::optional<HanReadings> Han;
};

} // namespace ostrevan
