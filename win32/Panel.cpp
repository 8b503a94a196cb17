#include "win32/Panel.h"

namespace ostrevan::win32 {
namespace {

constexpr wchar_t PanelClass[] = L"OstrevanPanel";

LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
    case WM_CLOSE:
        // A multi-line edit control in a panel sends this on Esc; a panel never closes.
        return 0;
    default:
        return DefWindowProcW(panel, message, wParam, lParam);
    }
}

} // namespace

void RegisterPanelClass(HINSTANCE instance)
{
    WNDCLASSEXW panelClass{};
    panelClass.cbSize = sizeof panelClass;
    panelClass.lpfnWndProc = PanelProcedure;
    panelClass.hInstance = instance;
    panelClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    panelClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    panelClass.lpszClassName = PanelClass;
    RegisterClassExW(&panelClass);
}

HWND CreatePanel(HINSTANCE instance, HWND parent, int id, const wchar_t* caption)
{
    // A control parent, so that the dialog manager and the focus reach the controls inside it.
    return CreateWindowExW(WS_EX_CONTROLPARENT, PanelClass, caption,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

} // namespace ostrevan::win32
