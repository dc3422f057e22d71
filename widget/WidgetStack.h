#pragma once

#include <QList>
#include <QRectF>
#include <QtGlobal>

/// Places a row or column of views with flexible spacers between them: spacers share the room
/// left over (each keeping its minimum); when room runs short, texts give way, the shortest
/// keeping its length first.
namespace WidgetStack {

struct Item
{
    enum class Kind { fixed, compressible, spacer };
    qreal length = 0; ///< the natural length; for a spacer its minimum
    Kind kind = Kind::fixed;
};

struct Slot
{
    qreal start = 0;
    qreal length = 0;
};

inline Item fixed(qreal length)
{
    return {length, Item::Kind::fixed};
}
inline Item compressible(qreal length)
{
    return {length, Item::Kind::compressible};
}
inline Item spacer(qreal minimum = 0)
{
    return {minimum, Item::Kind::spacer};
}

/// The slots of `items` laid from `origin` over `available`, `spacing` between neighbours.
QList<Slot> place(qreal origin, qreal available, qreal spacing, const QList<Item> &items);

/// A row's slot as a rect `height` tall, centred on `centreY`.
inline QRectF inRow(const Slot &slot, qreal centreY, qreal height)
{
    return {slot.start, centreY - height / 2, slot.length, height};
}
/// A column's slot as a rect `width` wide from `left`.
inline QRectF inColumn(const Slot &slot, qreal left, qreal width)
{
    return {left, slot.start, width, slot.length};
}

} // namespace WidgetStack
