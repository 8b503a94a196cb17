#include "ui/TOstrevan.h"

#include "engine/TextConsultation.h"
#include "ui/TextField.h"
#include "ui_ostrevan.h"
#include "window/WindowLayout.h"
#include "window/WindowTexts.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include <string>
#include <utility>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A field's text as its document holds it: one paragraph separator between lines. The engine's
// texts are UTF-8; English ones are ASCII, so they show character for character in any case.
QString DocumentText(std::string_view text)
{
    QString shown = FromUtf8(text);
    shown.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    return shown;
}

} // namespace

TOstrevan::TOstrevan(const ostrevan::Language& language, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TOstrevan>())
    , Words(language)
    , Behaviour(ostrevan::window::QtWindow,
          { language.ConsultCaption, language.ClearCaption, language.VelmarchCaption })
{
    ui->setupUi(this);
    // The stored layout holds the English words; another language replaces them.
    ui->Consult->setText(FromUtf8(Words.ConsultCaption));
    ui->Clear->setText(FromUtf8(Words.ClearCaption));
    ui->Velmarch->setText(FromUtf8(Words.VelmarchCaption));
    ui->Consult->setAccessibleName(FromUtf8(Words.ConsultName));
    ui->Clear->setAccessibleName(FromUtf8(Words.ClearName));
    ui->Velmarch->setAccessibleName(FromUtf8(Words.VelmarchName));
    ui->Question->setAccessibleName(FromUtf8(Words.QuestionName));
    ui->Answer->setAccessibleName(FromUtf8(Words.AnswerName));
    ui->Consult->setAccessibleDescription(FromUtf8(Words.ConsultDescription));
    ui->Clear->setAccessibleDescription(FromUtf8(Words.ClearDescription));
    ui->Velmarch->setAccessibleDescription(FromUtf8(Words.VelmarchDescription));
    ui->Question->setAccessibleDescription(FromUtf8(Words.QuestionDescription));
    ui->Answer->setAccessibleDescription(FromUtf8(Words.AnswerDescription));
    // Hebrew and Arabic read right to left: the layouts mirror the panels and the fields (whose
    // text margins Qt mirrors with them); the commands, placed by hand, follow in PlaceCommands.
    if (Words.RightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    ui->Panel2->installEventFilter(this);
    setObjectName(QStringLiteral("Ostrevan"));
    setBackgroundRole(QPalette::Button);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    resize(OuterSize);
    setMinimumSize(OuterSize);
    for (const ostrevan::window::Control control : ostrevan::window::TabOrder)
        Control(control).installEventFilter(this);
    // A click by the mouse or by Space, which Qt's buttons take themselves.
    connect(ui->Consult, &QPushButton::clicked, this, [this] {
        Apply(ostrevan::window::WindowBehaviour::CommandClicked(
                  State(), ostrevan::window::Command::Consult),
            Qt::OtherFocusReason);
    });
    connect(ui->Clear, &QPushButton::clicked, this, [this] {
        Apply(ostrevan::window::WindowBehaviour::CommandClicked(
                  State(), ostrevan::window::Command::Clear),
            Qt::OtherFocusReason);
    });

    FormCreate();
}

TOstrevan::~TOstrevan() = default;

void TOstrevan::FormCreate()
{
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &TOstrevan::UpdateCommandButtons);
    ShowAnswer(ostrevan::WelcomeText(Words));
}

// Runs each time the event loop has handled every waiting event, so it must cost no more for a
// long question than for none.
void TOstrevan::UpdateCommandButtons()
{
    Apply(ostrevan::window::WindowBehaviour::Idle(State()), Qt::OtherFocusReason);
}

void TOstrevan::ConsultClick()
{
    // The raw text, because toPlainText() would turn a non-breaking space (byte 160) into a space
    // (byte 32) and change the answer.
    const QString text = ui->Question->document()->toRawText();
    ShowAnswer(ostrevan::ConsultUtf16(Words,
        { reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()) },
        ui->Velmarch->isChecked()));
}

