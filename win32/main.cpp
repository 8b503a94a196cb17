// Ostrevan on Windows: the one window, its message loop and the exit code 0.

#include "win32/Application.h"
#include "win32/TOstrevan.h"
#include "window/UserLanguage.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    ostrevan::win32::Application application;
    TOstrevan Ostrevan(instance, application, ostrevan::window::UserLanguage());
    ShowWindow(Ostrevan.Handle(), showCommand);
    application.Run(
        Ostrevan.Handle(), [&Ostrevan](MSG& message) { return Ostrevan.PreTranslateKey(message); });
    return 0;
}
