#include "KitPainting.h"

#include <QPainterPath>
#include <algorithm>

namespace KitPainting {

QColor mix(const QColor &from, const QColor &to, qreal amount)
{
    const qreal t = std::clamp(amount, 0.0, 1.0);
    const qreal alpha = from.alphaF() + (to.alphaF() - from.alphaF()) * t;
    if (alpha <= 0)
        return QColor::fromRgbF(0, 0, 0, 0);
    const auto channel = [&](float a, float b) {
        return float((a * from.alphaF() + (b * to.alphaF() - a * from.alphaF()) * t) / alpha);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), float(alpha));
}

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    const qreal r = radius < 0 ? std::min(rect.width(), rect.height()) / 2 : radius;
    QPainterPath path;
    path.addRoundedRect(rect, std::max(r, 0.0), std::max(r, 0.0));
    return path;
}

void fill(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush)
{
    painter.fillPath(roundedPath(rect, radius), brush);
}

void strokeInside(QPainter &painter, const QRectF &rect, qreal radius, qreal width, const QBrush &brush)
{
    const qreal half = width / 2;
    const QRectF inner = rect.adjusted(half, half, -half, -half);
    const qreal innerRadius = radius < 0 ? -1 : std::max(radius - half, 0.0);
    painter.strokePath(roundedPath(inner, innerRadius), QPen(brush, width));
}

void scaleAbout(QPainter &painter, const QRectF &rect, qreal scale)
{
    const QPointF centre = rect.center();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
}

} // namespace KitPainting