void TOstrevan::ClearClick()
{
    // Through a cursor rather than clear(), so that the erasing can be undone.
    QTextCursor cursor(ui->Question->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void TOstrevan::ShowAnswer(std::string_view answer)
{
    const QString shown = DocumentText(answer);
    // The same answer again leaves the field alone, caret and scroll position included.
    if (ui->Answer->document()->toRawText() != shown)
        ui->Answer->setPlainText(shown);
}

// The commands keep the layout's places in their bar, counted from its right edge in a mirrored
// window.
void TOstrevan::PlaceCommands()
{
    using namespace ostrevan::window;
    const std::pair<QWidget*, Rect> commands[] = { { ui->Consult, ConsultBounds },
        { ui->Clear, ClearBounds }, { ui->Velmarch, VelmarchBounds } };
    for (const auto& [control, bounds] : commands) {
        const QRect logical(bounds.left, bounds.top, bounds.width, bounds.height);
        control->setGeometry(QStyle::visualRect(layoutDirection(), ui->Panel2->rect(), logical));
    }
}

void TOstrevan::FormResize()
{
    ApplyTextMargins(*ui->Question);
    ApplyTextMargins(*ui->Answer);
}

// Lays a field's text out in its client area, the area inside the border and left of the scroll
// bar, by the rule every window shares; v is the width of the style's scroll bar.
void TOstrevan::ApplyTextMargins(TextField& field)
{
    if (!field.testAttribute(Qt::WA_WState_Created))
        return;
    const int v = field.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &field);
    const ostrevan::window::TextRect rect
        = ostrevan::window::FormattingRect({ field.width(), field.height() }, v);
    field.SetFormattingRect(rect.left, rect.top, rect.right, rect.bottom);
    field.update();
    field.viewport()->update();
}

void TOstrevan::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitOuterSizeToFrame();
    FormResize();
}

void TOstrevan::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FitOuterSizeToFrame();
}

// Qt sizes the client area, but the window's fixed sizes are outer sizes. The frame is known only
// once the window manager has framed the window, after it was first shown: a frame shows up with
// the first exposure, move, resize or activation after that, and then the window takes its outer
// size and is centred again as a whole. A window kept in the background, as a desktop does when
// it will not let a new window take the focus, is exposed without being moved or activated. Without
// a window manager, as on a bare X server, there is no frame and the client area is the whole
// window.
void TOstrevan::FitOuterSizeToFrame()
{
    if (FittedToFrame || !ShownBefore || windowHandle() == nullptr)
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    FittedToFrame = true;
    const QSize client = OuterSize.shrunkBy(frame);
    setMinimumSize(client);
    if (isMaximized() || isFullScreen())
        return;
    resize(client);
    Centre();
}

void TOstrevan::Centre()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const ostrevan::window::Point at
        = ostrevan::window::CentredPosition({ screen.width(), screen.height() });
    // The client area goes inside the frame, whose top-left corner is the window's position.
    // Placing the client area rather than calling move() matters: move() takes the frame from
    // what the widget last heard of it, which lags behind the window manager's word.
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    setGeometry(
        QRect(QPoint(screen.x() + at.x + frame.left(), screen.y() + at.y + frame.top()), size()));
}

void TOstrevan::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Qt hands a control its focus back by itself, and with none it would hand the focus to the
    // first control that takes it; the shared behaviour decides instead.
    if (isActiveWindow())
        Apply(Behaviour.Activated(State()), Qt::ActiveWindowFocusReason);
    else
        Behaviour.Deactivated(State());
    FitOuterSizeToFrame();
}

void TOstrevan::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The fields have their first native windows only now.
    FormResize();
    if (ShownBefore)
        return;
    ShownBefore = true;
    // Centred once, on the first showing; after that the window stays where the user puts it.
    Centre();
    windowHandle()->installEventFilter(this);
}

QWidget& TOstrevan::Control(ostrevan::window::Control control)
{
    switch (control) {
    case ostrevan::window::Control::None:
        break;
    case ostrevan::window::Control::Consult:
        return *ui->Consult;
    case ostrevan::window::Control::Clear:
        return *ui->Clear;
    case ostrevan::window::Control::Velmarch:
        return *ui->Velmarch;
    case ostrevan::window::Control::Answer:
        return *ui->Answer;
    case ostrevan::window::Control::Question:
        return *ui->Question;
    }
    return *this;
}

// A second line, or a first line of any length, means there is a question; both are stored counts,
// while QTextDocument::isEmpty() walks the document's tree.
ostrevan::window::WindowState TOstrevan::State() const
{
    const QTextDocument& question = *ui->Question->document();
    ostrevan::window::WindowState state{
        .hasQuestion = question.blockCount() > 1 || question.firstBlock().length() > 1,
        .commandsEnabled = ui->Consult->isEnabled(),
        .mirrored = isRightToLeft(),
    };
    // The window's own last focused control, which it keeps while another window is active.
    using ostrevan::window::Control;
    const std::pair<const QWidget*, Control> controls[] = { { ui->Consult, Control::Consult },
        { ui->Clear, Control::Clear }, { ui->Velmarch, Control::Velmarch },
        { ui->Answer, Control::Answer }, { ui->Question, Control::Question } };
    for (const auto& [widget, control] : controls)
        if (focusWidget() == widget)
            state.focus = control;
    return state;
}

