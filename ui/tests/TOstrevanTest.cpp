#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

namespace {

// The answer as the window shows it, for a question already in the engine's bytes.
QString ExpectedAnswer(const QByteArray& question, bool reference)
{
    return ShownAnswer(
        std::string_view(question.constData(), static_cast<std::size_t>(question.size())),
        reference);
}

} // namespace

class TOstrevanTest : public WindowFixture {
    Q_OBJECT

    enum class Activation { FirstShowing, BackFromAnotherWindow, ClickInside, ClickOnFrame };

    // A key as the keyboard gives it to the focused control: through the X server where there is
    // one, else straight to that control.
    static void Press(Qt::Key key, const QString& xName)
    {
        if (OnXServer()) {
            QVERIFY(PressOnScreen(xName));
            Idle();
        } else {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
    }

    void Ask(const QString& question)
    {
        Question()->setPlainText(question);
        Question()->moveCursor(QTextCursor::End);
        Idle();
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { window.reset(); }

    void startsWithTheWelcomeAndNothingToConsult()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Ostrevan"));
        QCOMPARE(Answer()->toPlainText(),
            QStringLiteral("You face an Insurmountable Opportunity.\n"
                           "Type your story problem in the window above and then click Consult.\n"
                           "Phrase your difficulty with precision, for the answer is contained in "
                           "the question."));
        QVERIFY(Question()->document()->isEmpty());
        QVERIFY(!Velmarch()->isChecked());
        QVERIFY(!Consult()->isEnabled());
        QVERIFY(!Clear()->isEnabled());
        QCOMPARE(Consult()->text(), QStringLiteral("&Consult"));
        QCOMPARE(Clear()->text(), QStringLiteral("&Erase"));
        QCOMPARE(Velmarch()->text(), QStringLiteral("&Velmarch references"));
        // The first idle pass took the focus from Consult, and no control has it now.
        QCOMPARE(QApplication::focusWidget(), window.get());
    }

    void startsCentredAtItsOuterSize()
    {
        // Sizes are outer sizes, frame included; without a frame the client area is the window.
        // A window manager frames the window, and then moves and resizes it, in its own time.
        QTRY_COMPARE(window->frameGeometry().size(), QSize(325, 350));
        const QMargins frame = window->windowHandle()->frameMargins();
        QCOMPARE(window->minimumSize().grownBy(frame), QSize(325, 350));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTRY_COMPARE(window->pos(),
            QPoint(
                std::max(0, (screen.width() - 325) / 2), std::max(0, (screen.height() - 350) / 2)));
        // Moved once by the user, it stays put when shown again.
        window->move(3, 4);
        window->hide();
        window->show();
        QCOMPARE(window->pos(), QPoint(3, 4));
    }

    void placesTheControls_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("at creation") << QSize();
        QTest::newRow("taller") << QSize(325, 700);
        QTest::newRow("wider and taller") << QSize(900, 640);
        QTest::newRow("below the smallest") << QSize(100, 80);
    }
    void placesTheControls()
    {
        QFETCH(QSize, client);
        if (client.isValid())
            window->resize(client);
        Idle();
        // At creation the window has its smallest size, and it can be dragged no smaller.
        const QSize expected
            = client.isValid() ? client.expandedTo(window->minimumSize()) : window->minimumSize();
        // A window manager resizes the window in its own time.
        QTRY_COMPARE(window->size(), expected);
        Idle();
        const int w = expected.width();
        const int h = expected.height();
        QCOMPARE(Control<QWidget>("Panel1")->geometry(), QRect(0, h - 184, w, 184));
        QCOMPARE(Question()->geometry(), QRect(0, 0, w, h - 184));
        QCOMPARE(Control<QWidget>("Panel2")->geometry(), QRect(5, 5, w - 10, 40));
        QCOMPARE(Answer()->geometry(), QRect(5, 45, w - 10, 134));
        const auto inWindow
            = [this](QWidget* control) { return control->mapTo(window.get(), QPoint(0, 0)); };
        QCOMPARE(inWindow(Consult()), QPoint(9, h - 173));
        QCOMPARE(inWindow(Clear()), QPoint(95, h - 173));
        QCOMPARE(inWindow(Velmarch()), QPoint(181, h - 169));
        QCOMPARE(Consult()->size(), QSize(76, 24));
        QCOMPARE(Clear()->size(), QSize(75, 24));
        QCOMPARE(Velmarch()->size(), QSize(137, 17));

        // The text area: (v div 2, 5, W - v - 20, H - 5) in the client area of each field.
        for (QPlainTextEdit* field : { Question(), Answer() }) {
            const int v = field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field);
            const int border = field->frameWidth();
            const QRect area = field->viewport()->geometry().translated(-border, -border);
            QCOMPARE(area,
                QRect(QPoint(v / 2, 5),
                    QPoint(field->width() - v - 20 - 1, field->height() - 5 - 1)));
            QCOMPARE(field->verticalScrollBar()->width(), v);
            QVERIFY(field->verticalScrollBar()->isVisible());
        }
    }

    // The strips between the border and the text are the field's own colour, and a selection
    // shows only while its field has the focus.
    void paintsMarginsAndHidesAnInactiveSelection()
    {
        Ask(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
        Question()->setFocus();
        Question()->selectAll();
        const QColor base = Question()->palette().color(QPalette::Active, QPalette::Base);
        const QColor highlight = Question()->palette().color(QPalette::Active, QPalette::Highlight);
        const auto highlighted = [&](const QImage& image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == highlight)
                        return true;
            return false;
        };
        QVERIFY(highlighted(Question()->viewport()->grab().toImage()));

        Answer()->setFocus();
        const QImage field = Question()->grab().toImage();
        QVERIFY(!highlighted(field));
        const int border = Question()->frameWidth();
        QCOMPARE(field.pixelColor(border + 1, border + 2), base); // left strip
        QCOMPARE(field.pixelColor(border + 40, border + 1), base); // top strip
    }

    void keepsTheLayoutThroughMaximiseAndRestore()
    {
        window->showMaximized();
        Idle();
        window->showNormal();
        Idle();
        const QSize size = window->size();
        QCOMPARE(Answer()->height(), 134);
        QCOMPARE(Question()->height(), size.height() - 184);
        const int v = Answer()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Answer());
        QCOMPARE(Answer()->viewport()->x() - Answer()->frameWidth(), v / 2);
    }

    void enablesCommandsOnlyForAQuestion_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one space") << QStringLiteral(" ") << true;
        QTest::newRow("one line break") << QStringLiteral("\n") << true;
        QTest::newRow("a word") << QStringLiteral("plot") << true;
    }
    void enablesCommandsOnlyForAQuestion()
    {
        QFETCH(QString, question);
        QFETCH(bool, enabled);
        Ask(question);
        QCOMPARE(Consult()->isEnabled(), enabled);
        QCOMPARE(Clear()->isEnabled(), enabled);
        Ask(QString());
        QVERIFY(!Consult()->isEnabled());
        QVERIFY(!Clear()->isEnabled());
    }

    void consultsInWindows1252_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reference");
        QTest::newRow("ASCII") << QStringLiteral("Hello world") << QByteArray("Hello world")
                               << false;
        QTest::newRow("with a reference")
            << QStringLiteral("Hello world") << QByteArray("Hello world") << true;
        QTest::newRow("spaces only") << QStringLiteral("   ") << QByteArray("   ") << true;
        QTest::newRow("line breaks") << QStringLiteral("line one\nline two\n")
                                     << QByteArray("line one\r\nline two\r\n") << true;
        QTest::newRow("e acute") << QStringLiteral("caf\u00E9") << QByteArray("caf\xE9") << true;
        QTest::newRow("euro sign") << QStringLiteral("\u20AC5")
                                   << QByteArray("\x80"
                                                 "5")
                                   << true;
        QTest::newRow("non-breaking space") << QStringLiteral("a\u00A0b")
                                            << QByteArray("a\xA0"
                                                          "b")
                                            << true;
        QTest::newRow("outside the code page")
            << QStringLiteral("\u0100x") << QByteArray("?x") << true;
        QTest::newRow("emoji") << QStringLiteral("\U0001F600!") << QByteArray("?!") << true;
    }
    void consultsInWindows1252()
    {
        QFETCH(QString, question);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reference);
        Ask(question);
        Velmarch()->setChecked(reference);
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QCOMPARE(AnswerText(), ExpectedAnswer(bytes, reference));
    }

    void takesTypedLineBreaksAsCrLf()
    {
        Question()->setFocus();
        QTest::keyClicks(Question(), QStringLiteral("A"));
        QTest::keyClick(Question(), Qt::Key_Return);
        QTest::keyClicks(Question(), QStringLiteral("b"));
        QTest::keyClick(Question(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(Question(), QStringLiteral("("));
        Idle();
        QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(AnswerText(), ExpectedAnswer(QByteArray("A\r\nb\r\n("), false));
    }

    void leavesAnUnchangedAnswerAlone()
    {
        Ask(QStringLiteral("The detective has nothing left to find."));
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QTextCursor cursor = Answer()->textCursor();
        cursor.setPosition(12);
        Answer()->setTextCursor(cursor);
        QSignalSpy changes(Answer(), &QPlainTextEdit::textChanged);
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(Answer()->textCursor().position(), 12);

        // A changed answer field is replaced by the next consultation.
        Answer()->appendPlainText(QStringLiteral("my own note"));
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QCOMPARE(AnswerText(), ExpectedAnswer("The detective has nothing left to find.", false));
    }

    void readsTheCheckBoxOnlyWhenConsulting()
    {
        Ask(QStringLiteral("plot"));
        QTest::mouseClick(Consult(), Qt::LeftButton);
        const QString answer = AnswerText();
        QTest::mouseClick(Velmarch(), Qt::LeftButton);
        QVERIFY(Velmarch()->isChecked());
        QCOMPARE(AnswerText(), answer);
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QCOMPARE(AnswerText(), ExpectedAnswer("plot", true));
    }

    void erasesTheQuestionUndoably()
    {
        const QString question = QStringLiteral("two\u00A0words\nand\u2028more\n");
        Ask(question);
        const QString raw = Question()->document()->toRawText();
        Velmarch()->setChecked(true);
        const QString answer = AnswerText();
        QTest::mouseClick(Clear(), Qt::LeftButton);
        QVERIFY(Question()->document()->isEmpty());
        QCOMPARE(AnswerText(), answer);
        QVERIFY(Velmarch()->isChecked());
        Idle();
        QVERIFY(!Clear()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), window.get());

        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Question()->document()->toRawText(), raw);
        Idle();
        QVERIFY(Consult()->isEnabled());
    }

    void tabsThroughTheControlsInOrder()
    {
        Ask(QStringLiteral("plot"));
        Consult()->setFocus();
        const QList<QWidget*> order = { Clear(), Velmarch(), Answer(), Question(), Consult() };
        for (const QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Question());
    }

    void startsTabbingFromTheWindow_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Tab") << false << QStringLiteral("Velmarch");
        QTest::newRow("Shift+Tab") << true << QStringLiteral("Question");
    }
    void startsTabbingFromTheWindow()
    {
        QFETCH(bool, backward);
        QFETCH(QString, focused);
        QTest::keyClick(window.get(), backward ? Qt::Key_Backtab : Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void movesAmongCommandsWithArrows_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const QString text = QStringLiteral("plot");
        QTest::newRow("right") << text << "Consult" << int(Qt::Key_Right) << "Clear";
        QTest::newRow("down") << text << "Clear" << int(Qt::Key_Down) << "Velmarch";
        QTest::newRow("wraps forward") << text << "Velmarch" << int(Qt::Key_Right) << "Consult";
        QTest::newRow("left wraps") << text << "Consult" << int(Qt::Key_Left) << "Velmarch";
        QTest::newRow("up") << text << "Velmarch" << int(Qt::Key_Up) << "Clear";
        QTest::newRow("skips disabled buttons")
            << QString() << "Velmarch" << int(Qt::Key_Right) << "Velmarch";
    }
    void movesAmongCommandsWithArrows()
    {
        QFETCH(QString, question);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        Ask(question);
        auto* start = Control<QWidget>(from.toLatin1().constData());
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QVERIFY(!Velmarch()->isChecked());
    }

    // Each row presses a key with the focus in one place and says what must follow.
    void answersTheKeyboard_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("focus"); // a control's name, or empty for the window itself
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("consulted");
        QTest::addColumn<bool>("erased");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("focusAfter");
        const QString q = QStringLiteral("plot");
        const int alt = Qt::AltModifier;
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Enter on Consult")
            << q << "Consult" << int(Qt::Key_Return) << none << true << false << false << "Consult";
        QTest::newRow("Enter on Erase")
            << q << "Clear" << int(Qt::Key_Enter) << none << false << true << false << "Clear";
        QTest::newRow("Enter on the check box") << q << "Velmarch" << int(Qt::Key_Return) << none
                                                << false << false << false << "Velmarch";
        QTest::newRow("Enter on the window")
            << q << "" << int(Qt::Key_Return) << none << false << false << false << "";
        QTest::newRow("Esc on Consult") << q << "Consult" << int(Qt::Key_Escape) << none << false
                                        << false << false << "Consult";
        QTest::newRow("Space on Consult")
            << q << "Consult" << int(Qt::Key_Space) << none << true << false << false << "Consult";
        QTest::newRow("Space on the check box") << q << "Velmarch" << int(Qt::Key_Space) << none
                                                << false << false << true << "Velmarch";
        QTest::newRow("Alt+C in the question")
            << q << "Question" << int(Qt::Key_C) << alt << true << false << false << "Question";
        QTest::newRow("Alt+E in the answer")
            << q << "Answer" << int(Qt::Key_E) << alt << false << true << false << "Answer";
        QTest::newRow("Alt+V in the question")
            << q << "Question" << int(Qt::Key_V) << alt << false << false << true << "Velmarch";
        QTest::newRow("Alt+C with no question")
            << ""
            << "" << int(Qt::Key_C) << alt << false << false << false << "";
        QTest::newRow("Alt+E with no question")
            << ""
            << "Velmarch" << int(Qt::Key_E) << alt << false << false << false << "Velmarch";
        QTest::newRow("C on the check box")
            << q << "Velmarch" << int(Qt::Key_C) << none << true << false << false << "Velmarch";
        QTest::newRow("shifted C on Erase")
            << q << "Clear" << int(Qt::Key_C) << shift << true << false << false << "Clear";
        QTest::newRow("E on Consult")
            << q << "Consult" << int(Qt::Key_E) << none << false << true << false << "Consult";
        QTest::newRow("V on the window")
            << q << "" << int(Qt::Key_V) << none << false << false << true << "Velmarch";
        QTest::newRow("Alt+Shift+E in the question")
            << q << "Question" << int(Qt::Key_E) << alt + shift << false << true << false
            << "Question";
        QTest::newRow("C typed in the question")
            << q << "Question" << int(Qt::Key_C) << none << false << false << false << "Question";
    }
    void answersTheKeyboard()
    {
        QFETCH(QString, question);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, consulted);
        QFETCH(bool, erased);
        QFETCH(bool, ticked);
        QFETCH(QString, focusAfter);
        Ask(question);
        QWidget* target
            = focus.isEmpty() ? window.get() : Control<QWidget>(focus.toLatin1().constData());
        target->setFocus();
        const QString welcome = AnswerText();
        const QString typed = Question()->toPlainText();

        const auto letter = key >= Qt::Key_A && key <= Qt::Key_Z ? QChar(key).toLower() : QChar();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // cppcheck-suppress knownConditionTrueFalse ; the key press above may replace the answer
        QCOMPARE(AnswerText() != welcome, consulted);
        if (consulted)
            QCOMPARE(AnswerText(), ExpectedAnswer(question.toLatin1(), false));
        QCOMPARE(Question()->document()->isEmpty(), erased || question.isEmpty());
        if (!erased && focus != QLatin1String("Question"))
            QCOMPARE(Question()->toPlainText(), typed);
        if (focus == QLatin1String("Question") && modifiers == Qt::NoModifier)
            QCOMPARE(Question()->toPlainText(), typed + letter);
        QCOMPARE(Velmarch()->isChecked(), ticked);
        QWidget* expectedFocus = focusAfter.isEmpty()
            ? window.get()
            : Control<QWidget>(focusAfter.toLatin1().constData());
        QCOMPARE(QApplication::focusWidget(), expectedFocus);
    }

    void handsTheFocusBackWhenAButtonIsDisabled()
    {
        Ask(QStringLiteral("plot"));
        QTest::mouseClick(Clear(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Clear());
        Idle();
        QCOMPARE(QApplication::focusWidget(), window.get());
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Velmarch());
    }

    // However the window becomes active, a control that had the focus when it was deactivated gets
    // it back, and with none focused none takes it: Space then ticks nothing and Tab starts from
    // the top. The rows that click go through the X server, where the window manager sees the
    // click.
    void keepsTheFocusThroughActivation_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("neverActive"); // shown behind another window, never yet activated
        QTest::addColumn<QString>("focused"); // a control's name, or empty for none
        const int first = int(Activation::FirstShowing);
        const int back = int(Activation::BackFromAnotherWindow);
        const int inside = int(Activation::ClickInside);
        const int frame = int(Activation::ClickOnFrame);
        QTest::newRow("first showing") << first << true << "";
        QTest::newRow("back to a window never active") << back << true << "";
        QTest::newRow("back from another window, nothing focused") << back << false << "";
        QTest::newRow("back from another window to the question") << back << false << "Question";
        QTest::newRow("back from another window to the check box") << back << false << "Velmarch";
        QTest::newRow("a click inside a window never active") << inside << true << "";
        QTest::newRow("a click inside, nothing focused") << inside << false << "";
        QTest::newRow("a click inside, the answer focused") << inside << false << "Answer";
        QTest::newRow("a click on the frame of a window never active") << frame << true << "";
        QTest::newRow("a click on the frame, nothing focused") << frame << false << "";
        QTest::newRow("a click on the frame, the question focused") << frame << false << "Question";
    }
    void keepsTheFocusThroughActivation()
    {
        QFETCH(int, how);
        QFETCH(bool, neverActive);
        QFETCH(QString, focused);
        const auto activation = Activation(how);
        if ((activation == Activation::ClickInside || activation == Activation::ClickOnFrame)
            && !OnXServer())
            QSKIP("clicks need an X server that delivers them");
        if (activation == Activation::ClickOnFrame && !WindowManagerRuns())
            QSKIP("no window manager frames the window");

        if (activation == Activation::FirstShowing) {
            // A new window whose event loop runs at once, as the program's does: its first idle
            // pass disables both buttons before the window manager has mapped and activated it.
            window = std::make_unique<TOstrevan>();
            window->show();
            Idle();
            if (!WindowManagerRuns())
                window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        } else {
            QWidget* expected = window.get();
            if (!focused.isEmpty()) {
                expected = Control<QWidget>(focused.toLatin1().constData());
                expected->setFocus();
            }
            QWidget other;
            other.setWindowTitle(QStringLiteral("another window"));
            QLineEdit elsewhere(&other);
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QCOMPARE(QApplication::focusWidget(), &elsewhere);
            if (neverActive) {
                window = std::make_unique<TOstrevan>();
                window->setAttribute(Qt::WA_ShowWithoutActivating);
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window.get()));
                WaitUntilFramed();
                Idle();
                if (window->isActiveWindow())
                    QSKIP("this platform activates every window it shows");
                expected = window.get();
            }
            switch (activation) {
            case Activation::BackFromAnotherWindow:
                window->activateWindow();
                break;
            case Activation::ClickInside:
                // The strip of Panel2 between Erase and the check box, where nothing takes a click.
                QVERIFY(ClickOnScreen(*Control<QWidget>("Panel2"), { 170, 2 }));
                break;
            case Activation::ClickOnFrame: {
                // The middle of the title bar.
                const int titleBar = window->geometry().top() - window->frameGeometry().top();
                QVERIFY(ClickOnScreen(*window, { window->width() / 2, -titleBar / 2 }));
                break;
            }
            case Activation::FirstShowing:
                break;
            }
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            Idle();
            QCOMPARE(QApplication::focusWidget(), expected);
            if (expected != window.get())
                return;
        }
        Idle();
        QCOMPARE(QApplication::focusWidget(), window.get());
        Press(Qt::Key_Space, QStringLiteral("space"));
        Press(Qt::Key_Tab, QStringLiteral("Tab"));
        QTRY_COMPARE(QApplication::focusWidget(), Velmarch());
        QVERIFY(!Velmarch()->isChecked());
    }

    void drawsItsIcon()
    {
        const QImage icon(QStringLiteral(":/icons/MAINICON.png"));
        QCOMPARE(icon.size(), QSize(16, 16));
        QVERIFY(!icon.hasAlphaChannel());
        QCOMPARE(icon.pixel(0, 0), qRgb(0, 0, 128));
        QCOMPARE(icon.pixel(15, 15), qRgb(0, 0, 128));
        QCOMPARE(icon.pixel(4, 8), qRgb(255, 255, 255));
        QCOMPARE(icon.pixel(11, 8), qRgb(0, 0, 0));
    }

    void namesTheControlsForScreenReaders_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("Question") << "Question" << int(QAccessible::EditableText) << "Question"
                                  << "Your story problem";
        QTest::newRow("Answer") << "Answer" << int(QAccessible::EditableText) << "Answer"
                                << "The answer to your problem";
        QTest::newRow("Consult") << "Consult" << int(QAccessible::Button) << "Consult"
                                 << "Answers the story problem with three prompts";
        QTest::newRow("Erase") << "Clear" << int(QAccessible::Button) << "Erase"
                               << "Empties the story problem; Ctrl+Z brings it back";
        QTest::newRow("Velmarch")
            << "Velmarch" << int(QAccessible::CheckBox) << "Velmarch references"
            << "Adds a pointer into Velmarch's Dictionary of Philosophy to the next answer";
    }
    void namesTheControlsForScreenReaders()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            Control<QWidget>(control.toLatin1().constData()));
        QVERIFY(accessible != nullptr);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }
};

QTEST_MAIN(TOstrevanTest)
#include "TOstrevanTest.moc"
