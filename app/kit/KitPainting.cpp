/*
 * Works out the geometry of the kit's shapes and of labels with a symbol beside them. Rounded
 * shapes are built by roundedPath(), where a negative radius becomes a capsule. labelSize() and
 * label() measure through the same cached text width and symbol room, so a control sized by the
 * first fits what the second paints. scaleAbout() and label() leave their transform, font and pen
 * on the painter, so a caller that needs the old state must save it first.
 */
#include "KitPainting.h"

#include "Symbols.h"

#include <QList>
#include <QPainterPath>
#include <algorithm>

namespace KitPainting {

namespace {

/// The room the symbol takes beside `text`, its spacing included.
qreal symbolRoom(const QString &text, const SideSymbol &symbol)
{
    if (symbol.name.isEmpty())
        return 0;
    // A symbol of 16 with a spacing of 6 takes 22 beside text and 16 alone.
    return symbol.size + (text.isEmpty() ? 0 : symbol.spacing);
}

/// The width of `text` on one line in `font`. Buttons draw their labels again on every frame of
/// an animation passing under them, and measuring shapes the text each time; the last labels
/// measured are kept.
qreal textWidth(const QFont &font, const QString &text)
{
    struct Measured
    {
        QFont font;
        QString text;
        qreal width;
    };
    // Ordered from the most to the least recently used. The list is shared by all callers without
    // a lock, so labels must be measured on one thread.
    static QList<Measured> recent;
    constexpr qsizetype kept = 32;
    const auto found = std::find_if(recent.begin(), recent.end(), [&](const Measured &measured) {
        return measured.text == text && measured.font == font;
    });
    if (found != recent.end()) {
        // Moves the match to the front and shifts those before it back by one: A B C with C found
        // becomes C A B. The entry dropped from a full list is therefore the one unused for
        // longest.
        std::rotate(recent.begin(), found, found + 1);
        return recent.first().width;
    }
    if (recent.size() == kept)
        recent.removeLast();
    recent.prepend({font, text, QFontMetricsF(font).horizontalAdvance(text)});
    return recent.first().width;
}

} // namespace

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    // A capsule of 96 × 46 gets a radius of 23. The clamp to 0 below covers a rectangle whose side
    // has turned negative, as strokeInside() can produce from a very small one.
    const qreal r = radius < 0 ? std::min(rect.width(), rect.height()) / 2 : radius;
    QPainterPath path;
    path.addRoundedRect(rect, std::max(r, 0.0), std::max(r, 0.0));
    return path;
}

void fill(QPainter &painter, const QRectF &rect, qreal radius, const QBrush &brush)
{
    painter.fillPath(roundedPath(rect, radius), brush);
}

void fillAreas(QPainter &painter, const QRect &rect, const QRegion &areas, const QBrush &brush)
{
    forEachStrip(areas & rect, [&](const QRect &strip) { painter.fillRect(strip, brush); });
}

void strokeInside(QPainter &painter, const QRectF &rect, qreal radius, qreal width, const QBrush &brush)
{
    // A pen is centred on its path, so the path moves in by half the width: a line of 2 runs 1
    // inside the edge and covers 0 to 2. The radius shrinks by the same half, which keeps the
    // line's outer edge on the requested corner.
    const qreal half = width / 2;
    const QRectF inner = rect.adjusted(half, half, -half, -half);
    const qreal innerRadius = radius < 0 ? -1 : std::max(radius - half, 0.0);
    painter.strokePath(roundedPath(inner, innerRadius), QPen(brush, width));
}

void scaleAbout(QPainter &painter, const QRectF &rect, qreal scale)
{
    const QPointF centre = rect.center();
    // The steps act on points in reverse: the centre goes to the origin, the scale applies, and
    // the centre returns to its place.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
}

QSizeF labelSize(const QFont &font, const QString &text, const SideSymbol &symbol)
{
    const QFontMetricsF metrics(font);
    const qreal symbolHeight = symbol.name.isEmpty() ? 0 : symbol.size;
    return {textWidth(font, text) + symbolRoom(text, symbol), std::max(metrics.height(), symbolHeight)};
}

void label(QPainter &painter, const QRectF &rect, const QFont &font, const QString &text,
           const SideSymbol &symbol, const QColor &color)
{
    const qreal width = textWidth(font, text);
    const qreal room = symbolRoom(text, symbol);
    // In a rectangle from 0 to 100, a text of 40 with 22 of symbol room starts at 50 - 31 = 19. A
    // leading symbol is painted there and the text moves to 41.
    qreal x = rect.center().x() - (width + room) / 2;
    const auto paintSymbol = [&](qreal left) {
        Symbols::paint(painter, QRectF(left, rect.top(), symbol.size, rect.height()), symbol.name, color,
                       symbol.size);
    };
    if (room > 0 && !symbol.trailing) {
        paintSymbol(x);
        x += room;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, rect.top(), width, rect.height()), Qt::AlignCenter | Qt::TextSingleLine, text);
    // The symbol ends at the right edge of the pair, leaving its spacing after the text: with a
    // symbol of 16 in that example it starts at 19 + 40 + 22 - 16 = 65, 6 past the text's end at
    // 59.
    if (room > 0 && symbol.trailing)
        paintSymbol(x + width + room - symbol.size);
}

} // namespace KitPainting
