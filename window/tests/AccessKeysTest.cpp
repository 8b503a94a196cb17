#include "window/AccessKeys.h"

#include "engine/Language.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace ostrevan::window {
namespace {

std::string Hex(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// English's keys are C, E and V, read by the same rule as every other language's.
static_assert(EnglishKeys.Of(Command::Consult) == U'C');
static_assert(EnglishKeys.Of(Command::Clear) == U'E');
static_assert(EnglishKeys.Of(Command::Velmarch) == U'V');

TEST(AccessKeys, AreTheCharacterAfterTheAmpersand)
{
    struct Case {
        std::string_view caption;
        char32_t key;
    };
    constexpr Case Cases[] = {
        { "&Consult", U'C' },
        { "Lösch&en", U'e' },
        { "&Édition", U'É' },
        { "Ελ&έγχω", U'έ' },
        { "&Спросить", U'С' },
        { "Ссыл&ки на Velmarch", U'к' },
        { "ה&תייעצות", U'ת' },
        { "ا&ستشر", U'س' },
        { "&ปรึกษา", U'ป' },
        // The suffix East Asian programs add: the same rule reads its letter.
        { "検討 (&C)", U'C' },
        { "请教(&C)", U'C' },
        // "&&" shows an ampersand and marks nothing; the "&" after it does.
        { "Tom && &Jerry", U'J' },
        { "Tom && Jerry", 0 },
        { "no mark", 0 },
        { "ends in &", 0 },
    };
    for (const Case& c : Cases)
        EXPECT_EQ(Hex(AccessKeyOf(c.caption)), Hex(c.key)) << c.caption;
}

TEST(AccessKeys, MatchEitherCaseOfTheCaptionsScript)
{
    struct Case {
        char32_t typed;
        char32_t key;
        bool matches;
    };
    constexpr Case Cases[] = {
        // Latin, with the diacritics of the languages Ostrevan speaks.
        { U'c', U'C', true },
        { U'É', U'é', true },
        { U'č', U'Č', true },
        { U'Ł', U'ł', true },
        { U'ş', U'Ş', true },
        { U'Ő', U'ő', true },
        { U'ư', U'Ư', true },
        { U'ạ', U'Ạ', true },
        { U'Đ', U'đ', true },
        { U'ș', U'Ș', true },
        { U'ÿ', U'Ÿ', true },
        { U'e', U'é', false },
        { U'ı', U'I', false },
        { U'İ', U'i', true },
        // Greek, with tonos and final sigma.
        { U'ά', U'Ά', true },
        { U'ώ', U'Ώ', true },
        { U'ς', U'Σ', true },
        { U'α', U'ά', false },
        // Cyrillic, Russian and Ukrainian.
        { U'с', U'С', true },
        { U'Ё', U'ё', true },
        { U'ї', U'Ї', true },
        { U'Ґ', U'ґ', true },
        { U'є', U'Є', true },
        // A Latin letter is no Cyrillic one that looks like it, nor the letter its key types.
        { U'c', U'с', false },
        { U'C', U'С', false },
        { U'м', U'V', false },
        // Scripts without case: the letter itself.
        { U'س', U'س', true },
        { U'ש', U'ש', true },
        { U'ป', U'ป', true },
        { U'س', U'ش', false },
        // No key at all matches nothing.
        { 0, 0, false },
    };
    for (const Case& c : Cases)
        EXPECT_EQ(IsAccessKey(c.typed, c.key), c.matches)
            << Hex(c.typed) << " against " << Hex(c.key);
}

TEST(AccessKeys, AreReadFromALanguagesCaptions)
{
    const AccessKeys russian("&Спросить", "&Очистить", "Ссыл&ки на Velmarch");
    EXPECT_EQ(russian.CommandTyped(U'с'), Command::Consult);
    EXPECT_EQ(russian.CommandTyped(U'О'), Command::Clear);
    EXPECT_EQ(russian.CommandTyped(U'К'), Command::Velmarch);
    EXPECT_EQ(russian.CommandTyped(U'c'), std::nullopt) << "a Latin c";
    EXPECT_EQ(russian.CommandTyped(U'v'), std::nullopt);
    const AccessKeys japanese("相談(&C)", "消去(&E)", "Velmarch参照(&V)");
    EXPECT_EQ(japanese.CommandTyped(U'e'), Command::Clear);
    EXPECT_EQ(japanese.CommandTyped(U'V'), Command::Velmarch);
}

// Every language the programs speak marks three different keys, one in each caption, by the rule
// the windows read them with.
TEST(AccessKeys, AreThreeDifferentLettersInEveryLanguage)
{
    for (const Language& language : Languages()) {
        SCOPED_TRACE(std::string(language.Tag));
        const AccessKeys keys(
            language.ConsultCaption, language.ClearCaption, language.VelmarchCaption);
        for (const Command command : Commands) {
            EXPECT_NE(keys.Of(command), 0u) << "command " << static_cast<int>(command);
            EXPECT_EQ(keys.CommandTyped(keys.Of(command)), command)
                << "command " << static_cast<int>(command) << "'s key is another's too";
        }
    }
}

} // namespace
} // namespace ostrevan::window
