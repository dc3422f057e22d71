/*
 * Measures and draws a number above its unit; both methods use the same text sizes and spacing, so
 * the height size() reports is the one paint() centres.
 */
#include "WidgetMetricItem.h"

QSizeF WidgetMetricItem::size(const QPaintDevice &device) const
{
    const QSizeF top = WidgetText::size(value, valueStyle, device);
    const QSizeF bottom = WidgetText::size(unit, unitStyle, device);
    return {std::max(top.width(), bottom.width()), top.height() + spacing + bottom.height()};
}

void WidgetMetricItem::paint(QPainter &painter, const QRectF &rect) const
{
    // The painter must be active, as it has no device to measure on otherwise.
    const QPaintDevice &device = *painter.device();
    const qreal valueHeight = WidgetText::size(value, valueStyle, device).height();
    const qreal unitHeight = WidgetText::size(unit, unitStyle, device).height();
    // Texts taller than the area stick out equally above and below.
    const qreal top = rect.center().y() - (valueHeight + spacing + unitHeight) / 2;
    WidgetText::draw(painter, QRectF(rect.left(), top, rect.width(), valueHeight), value, valueStyle,
                     theme.ink(), Qt::AlignLeft | Qt::AlignTop);
    WidgetText::draw(painter, QRectF(rect.left(), top + valueHeight + spacing, rect.width(), unitHeight),
                     unit, unitStyle, theme.secondary(), Qt::AlignLeft | Qt::AlignTop);
}