void TOstrevan::Apply(const ostrevan::window::Actions& actions, Qt::FocusReason reason)
{
    if (actions.focus)
        Control(*actions.focus).setFocus(reason);
    if (actions.toggleCheckBox)
        ui->Velmarch->toggle();
    if (actions.click == ostrevan::window::Command::Consult)
        ConsultClick();
    else if (actions.click == ostrevan::window::Command::Clear)
        ClearClick();
    if (actions.undoQuestion)
        ui->Question->undo();
    if (actions.enableCommands) {
        ui->Consult->setEnabled(*actions.enableCommands);
        ui->Clear->setEnabled(*actions.enableCommands);
    }
}

namespace {

// A key as the shared behaviour tells keys apart. A letter is the character the key types, the
// text of its event as Qt matches mnemonics, in the keyboard layout in use; with Control held the
// key's own letter from A to Z, which Qt gives in every layout for shortcuts such as Ctrl+Z.
ostrevan::window::KeyPress Translated(int key, Qt::KeyboardModifiers held, const QString& text)
{
    using ostrevan::window::Key;
    ostrevan::window::KeyPress press{ .held = { .alt = held.testFlag(Qt::AltModifier),
                                          .control = held.testFlag(Qt::ControlModifier),
                                          .meta = held.testFlag(Qt::MetaModifier) },
        .shift = held.testFlag(Qt::ShiftModifier) };
    const bool latinKey = key >= Qt::Key_A && key <= Qt::Key_Z;
    if (press.held.control && latinKey) {
        press.key = Key::Letter;
        press.letter = static_cast<char32_t>(key - Qt::Key_A + 'a');
        return press;
    }
    const QList<uint> typed = text.toUcs4();
    if (typed.size() == 1 && QChar::isPrint(typed[0]) && !QChar::isSpace(typed[0])) {
        press.key = Key::Letter;
        press.letter = typed[0];
        return press;
    }
    // No text, as for a mnemonic's shortcut: Qt names a letter's key by its capital.
    if (text.isEmpty() && key > 0x20 && key <= 0xFFFF
        && QChar::isLetter(static_cast<char32_t>(key))) {
        press.key = Key::Letter;
        press.letter = static_cast<char32_t>(key);
        return press;
    }
    switch (key) {
    case Qt::Key_Backtab:
        press.shift = true;
        press.key = Key::Tab;
        break;
    case Qt::Key_Tab:
        press.key = Key::Tab;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.key = Key::Enter;
        break;
    case Qt::Key_Escape:
        press.key = Key::Escape;
        break;
    case Qt::Key_Space:
        press.key = Key::Space;
        break;
    case Qt::Key_Left:
        press.key = Key::Left;
        break;
    case Qt::Key_Right:
        press.key = Key::Right;
        break;
    case Qt::Key_Up:
        press.key = Key::Up;
        break;
    case Qt::Key_Down:
        press.key = Key::Down;
        break;
    default:
        break;
    }
    return press;
}

} // namespace

// True when the shared behaviour takes the key rather than passing it on to the focused control.
// A key it takes is claimed at its shortcut override, so that no mnemonic of a caption acts on it
// first: Qt would move the focus to a button and click it only after an animation.
bool TOstrevan::HandleKey(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (Behaviour.KeyPressed(State(), Translated(key.key(), key.modifiers(), key.text()))
                .passOn)
            return false;
        event->accept();
        return true;
    }
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const ostrevan::window::Actions actions
            = Behaviour.KeyPressed(State(), Translated(key.key(), key.modifiers(), key.text()));
        if (actions.passOn)
            return false;
        Apply(actions,
            key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ? Qt::TabFocusReason
                                                                     : Qt::ShortcutFocusReason);
        return true;
    }
    case QEvent::Shortcut: {
        // A caption's mnemonic that reached its control some other way than as a key press.
        const QKeyCombination key = static_cast<QShortcutEvent*>(event)->key()[0];
        const ostrevan::window::Actions actions
            = Behaviour.KeyPressed(State(), Translated(key.key(), key.keyboardModifiers(), {}));
        if (!actions.passOn)
            Apply(actions, Qt::ShortcutFocusReason);
        return true;
    }
    default:
        return false;
    }
}

bool TOstrevan::event(QEvent* event)
{
    return HandleKey(event) || QWidget::event(event);
}

bool TOstrevan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Panel2) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            PlaceCommands();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose)
            FitOuterSizeToFrame();
        return QWidget::eventFilter(watched, event);
    }
    return HandleKey(event) || QWidget::eventFilter(watched, event);
}
