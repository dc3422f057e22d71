#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

/// The interface's symbol names ("pause.fill", "moon.zzz", …), drawn with the embedded
/// Material Design Icons font.
namespace Symbols {

/// The font's glyph for a symbol name (the glyph closest in meaning where the font has no
/// such symbol); empty for a name the map does not know.
QString glyph(QStringView name);

/// The embedded icon font at `pixelSize` logical pixels.
QFont font(qreal pixelSize);

/// Draws the symbol centred in `rect` at `pixelSize` in `color`.
void paint(QPainter &painter, const QRectF &rect, QStringView name, const QColor &color, qreal pixelSize);

} // namespace Symbols
