/*
 * Centres a soft circle with the brand mark, the name and a wrapped message as one column. Heights
 * are measured first, because the column's top depends on their sum.
 */
#include "WidgetStateView.h"

#include "WidgetBrandMark.h"

void WidgetStateView::paint(QPainter &painter, const QRectF &rect) const
{
    const QPaintDevice &device = *painter.device();
    const QRectF content = rect.adjusted(padding, padding, -padding, -padding);
    const QString name = QStringLiteral("Ostrel");
    const qreal nameHeight = WidgetText::size(name, nameStyle, device).height();
    // Takes the same width and line limit as drawWrapped() below; if they differed, the reserved
    // height would not fit the drawn text.
    const qreal messageHeight =
        WidgetText::wrappedSize(message, messageStyle, device, content.width(), maxLines).height();
    const qreal total = circleSize + spacing + nameHeight + spacing + messageHeight;
    // Moves down past each part by the same steps that make up the total.
    qreal top = content.center().y() - total / 2;

    const QRectF circle(content.center().x() - circleSize / 2, top, circleSize, circleSize);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.accentSoft());
    painter.drawEllipse(circle);
    painter.restore();
    WidgetBrandMark{markSize, theme}.paint(painter, circle);
    top += circleSize + spacing;

    WidgetText::draw(painter, QRectF(content.left(), top, content.width(), nameHeight), name, nameStyle,
                     theme.ink(), Qt::AlignHCenter | Qt::AlignTop);
    top += nameHeight + spacing;

    WidgetText::drawWrapped(painter, QRectF(content.left(), top, content.width(), messageHeight), message,
                            messageStyle, theme.secondary(), maxLines);
}
