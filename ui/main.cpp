#include "ui/TOstrevan.h"
#include "window/TaskBarName.h"

#include <QApplication>
#include <QIcon>

#include <string>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::u16string name
        = ostrevan::window::TaskBarName(QApplication::applicationFilePath().toStdU16String());
    QApplication::setApplicationName(QString::fromStdU16String(name));
    // The installed desktop entry and icon are named by this app id, so that the desktop can match
    // the window to its menu entry.
    const QString appId = QStringLiteral("io.github.ostrevan.Ostrevan");
    QGuiApplication::setDesktopFileName(appId);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/MAINICON.png")));
    TOstrevan Ostrevan;
    Ostrevan.show();
    // The desktop's icon theme takes over from the built-in picture where it holds our icon.
    // Looking it up reads the theme's folders, which took as long as the rest of the start-up
    // together, so it waits until the window is on the screen.
    QMetaObject::invokeMethod(
        &application,
        [&appId] {
            QApplication::setWindowIcon(QIcon::fromTheme(appId, QApplication::windowIcon()));
        },
        Qt::QueuedConnection);
    QApplication::exec();
    return 0;
}
