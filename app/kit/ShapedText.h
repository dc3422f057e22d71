#pragma once

#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

/// Text drawn from glyphs laid out once per font and text: the labels of controls that an
/// animation passes under are drawn again on every frame, and laying text out is most of what
/// drawing it costs.
namespace ShapedText {

/// Draws `text` on one line in `rect` in the painter's font and pen, exactly as
/// `painter.drawText(rect, alignment | Qt::TextSingleLine, text)` does.
void drawLine(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text);

/// Lets the lines laid out go, and with them the font faces their glyphs hold open.
void clear();

} // namespace ShapedText
