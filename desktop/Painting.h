#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <functional>

/// Drawing arithmetic and steps both programs' painters share.
namespace Painting {

/// `from` blended towards `to` by `amount` (0…1), interpolated with premultiplied alpha so a fade
/// to a transparent colour does not darken.
QColor mix(const QColor &from, const QColor &to, qreal amount);

/// The point `radius` from `centre` at `degrees` clockwise from three o'clock (y points down).
QPointF onCircle(QPointF centre, qreal radius, qreal degrees);

/// Qt's raster engine hands a fill of more than about 96 rows of spans to a dozen helper
/// threads, which costs more than the fill itself when it happens on every frame, and keeps
/// the threads and their heaps. Drawing in strips of this many rows keeps each fill on the
/// painting thread.
inline constexpr int stripRows = 16;

/// Calls `draw()` once for each strip of `rows` device rows across `bounds` (painter
/// coordinates), the painter clipped to it; once without a clip when `bounds` fits in one strip
/// or the painter turns. An image takes a span a row; an antialiased outline splits the rows
/// where it runs nearly level into a span a pixel, so a round fill takes thinner strips. A
/// clipped path may antialias its edges a shade differently: compare the pixels.
void inStrips(QPainter &painter, const QRectF &bounds, const std::function<void()> &draw,
              int rows = stripRows);
/// Strips thin enough for a round outline of up to about 400 device pixels across.
inline constexpr int roundStripRows = 4;

} // namespace Painting
