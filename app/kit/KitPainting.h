#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

/// Drawing steps the painted widgets share.
namespace KitPainting {

/// `from` blended towards `to` by `amount` (0…1), interpolated with premultiplied alpha so a fade
/// to a transparent colour does not darken.
QColor mix(const QColor &from, const QColor &to, qreal amount);

/// A rounded rectangle (`radius` < 0: a capsule, radius half the shorter side).
QPainterPath roundedPath(const QRectF &rect, qreal radius);

void fill(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush);

/// A line of `width` drawn wholly inside the outline of the rounded rectangle.
void strokeInside(QPainter &painter, const QRectF &rect, qreal radius, qreal width, const QBrush &brush);

/// Scales the painter about the centre of `rect`, as a pressed control shrinks.
void scaleAbout(QPainter &painter, const QRectF &rect, qreal scale);

} // namespace KitPainting
