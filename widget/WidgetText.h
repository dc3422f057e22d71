#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <optional>

/// Fonts and one-line text for the widget's views; sizes are logical pixels, fractions kept.
namespace WidgetText {

struct Style
{
    qreal size = 11;
    QFont::Weight weight = QFont::Normal;
    bool monospaced = false;
    /// Letter spacing added between characters, in pixels (negative tightens).
    qreal tracking = 0;
};

/// The characters of clock text, which draw() places from the font's own advances where the
/// font's shaping would leave them there.
inline constexpr QLatin1StringView clockCharacters("0123456789:");

/// The UI font (or the monospaced one) at the style's size on `device`. Fonts asked for are kept
/// loaded until forgetKeptFonts().
QFont font(const Style &style, const QPaintDevice &device, qreal scale = 1);
/// Lets the fonts kept so far go, and with them their files once nothing else draws with them.
void forgetKeptFonts();
/// The natural one-line size of `text`.
QSizeF size(const QString &text, const Style &style, const QPaintDevice &device);
/// The distance from a line's top to its baseline.
qreal ascent(const Style &style, const QPaintDevice &device);

/// Draws one line in `rect`; a line too wide shrinks down to `minimumScale` of its size, then
/// ends in an ellipsis.
void draw(QPainter &painter, const QRectF &rect, const QString &text, const Style &style, const QColor &color,
          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, qreal minimumScale = 1);
/// Where draw() with these arguments leaves the ink of each character, when it places them one
/// glyph each (clock text); empty when it lays the line out otherwise.
QList<QRectF> characterInk(const QPaintDevice &device, const QRectF &rect, const QString &text,
                           const Style &style, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                           qreal minimumScale = 1);

/// How draw() places clock text whose characters all take one advance, so that any clock text
/// of the same length takes the same places: the font's glyphs and each character's pen
/// position on the baseline.
struct ClockPlaces
{
    QRawFont font;
    QList<QPointF> pens;
};
/// Nothing when draw() lays this line out otherwise.
std::optional<ClockPlaces> clockPlaces(const QPaintDevice &device, const QRectF &rect, const QString &text,
                                       const Style &style,
                                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                       qreal minimumScale = 1);

/// The size of `text` wrapped to `width` and cut to `maxLines` lines.
QSizeF wrappedSize(const QString &text, const Style &style, const QPaintDevice &device, qreal width,
                   int maxLines);
/// Draws `text` wrapped to the rect's width, centred, at most `maxLines` lines, the last one elided.
void drawWrapped(QPainter &painter, const QRectF &rect, const QString &text, const Style &style,
                 const QColor &color, int maxLines);

} // namespace WidgetText
