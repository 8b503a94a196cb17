#pragma once

// The language the writer reads, as the system states it: on Linux and other Unix systems the
// locale environment (LC_ALL, LC_MESSAGES, LANG and LANGUAGE), on Windows the user's preferred UI
// languages. Both programs, the window and the command, ask here; the rule that picks one of
// Ostrevan's languages from them is the engine's.

#include "engine/Language.h"

#include <string>
#include <vector>

namespace ostrevan::window {

// The writer's preferences, most wanted first.
std::vector<std::string> UserLanguagePreferences();

// The language Ostrevan speaks to this writer: English unless a preference matches one.
const Language& UserLanguage();

} // namespace ostrevan::window
