#pragma once

// What the Qt application does for the language the window speaks: it runs right to left for
// Hebrew and Arabic, and Qt's own words (the text fields' context menus: Undo, Cut, Copy, Paste)
// come from Qt's translations where the system has them (Debian's qt6-translations-l10n). The
// window's own words are the engine's.

#include "engine/Language.h"

#include <QTranslator>

// Makes the application speak `language`; `translator` must outlive the application's use of it.
void SpeakLanguage(const ostrevan::Language& language, QTranslator& translator);
