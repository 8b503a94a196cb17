#include "ui/TextField.h"

#include <QScrollBar>

#include <algorithm>

TextField::TextField(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    // The strips between the border and the text area belong to the field, not to what is behind.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QPalette colours = palette();
    colours.setColor(
        QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
        colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

QRect TextField::ClientRect() const
{
    const int scrollBar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : verticalScrollBar()->sizeHint().width();
    return { 0, 0, width() - 2 * frameWidth() - scrollBar, height() - 2 * frameWidth() };
}

void TextField::SetFormattingRect(int left, int top, int right, int bottom)
{
    const QRect client = ClientRect();
    setViewportMargins(std::max(0, left), std::max(0, top), std::max(0, client.width() - right),
        std::max(0, client.height() - bottom));
}
