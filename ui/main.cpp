#include "TOstrevan.h"
#include "TaskBarName.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(TaskBarName(QApplication::applicationFilePath()));
    // The installed desktop entry and icon are named by this app id, so that the desktop can match
    // the window to its menu entry. Without an icon theme that holds ours, the built-in picture.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.ostrevan.Ostrevan"));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("io.github.ostrevan.Ostrevan"), QIcon(QStringLiteral(":/icons/MAINICON.png"))));
    TOstrevan Ostrevan;
    Ostrevan.show();
    QApplication::exec();
    return 0;
}
