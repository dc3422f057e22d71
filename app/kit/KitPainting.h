#pragma once

#include "Painting.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <functional>

/// Drawing steps the painted widgets share.
namespace KitPainting {

/// The blend both programs share, under the name the kit's painters call it by.
using Painting::mix;

/// A rounded rectangle (`radius` < 0: a capsule, radius half the shorter side).
QPainterPath roundedPath(const QRectF &rect, qreal radius);

void fill(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush);

using Painting::stripRows;

/// Calls `draw(strip)` for each strip of `stripRows` rows of `areas`.
template <typename Draw> void forEachStrip(const QRegion &areas, Draw &&draw)
{
    for (const QRect &area : areas) {
        for (int y = area.top(); y <= area.bottom(); y += stripRows)
            draw(QRect(area.left(), y, area.width(), std::min(stripRows, area.bottom() + 1 - y)));
    }
}

using Painting::inStrips;

/// Fills `rect` where it meets `areas`, a strip at a time.
void fillAreas(QPainter &painter, const QRect &rect, const QRegion &areas, const QBrush &brush);

/// A line of `width` drawn wholly inside the outline of the rounded rectangle.
void strokeInside(QPainter &painter, const QRectF &rect, qreal radius, qreal width, const QBrush &brush);

/// Scales the painter about the centre of `rect`, as a pressed control shrinks.
void scaleAbout(QPainter &painter, const QRectF &rect, qreal scale);

/// A symbol beside a one-line label; an empty name shows none.
struct SideSymbol
{
    QString name;
    qreal size = 0;
    /// Between the symbol and the text, when there is text.
    qreal spacing = 0;
    bool trailing = false;
};

/// The size of `text` on one line in `font` with `symbol` beside it.
QSizeF labelSize(const QFont &font, const QString &text, const SideSymbol &symbol);

/// `text` on one line in `font` and `color` with `symbol` beside it in the same colour, the two
/// centred together in `rect`.
void label(QPainter &painter, const QRectF &rect, const QFont &font, const QString &text,
           const SideSymbol &symbol, const QColor &color);

} // namespace KitPainting
