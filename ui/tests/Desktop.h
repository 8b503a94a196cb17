#pragma once

// What the window tests ask of the desktop they run on: which platform Qt draws on, whether a
// window manager frames the windows of an X server, and clicks and keys sent through the X server
// as a person's would be, so that the window manager sees them too. The X tools (xprop, xdotool)
// do the talking; on other platforms these report that they cannot.

#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

inline bool OnXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Runs an X tool to its end; false when it could not run or failed.
inline bool RunXTool(const QString& tool, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return false;
    if (output != nullptr)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

// A window manager that follows the desktop conventions announces itself on the root window.
inline bool WindowManagerRuns()
{
    static const bool runs = [] {
        QString announced;
        return OnXServer()
            && RunXTool(QStringLiteral("xprop"),
                { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") }, &announced)
            && announced.contains(QLatin1String("window id"));
    }();
    return runs;
}

// A left click at a point given in a widget's coordinates, which may lie outside it, as on its
// window's frame. The X server counts in device pixels, which a scale factor makes more than Qt's.
inline bool ClickOnScreen(const QWidget& widget, QPoint at)
{
    const QPoint device = (QPointF(widget.mapToGlobal(at)) * widget.devicePixelRatioF()).toPoint();
    return RunXTool(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(device.x()), QString::number(device.y()),
            QStringLiteral("click"), QStringLiteral("1") });
}

// A key pressed and released on the keyboard the X server gives to the focused window; `key` is
// an X key name such as "space" or "Tab".
inline bool PressOnScreen(const QString& key)
{
    return RunXTool(QStringLiteral("xdotool"), { QStringLiteral("key"), key });
}
