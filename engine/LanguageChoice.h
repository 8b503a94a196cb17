#pragma once

// Which language speaks to the writer, by one rule for every front end: each hands over the
// writer's preferences in order (the locale environment, Windows' UI languages, the browser's
// languages or --language) and the first that Ostrevan speaks wins, English when none does.
// Reading the preferences from the platform is left to the front ends; the locale variables are
// interpreted here, from their values, so that the rule is tested on every platform alike.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

// A language Ostrevan speaks, by its tag, its own name for itself, the other tags it answers
// (pt-PT gets pt-BR) and its direction. The words themselves are in Language.
struct KnownLanguage {
    std::string_view Tag {};
    std::string_view Name {};
    std::span<const std::string_view> AlsoFor;
    bool RightToLeft = false;
};

// English first, then the twenty translations, in a fixed order.
std::span<const KnownLanguage> KnownLanguages();

// "de_DE.UTF-8@euro" -> "de-DE": the codeset and modifier go, "_" becomes "-".
std::string NormalisedTag(std::string_view tag);

// The tag of the language one preference asks for, or empty: by language and region (or script),
// then by language alone, so pt-PT gets pt-BR, zh-HK Traditional and zh alone Simplified. Letter
// case does not matter. "en" gives English.
std::string_view MatchLanguage(std::string_view preference);

// The tag of the first preference that matches, or "en".
std::string_view ChooseLanguage(std::span<const std::string> preferences);

// The locale environment's values, as gettext reads them; a variable that is unset is empty.
struct LocaleEnvironment {
    std::string_view LcAll {};
    std::string_view LcMessages {};
    std::string_view Lang {};
    std::string_view Language {};
};

// The preferences the environment states: none for an unset, "C" or "POSIX" locale (LANGUAGE is
// then ignored), otherwise LANGUAGE's colon list when it is set, then the locale itself. As in
// gettext, a "C" or "POSIX" entry in LANGUAGE ends the list there, before the locale, so the
// entries before it are tried and then English.
std::vector<std::string> EnvironmentPreferences(const LocaleEnvironment& environment);

} // namespace ostrevan
