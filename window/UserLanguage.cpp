#include "window/UserLanguage.h"

#include "engine/LanguageChoice.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace ostrevan::window {

#ifdef _WIN32

// The languages chosen in Windows' settings, as a list of names ("de-DE\0fr-FR\0\0").
std::vector<std::string> UserLanguagePreferences()
{
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    std::vector<std::string> preferences;
    for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = names.find(L'\0', at);
        std::string name;
        // Language names are ASCII.
        for (std::size_t i = at; i < end; ++i)
            name += static_cast<char>(names[i] < 0x80 ? names[i] : '?');
        preferences.push_back(std::move(name));
        at = end + 1;
    }
    return preferences;
}

#else

// Read whether or not the named locale is installed: the words are Ostrevan's own.
std::vector<std::string> UserLanguagePreferences()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value == nullptr ? "" : value);
    };
    return EnvironmentPreferences({ .LcAll = variable("LC_ALL"),
        .LcMessages = variable("LC_MESSAGES"),
        .Lang = variable("LANG"),
        .Language = variable("LANGUAGE") });
}

#endif

const Language& UserLanguage()
{
    return LanguageFor(ChooseLanguage(UserLanguagePreferences()));
}

} // namespace ostrevan::window
