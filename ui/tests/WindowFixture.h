#pragma once

// What the window's test suites share: a fresh window for each test, its controls found by their
// names in the form, the idle pass, the engine's answers by the public path every window takes, the
// answer field read back as the engine writes text, and the layout rules checked in one place.

#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/TextConsultation.h"
#include "ui/TOstrevan.h"
#include "ui/tests/Desktop.h"
#include "window/WindowLayout.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>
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

inline const ostrevan::DeclarationTable& Declarations()
{
    static const ostrevan::DeclarationTable table = ostrevan::FillDeclarationTable();
    return table;
}

// The engine's answer to a question field's text, by the path every window takes, in UTF-8.
inline QByteArray AnswerTo(const QString& question, bool reference,
    const ostrevan::Language& language = ostrevan::English())
{
    return QByteArray::fromStdString(ostrevan::ConsultUtf16(language,
        { reinterpret_cast<const char16_t*>(question.utf16()),
            static_cast<std::size_t>(question.size()) },
        reference));
}

// The engine's answer to a question already in the engine's own bytes.
inline QByteArray AnswerToBytes(const QByteArray& question, bool reference)
{
    return QByteArray::fromStdString(ostrevan::ComposeAnswer(Declarations(),
        std::string_view(question.constData(), static_cast<std::size_t>(question.size())),
        reference));
}

inline QString Describe(QRect rect)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Notes when a window is asked to draw an update.
class UpdateSeen : public QObject {
public:
    bool Delivered = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            Delivered = true;
        return QObject::eventFilter(watched, event);
    }
};

// Each suite derives from this and declares its own tests as slots; this base has none.
class WindowFixture : public QObject {
protected:
    std::unique_ptr<TOstrevan> window;
    // The language the window was last opened in.
    const ostrevan::Language* Speaking = &ostrevan::English();

    // Shows a new window in `language` and lets its first idle pass run.
    void OpenWindow(const ostrevan::Language& language = ostrevan::English())
    {
        CloseWindow();
        Speaking = &language;
        window = std::make_unique<TOstrevan>(language);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Without a window manager nothing activates a new window on an X server; a click into it
        // would, and activateWindow() asks for the same.
        if (OnXServer() && !WindowManagerRuns())
            window->activateWindow();
        // A Wayland client cannot activate its window; the compositor decides.
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        WaitUntilFramed();
        Idle();
    }

    // Destroys the window once the compositor has answered its last frame. Qt 6.4's Wayland plugin
    // handles the compositor's "frame done" on a thread of its own, and a window destroyed while
    // that answer is on its way can be freed twice there (libwayland then aborts in
    // wl_proxy_unref). An update requested of a Wayland window is delivered only once no frame is
    // pending, so its delivery is the state to wait for.
    void CloseWindow()
    {
        if (window == nullptr)
            return;
        QWindow* const handle = window->windowHandle();
        if (handle != nullptr && handle->isExposed()
            && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            UpdateSeen seen;
            handle->installEventFilter(&seen);
            handle->requestUpdate();
            QTRY_VERIFY_WITH_TIMEOUT(seen.Delivered, 60000);
            handle->removeEventFilter(&seen);
        }
        window.reset();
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

    // The answer field's text as the engine writes text: its paragraphs joined by CR LF, in UTF-8,
    // where English is one byte for each character.
    QByteArray AnswerShown() const
    {
        QByteArray shown;
        for (QTextBlock block = Answer()->document()->firstBlock(); block.isValid();
             block = block.next()) {
            if (block != Answer()->document()->firstBlock())
                shown += "\r\n";
            shown += block.text().toUtf8();
        }
        return shown;
    }

    // Empty when the window is laid out by the rules every window shares at its present size, else
    // the first broken rule: the panel at the bottom, the question above it, the bar of commands
    // and the answer inside it, the commands at their places in the bar, and each field's text in
    // its formatting rectangle.
    QString BrokenLayoutRule() const
    {
        namespace layout = ostrevan::window;
        const int w = window->width();
        const int h = window->height();
        const layout::Placement placed = layout::PlaceControls({ w, h });
        const auto bounds
            = [](const layout::Rect& r) { return QRect(r.left, r.top, r.width, r.height); };
        const auto inWindow = [this](const QWidget* control) {
            return QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        };
        // The bar of commands in the window's client coordinates.
        const QPoint bar(
            placed.Panel1.left + placed.Panel2.left, placed.Panel1.top + placed.Panel2.top);
        const auto textArea = [](const QPlainTextEdit* field) {
            const int border = field->frameWidth();
            return field->viewport()->geometry().translated(-border, -border);
        };
        const auto formatting = [](const QPlainTextEdit* field) {
            const layout::TextRect r = layout::FormattingRect({ field->width(), field->height() },
                field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field));
            return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        };
        const struct {
            const char* rule;
            QRect actual;
            QRect expected;
        } rules[] = {
            { "Panel1", Control<QWidget>("Panel1")->geometry(), bounds(placed.Panel1) },
            { "Question", Question()->geometry(), bounds(placed.Question) },
            { "Panel2", Control<QWidget>("Panel2")->geometry(), bounds(placed.Panel2) },
            { "Answer", Answer()->geometry(), bounds(placed.Answer) },
            { "Consult", inWindow(Consult()), bounds(layout::ConsultBounds).translated(bar) },
            { "Erase", inWindow(Clear()), bounds(layout::ClearBounds).translated(bar) },
            { "the check box", inWindow(Velmarch()),
                bounds(layout::VelmarchBounds).translated(bar) },
            { "the question's text area", textArea(Question()), formatting(Question()) },
            { "the answer's text area", textArea(Answer()), formatting(Answer()) },
        };
        const auto broken = std::find_if(std::begin(rules), std::end(rules),
            [](const auto& rule) { return rule.actual != rule.expected; });
        if (broken == std::end(rules))
            return {};
        return QStringLiteral("at %1 x %2, %3 is %4, not %5")
            .arg(w)
            .arg(h)
            .arg(QLatin1String(broken->rule), Describe(broken->actual), Describe(broken->expected));
    }
};
