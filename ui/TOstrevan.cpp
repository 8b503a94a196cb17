#include "TOstrevan.h"

#include "Keyboard.h"
#include "TextConsultation.h"
#include "TextField.h"
#include "WindowLayout.h"
#include "WindowTexts.h"
#include "ui_ostrevan.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include <algorithm>
#include <array>
#include <string>

namespace {

// A field's text as its document holds it: one paragraph separator between lines.
QString DocumentText(std::string_view text)
{
    QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    return shown;
}

} // namespace

TOstrevan::TOstrevan(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TOstrevan>())
    , Declarations(ostrevan::FillDeclarationTable())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("Ostrevan"));
    setBackgroundRole(QPalette::Button);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    resize(OuterSize);
    setMinimumSize(OuterSize);
    for (const ostrevan::window::Command command : ostrevan::window::Commands)
        Control(command).installEventFilter(this);
    ui->Question->installEventFilter(this);
    ui->Answer->installEventFilter(this);
    connect(ui->Consult, &QPushButton::clicked, this, &TOstrevan::ConsultClick);
    connect(ui->Clear, &QPushButton::clicked, this, &TOstrevan::ClearClick);
    // Outside the two fields, which keep their own undo, Ctrl+Z takes back the last change to
    // the question, so an accidental Erase loses nothing.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, ui->Question,
        &QPlainTextEdit::undo);

    FormCreate();
}

TOstrevan::~TOstrevan() = default;

void TOstrevan::FormCreate()
{
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &TOstrevan::UpdateCommandButtons);
    ShowAnswer(ostrevan::window::Welcome);
    // The declaration table, the last step of creation, is filled in the constructor's initialiser
    // list, so that the window never holds it half-filled.
}

// Runs each time the event loop has handled every waiting event, so it must cost no more for a
// long question than for none. A second line, or a first line of any length, means there is a
// question; both are stored counts, while QTextDocument::isEmpty() walks the document's tree.
void TOstrevan::UpdateCommandButtons()
{
    const QTextDocument& question = *ui->Question->document();
    const bool hasQuestion = question.blockCount() > 1 || question.firstBlock().length() > 1;
    if (!hasQuestion && (focusWidget() == ui->Consult || focusWidget() == ui->Clear)) {
        // Left to itself Qt would pass the focus on to the next control; the window keeps it
        // instead, so Tab then starts from the top.
        setFocus(Qt::OtherFocusReason);
    }
    ui->Consult->setEnabled(hasQuestion);
    ui->Clear->setEnabled(ui->Consult->isEnabled());
}

void TOstrevan::ConsultClick()
{
    // The raw text, because toPlainText() would turn a non-breaking space (byte 160) into a space
    // (byte 32) and change the answer.
    const QString text = ui->Question->document()->toRawText();
    ShowAnswer(ostrevan::ConsultUtf16(Declarations,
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
    if (fittedToFrame || !shownBefore || windowHandle() == nullptr)
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    fittedToFrame = true;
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
    // A window activated with no control focused would hand the focus to the first control that
    // takes it: on an X server the check box, once the first idle pass has disabled both buttons.
    // The window keeps the focus itself instead, so Space does nothing and Tab starts from the top.
    // Qt hands a control that had the focus when the window was deactivated its focus back.
    if (isActiveWindow() && focusWidget() == nullptr)
        setFocus(Qt::ActiveWindowFocusReason);
    FitOuterSizeToFrame();
}

void TOstrevan::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The fields have their first native windows only now.
    FormResize();
    if (shownBefore)
        return;
    shownBefore = true;
    // Centred once, on the first showing; after that the window stays where the user puts it.
    Centre();
    windowHandle()->installEventFilter(this);
}

// Alt with C, E or V, or the letter alone where no text field would type it.
void TOstrevan::Accelerate(QAbstractButton& control)
{
    if (&control == ui->Velmarch) {
        control.setFocus(Qt::ShortcutFocusReason);
        control.click();
    } else if (control.isEnabled()) {
        // A button's accelerator clicks it where the focus is.
        control.click();
    }
}

QAbstractButton& TOstrevan::Control(ostrevan::window::Command command) const
{
    switch (command) {
    case ostrevan::window::Command::Consult:
        return *ui->Consult;
    case ostrevan::window::Command::Clear:
        return *ui->Clear;
    case ostrevan::window::Command::Velmarch:
        break;
    }
    return *ui->Velmarch;
}

// The arrow keys step through Consult, Erase and the check box, wrapping at either end and
// skipping disabled buttons.
void TOstrevan::MoveFocusAmongCommands(int step)
{
    using ostrevan::window::Commands;
    const auto current = std::find_if(Commands.begin(), Commands.end(),
        [this](ostrevan::window::Command command) { return &Control(command) == focusWidget(); });
    if (current == Commands.end())
        return;
    std::array<bool, Commands.size()> enabled{};
    for (std::size_t i = 0; i < Commands.size(); ++i)
        enabled[i] = Control(Commands[i]).isEnabled();
    if (const auto next = ostrevan::window::StepAmongCommands(*current, step, enabled))
        Control(*next).setFocus(Qt::TabFocusReason);
}

QAbstractButton* TOstrevan::AcceleratorFor(
    const QKeyEvent& key, ostrevan::window::Focus focus) const
{
    // The key's letter whatever the keyboard layout types for it with Alt held.
    char32_t letter = 0;
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        letter = static_cast<char32_t>(key.key());
    const Qt::KeyboardModifiers held = key.modifiers();
    const auto command = ostrevan::window::AcceleratorFor(letter,
        { .alt = held.testFlag(Qt::AltModifier),
            .control = held.testFlag(Qt::ControlModifier),
            .meta = held.testFlag(Qt::MetaModifier) },
        focus);
    return command ? &Control(*command) : nullptr;
}

bool TOstrevan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose)
            FitOuterSizeToFrame();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && (watched == ui->Question || watched == ui->Answer)) {
        // A text field would type Alt with Shift and a letter; it is the capital accelerator.
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (QAbstractButton* control = AcceleratorFor(key, ostrevan::window::Focus::TextField)) {
            Accelerate(*control);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    auto* control = qobject_cast<QAbstractButton*>(watched);
    if (control == nullptr)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Shortcut) {
        // Qt would move the focus to a button and click it only after an animation.
        Accelerate(*control);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveFocusAmongCommands(+1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveFocusAmongCommands(-1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Keys reach the window when no control has the focus, or when a button or the check box has
// passed them on: there a letter acts like its accelerator, with or without Alt and Shift.
void TOstrevan::keyPressEvent(QKeyEvent* event)
{
    if (QAbstractButton* control = AcceleratorFor(*event, ostrevan::window::Focus::Nothing)) {
        Accelerate(*control);
        return;
    }
    QWidget::keyPressEvent(event);
}
