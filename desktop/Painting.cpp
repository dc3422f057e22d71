/*
 * Blends colours, places points on a circle and splits a drawing into clipped horizontal strips,
 * for which the callback must draw the same picture at every call.
 */
#include "Painting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Painting {

QColor mix(const QColor &from, const QColor &to, qreal amount)
{
    const qreal t = std::clamp(amount, 0.0, 1.0);
    const qreal alpha = from.alphaF() + (to.alphaF() - from.alphaF()) * t;
    // Nothing visible remains, and the channels below divide by this alpha.
    if (alpha <= 0)
        return QColor::fromRgbF(0, 0, 0, 0);
    // Opaque red halfway to transparent black has alpha 0.5 and red (1 + (0 - 1) * 0.5) / 0.5 = 1,
    // so it fades without darkening.
    const auto channel = [&](float a, float b) {
        return float((a * from.alphaF() + (b * to.alphaF() - a * from.alphaF()) * t) / alpha);
    };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), float(alpha));
}

QPointF onCircle(QPointF centre, qreal radius, qreal degrees)
{
    const qreal radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

void inStrips(QPainter &painter, const QRectF &bounds, const std::function<void()> &draw, int rows)
{
    const QTransform device = painter.deviceTransform();
    const QRectF onDevice = device.mapRect(bounds);
    // Beyond plain scaling, a strip of device rows is no upright rectangle in painter coordinates.
    if (onDevice.height() <= rows || device.type() > QTransform::TxScale) {
        draw();
        return;
    }
    // Whole device rows, so neighbouring strips neither overlap nor leave a gap.
    const QTransform back = device.inverted();
    const int left = int(std::floor(onDevice.left())) - 1;
    const int right = int(std::ceil(onDevice.right())) + 1;
    // Rows 10.4 to 45 in strips of 16 start at 10, 26 and 42, which makes three calls of `draw`.
    for (int y = int(std::floor(onDevice.top())); y < onDevice.bottom(); y += rows) {
        painter.save();
        painter.setClipRect(back.mapRect(QRectF(left, y, right - left, rows)), Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

} // namespace Painting
