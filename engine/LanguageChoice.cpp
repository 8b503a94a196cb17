#include "engine/LanguageChoice.h"

#include <algorithm>

namespace ostrevan {

namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameTag(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return Lower(x) == Lower(y); });
}

// The first `count` subtags of a normalised tag: "zh-Hant-HK" -> "zh-Hant" for 2.
std::string_view Subtags(std::string_view tag, int count)
{
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) {
        end = tag.find('-', i == 0 ? 0 : end + 1);
        if (end == std::string_view::npos)
            return tag;
    }
    return tag.substr(0, end);
}

// The tag of the first known language that `matches`, or empty.
template <typename Matches> std::string_view FirstLanguage(Matches matches)
{
    const std::span<const KnownLanguage> known = KnownLanguages();
    const auto found = std::find_if(known.begin(), known.end(), matches);
    return found != known.end() ? found->Tag : std::string_view();
}

std::string_view ExactMatch(std::string_view tag)
{
    return FirstLanguage([tag](const KnownLanguage& language) {
        return SameTag(language.Tag, tag)
            || std::any_of(language.AlsoFor.begin(), language.AlsoFor.end(),
                [tag](std::string_view other) { return SameTag(other, tag); });
    });
}

} // namespace

std::string NormalisedTag(std::string_view tag)
{
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    std::string normal(tag);
    std::replace(normal.begin(), normal.end(), '_', '-');
    return normal;
}

std::string_view MatchLanguage(std::string_view preference)
{
    const std::string tag = NormalisedTag(preference);
    if (tag.empty())
        return {};
    // Language, script and region; then language and region or script; then the language alone,
    // which the first language of the list with that language answers ("zh" is Simplified).
    for (int subtags = 3; subtags >= 1; --subtags)
        if (const std::string_view match = ExactMatch(Subtags(tag, subtags)); !match.empty())
            return match;
    const std::string_view primary = Subtags(tag, 1);
    return FirstLanguage([primary](const KnownLanguage& language) {
        return SameTag(Subtags(language.Tag, 1), primary);
    });
}

std::string_view ChooseLanguage(std::span<const std::string> preferences)
{
    for (const std::string& preference : preferences)
        if (const std::string_view match = MatchLanguage(preference); !match.empty())
            return match;
    return KnownLanguages().front().Tag;
}

std::vector<std::string> EnvironmentPreferences(const LocaleEnvironment& environment)
{
    const std::string_view locale = !environment.LcAll.empty() ? environment.LcAll
        : !environment.LcMessages.empty()                      ? environment.LcMessages
                                                               : environment.Lang;
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    std::vector<std::string> preferences;
    for (std::string_view list = environment.Language; !list.empty();) {
        const std::size_t colon = std::min(list.find(':'), list.size());
        const std::string_view entry = list.substr(0, colon);
        // gettext stops at C or POSIX in the list and speaks the program's own English.
        if (entry == "C" || entry == "POSIX")
            return preferences;
        if (!entry.empty())
            preferences.emplace_back(entry);
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    preferences.emplace_back(locale);
    return preferences;
}

} // namespace ostrevan
