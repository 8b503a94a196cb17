#pragma once

// A panel: a plain area in the button-face colour that holds other controls, as Panel1 and Panel2
// do. It draws nothing else and passes its controls' notifications (clicks, colour requests) up to
// the window at the top, which handles them all in one place.

#include <windows.h>

namespace ostrevan::win32 {

// Registers the panel's window class once; CreatePanel needs it.
void RegisterPanelClass(HINSTANCE instance);

HWND CreatePanel(HINSTANCE instance, HWND parent, int id, const wchar_t* caption);

} // namespace ostrevan::win32
