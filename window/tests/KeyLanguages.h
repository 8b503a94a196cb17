#pragma once

// The languages the windows' key tests run in, one of each kind of access key: Spanish marks Latin
// letters of its own words, Russian Cyrillic ones, Japanese adds the suffix "(&C)", and Arabic,
// whose window is mirrored, marks letters of a script without case or adds the suffix. Each takes
// its catalogue's captions where they already have its kind's form, three different keys included,
// and otherwise captions of the tests' own, so that the tests follow the catalogues as they change.

#include "engine/Language.h"
#include "window/AccessKeys.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ostrevan::window::testing {

enum class Script { Latin, Cyrillic, Arabic };

// How a kind of language marks its keys.
enum class KeyForm {
    OwnLetters, // "&" before a letter of the caption, in the language's script
    Suffix, // "(&X)" at the end, X a Latin capital
    OwnLettersOrSuffix,
};

struct KeyLanguage {
    std::string_view tag;
    bool rightToLeft;
    Script script;
    KeyForm form;
    // The tests' own captions, for a catalogue that does not have the form yet.
    std::array<std::string_view, 3> captions;
};

// clang-format off
inline constexpr KeyLanguage KeyLanguages[] = {
    { "es", false, Script::Latin, KeyForm::OwnLetters,
        { "&Consultar", "&Borrar", "Citas de &Velmarch" } },
    { "ru", false, Script::Cyrillic, KeyForm::OwnLetters,
        { "&Спросить", "&Очистить", "Ссыл&ки на Velmarch" } },
    { "ja", false, Script::Latin, KeyForm::Suffix,
        { "相談(&C)", "消去(&E)", "Velmarch参照(&V)" } },
    { "ar", true, Script::Arabic, KeyForm::OwnLettersOrSuffix,
        { "ا&ستشر", "&مسح", "&إحالات إلى Velmarch" } },
};
// clang-format on

constexpr bool InScript(char32_t c, Script script)
{
    switch (script) {
    case Script::Latin:
        return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')
            || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF);
    case Script::Cyrillic:
        return c >= 0x400 && c <= 0x52F;
    case Script::Arabic:
        break;
    }
    return c >= 0x620 && c <= 0x64A;
}

// Whether a caption ends in the suffix "(&X)", with or without a space before it.
constexpr bool HasSuffix(std::string_view caption)
{
    return caption.size() >= 4 && caption.ends_with(")")
        && caption.substr(caption.size() - 4, 2) == "(&" && caption[caption.size() - 2] >= 'A'
        && caption[caption.size() - 2] <= 'Z';
}

constexpr bool HasTheForm(const KeyLanguage& kind, std::string_view caption)
{
    const char32_t key = AccessKeyOf(caption);
    const bool suffix = HasSuffix(caption);
    const bool own = !suffix && InScript(key, kind.script);
    switch (kind.form) {
    case KeyForm::OwnLetters:
        return own;
    case KeyForm::Suffix:
        return suffix;
    case KeyForm::OwnLettersOrSuffix:
        break;
    }
    return own || suffix;
}

// Whether three captions mark their keys in the language's form, three different keys.
constexpr bool HaveTheForm(const KeyLanguage& kind, const std::array<std::string_view, 3>& captions)
{
    const AccessKeys keys(captions[0], captions[1], captions[2]);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (!HasTheForm(kind, captions[i]))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (FoldedCase(keys.Of(Commands[i])) == FoldedCase(keys.Of(Commands[j])))
                return false;
    }
    return true;
}

// The caption as a screen reader names it: without its "&" and without a suffix.
inline std::string NameOf(std::string_view caption)
{
    if (HasSuffix(caption)) {
        caption.remove_suffix(4);
        while (caption.ends_with(' '))
            caption.remove_suffix(1);
    }
    std::string name;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == '&' && at + 1 < caption.size())
            ++at;
        name += caption[at];
    }
    return name;
}

// A language of this kind: the catalogue's, with the tests' captions where its captions lack the
// form (and the English words, under the language's tag and direction, while the catalogue is not
// built). The result refers to static texts only.
struct TestLanguage {
    Language words;
    // Whether the captions are the catalogue's own.
    bool catalogueCaptions;
    // The names the captions give, when they are the tests' own.
    std::array<std::string, 3> names;
};

inline TestLanguage MakeTestLanguage(const KeyLanguage& kind)
{
    const Language& built = LanguageFor(kind.tag);
    TestLanguage made{ built, built.Tag == kind.tag, {} };
    made.catalogueCaptions = made.catalogueCaptions
        && HaveTheForm(kind, { built.ConsultCaption, built.ClearCaption, built.VelmarchCaption });
    if (made.catalogueCaptions)
        return made;
    made.words.Tag = kind.tag;
    made.words.RightToLeft = kind.rightToLeft;
    made.words.ConsultCaption = kind.captions[0];
    made.words.ClearCaption = kind.captions[1];
    made.words.VelmarchCaption = kind.captions[2];
    for (std::size_t i = 0; i < 3; ++i)
        made.names[i] = NameOf(kind.captions[i]);
    return made;
}

// The language of each kind, made once, in place: the windows that speak them refer to them, and
// their names to the texts beside them.
inline std::span<const TestLanguage> TestLanguages()
{
    static std::array<TestLanguage, std::size(KeyLanguages)> languages;
    static const bool made = [] {
        for (std::size_t i = 0; i < languages.size(); ++i) {
            TestLanguage& language = languages[i];
            language = MakeTestLanguage(KeyLanguages[i]);
            if (!language.catalogueCaptions) {
                language.words.ConsultName = language.names[0];
                language.words.ClearName = language.names[1];
                language.words.VelmarchName = language.names[2];
            }
        }
        return true;
    }();
    static_cast<void>(made);
    return languages;
}

// The test language with this tag; nullptr for a tag that is none of them.
inline const Language* TestLanguageFor(std::string_view tag)
{
    const std::span<const TestLanguage> languages = TestLanguages();
    const auto found = std::find_if(languages.begin(), languages.end(),
        [tag](const TestLanguage& language) { return language.words.Tag == tag; });
    return found == languages.end() ? nullptr : &found->words;
}

inline AccessKeys KeysOf(const Language& language)
{
    return { language.ConsultCaption, language.ClearCaption, language.VelmarchCaption };
}

} // namespace ostrevan::window::testing
