#pragma once

// The screen density a window is shown at, and the system sizes that follow it. Windows 10 gives
// each monitor its own density and tells a window its own; Windows 7 and 8 have one density for
// the whole system. Both are asked for here, the newer functions looked up when they exist, so
// that one program runs on every Windows from 7 on. Scaling the window's sizes is WindowLayout's.

#include "window/WindowLayout.h"

#include <windows.h>

namespace ostrevan::win32 {

// The density of the screen `window` is on; the system's density when `window` is null or the
// system knows only one.
int DotsPerInch(HWND window);

// The width of a vertical scroll bar at `dotsPerInch`.
int VerticalScrollBarWidth(int dotsPerInch);

// A new font for the window's text at `dotsPerInch`: 8 points, the caller's to delete. "MS Sans
// Serif" is a bitmap font drawn in a few fixed sizes, right at 96 dots per inch; at any other
// density its TrueType twin, "Microsoft Sans Serif" (same metrics, on every Windows since 2000),
// scales to the size asked for. Inline, so that the tests that read the window from outside use the
// same font.
inline HFONT CreateWindowFont(int dotsPerInch)
{
    return CreateFontW(-window::Scaled(11, dotsPerInch), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
        DEFAULT_PITCH | FF_SWISS,
        dotsPerInch == USER_DEFAULT_SCREEN_DPI ? L"MS Sans Serif" : L"Microsoft Sans Serif");
}

} // namespace ostrevan::win32
