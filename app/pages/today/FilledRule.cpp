/*
 * Paints its whole rectangle in one theme colour, resolved afresh at each repaint.
 */
#include "FilledRule.h"

#include <QPainter>

FilledRule::FilledRule(QSize size, const ThemeColor &color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setFixedSize(size);
}

void FilledRule::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color.resolve());
}
