#pragma once

#include <QColor>
#include <QPointF>

/// Drawing arithmetic both programs' painters share.
namespace Painting {

/// `from` blended towards `to` by `amount` (0…1), interpolated with premultiplied alpha so a fade
/// to a transparent colour does not darken.
QColor mix(const QColor &from, const QColor &to, qreal amount);

/// The point `radius` from `centre` at `degrees` clockwise from three o'clock (y points down).
QPointF onCircle(QPointF centre, qreal radius, qreal degrees);

} // namespace Painting
