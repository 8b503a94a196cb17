#include "win32/Dpi.h"

namespace ostrevan::win32 {
namespace {

// A function of user32 that older Windows lack, or null there.
template <typename Function> Function User32Function(const char* name)
{
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr)
        return nullptr;
    // Through a generic function pointer, which any function pointer may be cast to and from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

int SystemDotsPerInch()
{
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch > 0 ? dotsPerInch : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

int DotsPerInch(HWND window)
{
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (window != nullptr && getDpiForWindow != nullptr) {
        if (const UINT dotsPerInch = getDpiForWindow(window); dotsPerInch != 0)
            return static_cast<int>(dotsPerInch);
    }
    return SystemDotsPerInch();
}

int VerticalScrollBarWidth(int dotsPerInch)
{
    static const auto getSystemMetricsForDpi
        = User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi != nullptr)
        return getSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dotsPerInch));
    return GetSystemMetrics(SM_CXVSCROLL);
}

} // namespace ostrevan::win32
