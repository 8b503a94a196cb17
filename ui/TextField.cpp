#include "TextField.h"

#include <QScrollBar>

#include <algorithm>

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
