#pragma once

// The one window of Ostrevan on Windows, made of the Windows API's own controls: a question above,
// an answer below, and between them a bar with Consult, Erase and the Velmarch check box. Sizes,
// texts and every key, focus and enabling decision come from what every window shares (window/);
// the engine decides every answer. The window only places its controls and wires them to the two.

#include "engine/Language.h"
#include "win32/Application.h"
#include "window/WindowBehaviour.h"

#include <string_view>

#include <windows.h>

class TOstrevan {
public:
    // Creates the window, hidden; its creation runs FormCreate, which installs the idle handler
    // in `application`.
    // The window speaks `language`, which must outlive it; English is the description's window.
    TOstrevan(HINSTANCE instance, ostrevan::win32::Application& application,
        const ostrevan::Language& language = ostrevan::English());
    ~TOstrevan();
    TOstrevan(const TOstrevan&) = delete;
    TOstrevan& operator=(const TOstrevan&) = delete;

    HWND Handle() const { return Window; }

    // Every key for the window, and every character a key types there, before the dialog manager
    // sees it: the shared behaviour decides it, and true means it was taken rather than passed on
    // to the focused control.
    bool PreTranslateKey(MSG& message);

    // The control IDs, which tests use to find the controls. They stay clear of IDOK (1) and
    // IDCANCEL (2), which the dialog manager sends for Enter and Esc.
    enum ControlId : int {
        Panel1Id = 100,
        Panel2Id,
        ConsultId,
        ClearId,
        VelmarchId,
        AnswerId,
        QuestionId,
    };

private:
    static LRESULT CALLBACK WindowProcedure(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void FormCreate();
    void FormResize();
    void UpdateCommandButtons();
    void ConsultClick();
    void ClearClick();

    void ApplyTextMargins(HWND field) const;
    void PlaceControls();
    void UseDensity(int dotsPerInch);
    void Centre();
    void ShowAnswer(std::string_view answer);
    HWND Control(ostrevan::window::Control control) const;
    ostrevan::window::WindowState State() const;
    void Apply(const ostrevan::window::Actions& actions);

    HINSTANCE Instance;
    ostrevan::win32::Application& App;
    HWND Window = nullptr;
    HWND Panel1 = nullptr;
    HWND Panel2 = nullptr;
    HWND Consult = nullptr;
    HWND Clear = nullptr;
    HWND Velmarch = nullptr;
    HWND Answer = nullptr;
    HWND Question = nullptr;
    HFONT Font = nullptr;
    int DotsPerInch = 96;
    bool ShownBefore = false;
    ostrevan::window::WindowBehaviour Behaviour;
    const ostrevan::Language& Words;
};
