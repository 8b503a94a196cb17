#pragma once

// What the window's test suites share: a fresh window for each test, its controls found by their
// names in the form, the idle pass, and the engine's answer as the answer field shows it.

#include "Answer.h"
#include "DeclarationTable.h"
#include "Desktop.h"
#include "TOstrevan.h"
#include "TextConsultation.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <string_view>

// Lets the event loop run until it has nothing left to do and would wait: the idle pass.
inline void Idle()
{
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
}

// The engine's answer to question bytes as the answer field holds it: a paragraph separator where
// the answer has CR LF.
inline QString ShownAnswer(std::string_view question, bool reference)
{
    const std::string answer
        = ostrevan::ComposeAnswer(ostrevan::FillDeclarationTable(), question, reference);
    QString shown = QString::fromLatin1(answer.data(), static_cast<qsizetype>(answer.size()));
    return shown.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
}

// The same for the raw text of a question field, in Windows-1252.
inline QString EngineAnswer(const QString& rawQuestion, bool reference)
{
    return ShownAnswer(
        ostrevan::QuestionFromUtf16({ reinterpret_cast<const char16_t*>(rawQuestion.utf16()),
            static_cast<std::size_t>(rawQuestion.size()) }),
        reference);
}

// Each suite derives from this and declares its own tests as slots; this base has none.
class WindowFixture : public QObject {
protected:
    std::unique_ptr<TOstrevan> window;

    // Shows a new window and lets its first idle pass run.
    void OpenWindow()
    {
        window = std::make_unique<TOstrevan>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Without a window manager nothing activates a new window on an X server; a click into it
        // would, and activateWindow() asks for the same.
        if (OnXServer() && !WindowManagerRuns())
            window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        WaitUntilFramed();
        Idle();
    }

    // A window manager frames a new window in its own time, and the window then takes its outer
    // size and is centred again; this waits for that.
    void WaitUntilFramed() const
    {
        if (!WindowManagerRuns())
            return;
        const QRect screen = window->screen()->geometry();
        const ostrevan::window::Point at
            = ostrevan::window::CentredPosition({ screen.width(), screen.height() });
        QTRY_COMPARE(window->frameGeometry(),
            QRect(screen.topLeft() + QPoint(at.x, at.y), TOstrevan::OuterSize));
    }

    template <typename T> T* Control(const char* name) const
    {
        T* control = window->findChild<T*>(QLatin1String(name));
        Q_ASSERT(control != nullptr);
        return control;
    }
    QPlainTextEdit* Question() const { return Control<QPlainTextEdit>("Question"); }
    QPlainTextEdit* Answer() const { return Control<QPlainTextEdit>("Answer"); }
    QPushButton* Consult() const { return Control<QPushButton>("Consult"); }
    QPushButton* Clear() const { return Control<QPushButton>("Clear"); }
    QCheckBox* Velmarch() const { return Control<QCheckBox>("Velmarch"); }
    QString RawQuestion() const { return Question()->document()->toRawText(); }
    QString AnswerText() const { return Answer()->document()->toRawText(); }
};
