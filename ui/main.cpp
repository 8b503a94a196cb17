// Starts the Qt window: one TOstrevan, shown until it is closed. Where no window can be opened (a
// console login, an SSH session without forwarding), it says so in one line, in the writer's
// language, and ends with status 1 instead of letting Qt abort with its advice about reinstalling.

#include "ui/Speaking.h"
#include "ui/TOstrevan.h"
#include "window/TaskBarName.h"
#include "window/UserLanguage.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The messages Qt logs while it looks for a display, kept back so that a failure to find one can
// be told in a line of our own, and handed on as usual once the window can open.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // In the writer's language, as the window would have spoken.
        const std::string line
            = "ostrevan: " + std::string(ostrevan::window::UserLanguage().NoDisplay) + "\n";
        std::fputs(line.c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const auto copy = [](const char* s) { return std::string(s != nullptr ? s : ""); };
    heldMessages.push_back({ type, copy(context.file), context.line, copy(context.function),
        copy(context.category), text });
}

void HandOnHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(
            m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
        handler(m.type, context, m.text);
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char* argv[])
{
    const QtMessageHandler previousHandler = qInstallMessageHandler(HoldMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    HandOnHeldMessages(previousHandler);

    const std::u16string name
        = ostrevan::window::TaskBarName(QApplication::applicationFilePath().toStdU16String());
    QApplication::setApplicationName(QString::fromStdU16String(name));
    // The installed desktop entry and icon are named by this app id, so that the desktop can match
    // the window to its menu entry.
    const QString appId = QStringLiteral("io.github.ostrevan.Ostrevan");
    QGuiApplication::setDesktopFileName(appId);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/MAINICON.png")));
    const ostrevan::Language& language = ostrevan::window::UserLanguage();
    QTranslator qtWords;
    SpeakLanguage(language, qtWords);
    TOstrevan Ostrevan(language);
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
