#include "engine/Language.h"
#include "engine/TextConsultation.h"
#include "engine/testing/ExampleConsultations.h"
#include "ui/Speaking.h"
#include "ui/tests/WindowFixture.h"
#include "ui_ostrevan.h"
#include "window/WindowLayout.h"
#include "window/WindowTexts.h"
#include "window/tests/KeyLanguages.h"
#include "window/tests/WindowScenarios.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

namespace layout = ostrevan::window;
using layout::testing::KeysOf;

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A control's object name in the form; no control is the window itself.
const char* NameOf(layout::Control control)
{
    switch (control) {
    case layout::Control::None:
        break;
    case layout::Control::Consult:
        return "Consult";
    case layout::Control::Clear:
        return "Clear";
    case layout::Control::Velmarch:
        return "Velmarch";
    case layout::Control::Answer:
        return "Answer";
    case layout::Control::Question:
        return "Question";
    }
    return nullptr;
}

// The key the keyboard gives for a press, and the modifiers held with it.
std::pair<Qt::Key, Qt::KeyboardModifiers> QtKey(const layout::KeyPress& press)
{
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::AltModifier, press.held.alt);
    held.setFlag(Qt::ControlModifier, press.held.control);
    held.setFlag(Qt::MetaModifier, press.held.meta);
    held.setFlag(Qt::ShiftModifier, press.shift);
    switch (press.key) {
    case layout::Key::Letter:
        // Qt names a letter's key by its capital.
        return { Qt::Key(QChar::toUpper(press.letter)), held };
    case layout::Key::Tab:
        return { press.shift ? Qt::Key_Backtab : Qt::Key_Tab, held };
    case layout::Key::Enter:
        return { Qt::Key_Return, held };
    case layout::Key::Escape:
        return { Qt::Key_Escape, held };
    case layout::Key::Space:
        return { Qt::Key_Space, held };
    case layout::Key::Left:
        return { Qt::Key_Left, held };
    case layout::Key::Right:
        return { Qt::Key_Right, held };
    case layout::Key::Up:
        return { Qt::Key_Up, held };
    case layout::Key::Down:
        return { Qt::Key_Down, held };
    case layout::Key::Other:
        break;
    }
    return { Qt::Key_F13, held };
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

    QWidget* Widget(layout::Control control) const
    {
        const char* name = NameOf(control);
        return name == nullptr ? window.get() : Control<QWidget>(name);
    }

    // Another window takes the activation, then this one gets it back.
    void SwitchAwayAndBack()
    {
        QWidget other;
        other.setWindowTitle(QStringLiteral("another window"));
        QLineEdit elsewhere(&other);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(QApplication::focusWidget(), &elsewhere);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void Run(const layout::scenarios::Step& step)
    {
        using layout::scenarios::StepKind;
        switch (step.kind) {
        case StepKind::End:
            break;
        case StepKind::Press: {
            QWidget* focused = QApplication::focusWidget();
            const layout::KeyPress press = layout::scenarios::PressIn(step, KeysOf(*Speaking));
            const auto [key, held] = QtKey(press);
            if (press.key == layout::Key::Letter) {
                // With the text the keyboard types for the key, which Qt matches mnemonics by.
                QTest::sendKeyEvent(
                    QTest::Click, focused, key, QString::fromUcs4(&press.letter, 1), held);
            } else {
                QTest::keyClick(focused, key, held);
            }
            break;
        }
        case StepKind::Click:
            QTest::mouseClick(Widget(layout::ControlOf(step.command)), Qt::LeftButton);
            break;
        case StepKind::AwayAndBack:
            SwitchAwayAndBack();
            break;
        case StepKind::Open:
            OpenWindow(*Speaking);
            break;
        }
    }

    void Ask(const QString& question)
    {
        Question()->setPlainText(question);
        Question()->moveCursor(QTextCursor::End);
        Idle();
    }

    // A row for each language Ostrevan speaks, English first, by its tag.
    static void AddEveryLanguage()
    {
        QTest::addColumn<QString>("tag");
        for (const ostrevan::Language& language : ostrevan::Languages())
            QTest::newRow(language.Tag.data())
                << QString::fromLatin1(language.Tag.data(), qsizetype(language.Tag.size()));
    }

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void startsWithTheWelcomeAndNothingToConsult()
    {
        QCOMPARE(window->windowTitle(), Text(layout::Caption));
        QCOMPARE(AnswerShown(), QByteArray::fromStdString(std::string(layout::Welcome)));
        QVERIFY(Question()->document()->isEmpty());
        QVERIFY(!Velmarch()->isChecked());
        QVERIFY(!Consult()->isEnabled());
        QVERIFY(!Clear()->isEnabled());
        // The first idle pass took the focus from Consult, and no control has it now.
        QCOMPARE(QApplication::focusWidget(), window.get());
    }

    void startsCentredAtItsOuterSize()
    {
        // Sizes are outer sizes, frame included; without a frame the client area is the window.
        // A window manager frames the window, and then moves and resizes it, in its own time.
        QTRY_COMPARE(window->frameGeometry().size(), TOstrevan::OuterSize);
        const QMargins frame = window->windowHandle()->frameMargins();
        QCOMPARE(window->minimumSize().grownBy(frame), TOstrevan::OuterSize);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const layout::Point centred = layout::CentredPosition({ screen.width(), screen.height() });
        QTRY_COMPARE(window->pos(), screen.topLeft() + QPoint(centred.x, centred.y));
        // Moved once by the user, it stays put when shown again.
        window->move(3, 4);
        window->hide();
        window->show();
        QCOMPARE(window->pos(), QPoint(3, 4));
    }

    // The form is the Qt window's layout; its numbers and words are the ones every window shares.
    void formAgreesWithTheSharedRules()
    {
        QWidget form;
        Ui::TOstrevan ui;
        ui.setupUi(&form);
        const auto bounds
            = [](const layout::Rect& r) { return QRect(r.left, r.top, r.width, r.height); };
        QCOMPARE(form.size(), QSize(layout::OuterSize.width, layout::OuterSize.height));
        QCOMPARE(form.windowTitle(), Text(layout::Caption));
        QCOMPARE(ui.Panel1->minimumHeight(), layout::Panel1Height);
        QCOMPARE(ui.Panel1->maximumHeight(), layout::Panel1Height);
        const int border = layout::PanelBorder;
        QCOMPARE(ui.Panel1Layout->contentsMargins(), QMargins(border, border, border, border));
        QCOMPARE(ui.Panel2->minimumHeight(), layout::Panel2Height);
        QCOMPARE(ui.Panel2->maximumHeight(), layout::Panel2Height);
        QCOMPARE(ui.Answer->minimumHeight(), layout::AnswerHeight);
        QCOMPARE(ui.Answer->maximumHeight(), layout::AnswerHeight);

        const struct {
            QAbstractButton* control;
            layout::Rect bounds;
            std::string_view caption;
            std::string_view name;
            layout::Command command;
        } commands[] = {
            { ui.Consult, layout::ConsultBounds, layout::ConsultCaption, layout::ConsultName,
                layout::Command::Consult },
            { ui.Clear, layout::ClearBounds, layout::ClearCaption, layout::ClearName,
                layout::Command::Clear },
            { ui.Velmarch, layout::VelmarchBounds, layout::VelmarchCaption, layout::VelmarchName,
                layout::Command::Velmarch },
        };
        for (const auto& command : commands) {
            QCOMPARE(command.control->geometry(), bounds(command.bounds));
            QCOMPARE(command.control->text(), Text(command.caption));
            QCOMPARE(command.control->accessibleName(), Text(command.name));
            // The letter after the ampersand is the command's accelerator.
            const QString caption = command.control->text();
            const qsizetype mark = caption.indexOf(QLatin1Char('&'));
            QVERIFY(mark >= 0 && mark + 1 < caption.size());
            QCOMPARE(
                layout::EnglishKeys.CommandTyped(caption[mark + 1].unicode()), command.command);
        }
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
        const QString problem = BrokenLayoutRule();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const QPlainTextEdit* field : { Question(), Answer() }) {
            QCOMPARE(field->verticalScrollBar()->width(),
                field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field));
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
        const QString problem = BrokenLayoutRule();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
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
        QTest::newRow("outside every code page")
            << QStringLiteral("\u2192x") << QByteArray("?x") << true;
        QTest::newRow("Latin outside 1252, in 1257")
            << QStringLiteral("\u0100x") << QByteArray("\xC2x") << true;
        QTest::newRow("emoji") << QStringLiteral("\U0001F600!") << QByteArray("?!") << true;
        // Every script the engine's examples hold, romanized, and what is left in its code page;
        // an empty question cannot be asked here.
        for (const auto& c : ostrevan::examples::TextCases) {
            if (c.utf16.empty())
                continue;
            const QByteArray name = QByteArray("every script: ")
                + QByteArray(c.utf8.data(), static_cast<qsizetype>(c.utf8.size()));
            QTest::newRow(name.constData())
                << QString::fromStdU16String(std::u16string(c.utf16))
                << QByteArray(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())) << true;
        }
    }
    void consultsInWindows1252()
    {
        QFETCH(QString, question);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reference);
        Ask(question);
        Velmarch()->setChecked(reference);
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QCOMPARE(AnswerShown(), AnswerToBytes(bytes, reference));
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
        QCOMPARE(AnswerShown(), AnswerToBytes("A\r\nb\r\n(", false));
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
        QCOMPARE(AnswerShown(),
            AnswerTo(QStringLiteral("The detective has nothing left to find."), false));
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
        QCOMPARE(AnswerShown(), AnswerTo(QStringLiteral("plot"), true));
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

    // Every row in English and in a language of each kind of access key (Spanish, Russian,
    // Japanese and Arabic, whose window is mirrored), with the keys its captions mark: each row in
    // the languages whose direction it holds for.
    void followsTheScenarios_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("language");
        std::vector<const ostrevan::Language*> languages{ &ostrevan::English() };
        const auto tested = layout::testing::TestLanguages();
        std::transform(tested.begin(), tested.end(), std::back_inserter(languages),
            [](const layout::testing::TestLanguage& language) { return &language.words; });
        for (const ostrevan::Language* language : languages) {
            const std::string tag(language->Tag);
            for (std::size_t i = 0; i < std::size(layout::scenarios::Scenarios); ++i) {
                const layout::scenarios::Scenario& scenario = layout::scenarios::Scenarios[i];
                // Rows of the other direction, the page's own rows and those the table says
                // another test of this window holds are not this test's.
                if (scenario.direction
                        == (language->RightToLeft ? layout::scenarios::Direction::LeftToRight
                                                  : layout::scenarios::Direction::RightToLeft)
                    || scenario.holds == layout::scenarios::Holds::OnThePage
                    || !scenario.skipQt.empty())
                    continue;
                QTest::addRow("%s: %s", tag.c_str(), scenario.name.data())
                    << static_cast<int>(i) << QString::fromStdString(tag);
            }
        }
    }
    void followsTheScenarios()
    {
        QFETCH(int, row);
        QFETCH(QString, language);
        using layout::scenarios::Answered;
        const ostrevan::Language* tested = layout::testing::TestLanguageFor(language.toStdString());
        const ostrevan::Language& speaking = tested != nullptr ? *tested : ostrevan::English();
        if (&speaking != &ostrevan::English())
            OpenWindow(speaking);
        const layout::scenarios::Scenario& scenario
            = layout::scenarios::Scenarios[static_cast<std::size_t>(row)];
        const layout::AccessKeys keys = KeysOf(speaking);
        const QString question = Text(scenario.question);
        Ask(question);
        Widget(scenario.focus)->setFocus();
        Answer()->moveCursor(QTextCursor::End);
        QCOMPARE(QApplication::focusWidget(), Widget(scenario.focus));
        const QByteArray welcome = AnswerShown();

        for (const layout::scenarios::Step& step : scenario.steps) {
            Run(step);
            Idle();
        }

        QCOMPARE(QApplication::focusWidget(), Widget(scenario.focusAfter));
        QCOMPARE(Consult()->isEnabled(), scenario.enabledAfter);
        QCOMPARE(Clear()->isEnabled(), scenario.enabledAfter);
        QCOMPARE(Velmarch()->isChecked(), scenario.tickedAfter);
        QCOMPARE(Question()->toPlainText(), Text(layout::scenarios::QuestionAfter(scenario, keys)));
        const QByteArray answer = scenario.answer == Answered::Welcome
            ? welcome
            : AnswerTo(question, scenario.answer == Answered::WithReference, speaking);
        QCOMPARE(AnswerShown(),
            answer + QByteArray::fromStdString(layout::scenarios::TypedIntoAnswer(scenario, keys)));
    }

    // The window's captions and its keys, in a language of each kind: the letters the captions
    // mark, underlined, are the ones that act.
    void marksTheKeysItsCaptionsShow_data()
    {
        QTest::addColumn<QString>("language");
        for (const layout::testing::TestLanguage& language : layout::testing::TestLanguages())
            QTest::newRow(language.words.Tag.data()) << Text(language.words.Tag);
    }
    void marksTheKeysItsCaptionsShow()
    {
        QFETCH(QString, language);
        const ostrevan::Language& speaking
            = *layout::testing::TestLanguageFor(language.toStdString());
        OpenWindow(speaking);
        QCOMPARE(Consult()->text(), Text(speaking.ConsultCaption));
        QCOMPARE(Clear()->text(), Text(speaking.ClearCaption));
        QCOMPARE(Velmarch()->text(), Text(speaking.VelmarchCaption));
        // Qt's own mnemonic for each caption is the letter the shared rule reads.
        const layout::AccessKeys keys = KeysOf(speaking);
        const std::pair<QAbstractButton*, layout::Command> commands[]
            = { { Consult(), layout::Command::Consult }, { Clear(), layout::Command::Clear },
                  { Velmarch(), layout::Command::Velmarch } };
        for (const auto& [button, command] : commands) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            QCOMPARE(mnemonic[0].keyboardModifiers(), Qt::AltModifier);
            QCOMPARE(static_cast<char32_t>(mnemonic[0].key()), QChar::toUpper(keys.Of(command)));
        }
        // The English keys do nothing where the language marks others, with no control focused.
        Ask(QStringLiteral("plot"));
        window->setFocus();
        for (const char letter : { 'c', 'e', 'v' }) {
            if (keys.CommandTyped(static_cast<char32_t>(letter)))
                continue;
            QTest::keyClick(window.get(), letter, Qt::AltModifier);
            Idle();
        }
        QCOMPARE(RawQuestion(), QStringLiteral("plot"));
        QVERIFY(!Velmarch()->isChecked());
        QCOMPARE(AnswerShown(), QByteArray::fromStdString(ostrevan::WelcomeText(speaking)));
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
            CloseWindow();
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
                CloseWindow();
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
            case Activation::ClickInside: {
                // The strip of Panel2 between Erase and the check box, where nothing takes a click.
                const int afterErase = layout::ClearBounds.left + layout::ClearBounds.width;
                QVERIFY(ClickOnScreen(*Control<QWidget>("Panel2"),
                    { (afterErase + layout::VelmarchBounds.left) / 2,
                        layout::ClearBounds.top / 2 }));
                break;
            }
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

    // Every language's captions fit their controls whole, in width and in height, in the window's
    // own font: on Linux "MS Sans Serif" resolves to DejaVu Sans, and the scripts it lacks come
    // from Noto (Debian's fonts-noto-core and fonts-noto-cjk, which the tests install). Qt lays out
    // in device-independent pixels, so what fits at 96 dpi fits at 144 and 192 too. Each row
    // reports its room to spare.
    void captionsFitTheirControls_data() { AddEveryLanguage(); }
    void captionsFitTheirControls()
    {
        QFETCH(QString, tag);
        OpenWindow(ostrevan::LanguageFor(tag.toStdString()));
        QStringList room;
        for (QAbstractButton* control :
            std::initializer_list<QAbstractButton*>{ Consult(), Clear(), Velmarch() }) {
            QString caption = control->text();
            caption.remove(QLatin1Char('&'));
            const QFontMetrics metrics(control->font());
            QStyleOptionButton option;
            option.initFrom(control);
            const QStyle& style = *control->style();
            int taken = metrics.horizontalAdvance(caption);
            int height = metrics.height();
            if (control == Velmarch()) {
                taken += style.pixelMetric(QStyle::PM_IndicatorWidth, &option, control)
                    + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, control);
            } else {
                const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, control);
                // The frame and the label's margin on either side.
                taken += 2 * (frame + style.pixelMetric(QStyle::PM_ButtonMargin, &option, control));
                height += 2 * frame;
            }
            room << QStringLiteral("%1 %2 of %3")
                        .arg(control->objectName())
                        .arg(taken)
                        .arg(control->width());
            QVERIFY2(taken <= control->width(),
                qPrintable(caption + QStringLiteral(" is too wide: ") + room.last()));
            QVERIFY2(
                height <= control->height(), qPrintable(caption + QStringLiteral(" is too tall")));
        }
        qInfo().noquote() << tag << room.join(QStringLiteral(", "));
    }

    // Every text of every language shows whole in the window's font: laid out as the fields lay
    // it out, no character falls to the missing glyph (glyph 0, the box), in any font Qt falls
    // back to.
    void showsEveryLanguageWithoutMissingGlyphs_data() { AddEveryLanguage(); }
    void showsEveryLanguageWithoutMissingGlyphs()
    {
        QFETCH(QString, tag);
        const ostrevan::Language& language = ostrevan::LanguageFor(tag.toStdString());
        OpenWindow(language);
        std::vector<std::string_view> texts(
            language.Declarations.begin(), language.Declarations.end());
        texts.insert(texts.end(),
            { language.AnswerHeader, language.ReferenceSentence, language.ConsultCaption,
                language.ClearCaption, language.VelmarchCaption });
        texts.insert(texts.end(), language.Welcome.begin(), language.Welcome.end());
        for (const std::string_view text : texts) {
            const QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
            QTextLayout layout(shown, Answer()->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QList<quint32> glyphs = run.glyphIndexes();
                QVERIFY2(std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end(),
                    qPrintable(QStringLiteral("a missing glyph in ") + shown));
            }
        }
    }

    // Qt's own words in the text fields' menus come from Qt's translations in the window's
    // language (Debian's qt6-translations-l10n, which the tests install), and the application
    // runs right to left in Arabic.
    void speaksQtsOwnWordsInTheLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("translated");
        QTest::newRow("ja") << "ja" << true;
        QTest::newRow("ar") << "ar" << true;
        QTest::newRow("pt-BR") << "pt-BR" << true;
        QTest::newRow("en") << "en" << false;
    }
    void speaksQtsOwnWordsInTheLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(bool, translated);
        const ostrevan::Language& language = ostrevan::LanguageFor(tag.toStdString());
        QTranslator translator;
        SpeakLanguage(language, translator);
        const QString undo = QCoreApplication::translate("QWidgetTextControl", "&Undo");
        const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(undo != QLatin1String("&Undo"), translated);
        QCOMPARE(direction == Qt::RightToLeft, language.RightToLeft);
    }

    // In Arabic the whole window is mirrored: each control, and each field's text area inside
    // its border and scroll bar, stands where the English window has it, counted from the right.
    void mirrorsTheLayoutRightToLeft()
    {
        const auto places = [this] {
            const std::initializer_list<QWidget*> controls{ Question(), Answer(), Consult(),
                Clear(), Velmarch(), Control<QWidget>("Panel2") };
            std::vector<QRect> rects(controls.size());
            std::transform(controls.begin(), controls.end(), rects.begin(),
                [this](QWidget* c) { return QRect(c->mapTo(window.get(), QPoint()), c->size()); });
            for (QPlainTextEdit* field : { Question(), Answer() }) {
                rects.push_back(field->viewport()->geometry());
                const QScrollBar* bar = field->verticalScrollBar();
                rects.emplace_back(bar->mapTo(field, QPoint()), bar->size());
            }
            return rects;
        };
        const std::vector<QRect> english = places();
        const int width = window->width();
        const int fieldWidths[] = { Question()->width(), Answer()->width() };
        // The welcome's lines start at the field's left edge; mirrored, they read right to left
        // from its right edge.
        const auto firstLine = [this] {
            const QTextLayout* lines = Answer()->document()->firstBlock().layout();
            return std::pair(
                lines->textOption().textDirection(), lines->lineAt(0).naturalTextRect());
        };
        QCOMPARE(firstLine().first, Qt::LeftToRight);
        QCOMPARE(qRound(firstLine().second.left()), 0);
        OpenWindow(ostrevan::LanguageFor("ar"));
        QVERIFY(window->isRightToLeft());
        QCOMPARE(firstLine().first, Qt::RightToLeft);
        QCOMPARE(qRound(firstLine().second.right()), Answer()->viewport()->width());
        QCOMPARE(window->width(), width);
        const std::vector<QRect> arabic = places();
        for (std::size_t i = 0; i < english.size(); ++i) {
            const int within = i < 6 ? width : fieldWidths[(i - 6) / 2];
            const QRect& rect = english[i];
            const QRect mirrored(
                within - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
            QCOMPARE(Describe(arabic[i]), Describe(mirrored));
        }
    }

    // Another language's window: its words in the captions, the names and the welcome, and its
    // answer to a question, read back from the field, is the engine's in that language.
    void speaksTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        for (const char* tag : { "ja", "ar", "ru", "de", "zh-TW", "en" })
            QTest::newRow(tag) << QString::fromLatin1(tag);
    }
    void speaksTheChosenLanguage()
    {
        QFETCH(QString, tag);
        const ostrevan::Language& language = ostrevan::LanguageFor(tag.toStdString());
        QCOMPARE(QString::fromUtf8(language.Tag.data(), qsizetype(language.Tag.size())), tag);
        const auto text = [](std::string_view utf8) {
            return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        };
        CloseWindow();
        window = std::make_unique<TOstrevan>(language);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(Consult()->text(), text(language.ConsultCaption));
        QCOMPARE(Clear()->text(), text(language.ClearCaption));
        QCOMPARE(Velmarch()->text(), text(language.VelmarchCaption));
        QCOMPARE(Velmarch()->accessibleName(), text(language.VelmarchName));
        QCOMPARE(Question()->accessibleName(), text(language.QuestionName));
        QCOMPARE(Consult()->accessibleDescription(), text(language.ConsultDescription));
        QCOMPARE(Clear()->accessibleDescription(), text(language.ClearDescription));
        QCOMPARE(Velmarch()->accessibleDescription(), text(language.VelmarchDescription));
        QCOMPARE(Question()->accessibleDescription(), text(language.QuestionDescription));
        QCOMPARE(Answer()->accessibleDescription(), text(language.AnswerDescription));
        QString welcome = text(ostrevan::WelcomeText(language));
        welcome.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
        QCOMPARE(AnswerText(), welcome);

        Question()->setPlainText(QStringLiteral("Hello world"));
        Velmarch()->setChecked(true);
        Idle();
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QString expected = text(ostrevan::ConsultUtf16(language, u"Hello world", true));
        expected.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
        QCOMPARE(AnswerText(), expected);
        // The same three positions as English, 96, 74 and 55, in this language's words.
        QVERIFY(AnswerText().contains(text(language.Declarations[96])));
        QVERIFY(AnswerText().contains(text(language.Declarations[74])));
        QVERIFY(AnswerText().contains(text(language.Declarations[55])));
        QVERIFY(AnswerText().contains(QLatin1String("148")));
    }

    // The window answered in four languages, as the X server shows it, frame and all, saved where
    // OSTREVAN_PICTURES names for a person to look at. Only the run under a window manager names
    // it.
    void photographsTheAnsweredWindow_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("question");
        QTest::newRow("ja") << QStringLiteral("ja")
                            << QStringLiteral("主人公が酒場から出ようとしない。");
        QTest::newRow("ar") << QStringLiteral("ar")
                            << QStringLiteral("بطلي لا يريد مغادرة الحانة.");
        QTest::newRow("ru") << QStringLiteral("ru")
                            << QStringLiteral("Мой герой не хочет уходить из таверны.");
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringLiteral("Mein Held will die Taverne nicht verlassen.");
    }
    void photographsTheAnsweredWindow()
    {
        const QString folder = qEnvironmentVariable("OSTREVAN_PICTURES");
        if (folder.isEmpty() || !OnXServer())
            QSKIP("pictures are taken on an X server, when OSTREVAN_PICTURES names their folder");
        QFETCH(QString, tag);
        QFETCH(QString, question);
        const ostrevan::Language& language = ostrevan::LanguageFor(tag.toStdString());
        OpenWindow(language);
        Question()->insertPlainText(question);
        Idle();
        QTest::mouseClick(Velmarch(), Qt::LeftButton);
        QTest::mouseClick(Consult(), Qt::LeftButton);
        QVERIFY(AnswerText().contains(QStringLiteral("Velmarch")));
        window->repaint();
        const QRect frame = window->frameGeometry();
        const QImage picture
            = window->screen()
                  ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                  .toImage();
        QCOMPARE(picture.size(), frame.size());
        const QString path
            = folder + QStringLiteral("/ostrevan-window-answered-") + tag + QStringLiteral(".png");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY2(picture.save(path), qPrintable(path));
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
        QTest::newRow("Consult") << "Consult" << int(QAccessible::Button)
                                 << Text(layout::ConsultName)
                                 << "Answers the story problem with three prompts";
        QTest::newRow("Erase") << "Clear" << int(QAccessible::Button) << Text(layout::ClearName)
                               << "Empties the story problem; Ctrl+Z brings it back";
        QTest::newRow("Velmarch")
            << "Velmarch" << int(QAccessible::CheckBox) << Text(layout::VelmarchName)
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
