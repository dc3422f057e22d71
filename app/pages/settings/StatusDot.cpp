/*
 * Draws an ellipse filling a fixed square; setColor() changes colour and opacity but never the
 * size.
 */
#include "StatusDot.h"

#include <QPainter>
#include <cmath>

StatusDot::StatusDot(qreal diameter, const ThemeColor &color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    // Rounded to the nearest whole pixel: a diameter of 7.5 gives an 8 by 8 widget.
    const int side = int(std::lround(diameter));
    setFixedSize(side, side);
}

void StatusDot::setColor(const ThemeColor &color, qreal opacity)
{
    m_color = color;
    m_opacity = opacity;
    update();
}

void StatusDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawEllipse(QRectF(rect()));
}
