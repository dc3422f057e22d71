#include "WidgetStack.h"

#include <algorithm>

namespace WidgetStack {

namespace {
// Shares `room` among the items at `indices`, in the given order, each offered an equal part of
// what is left; `take` turns an offer into the length the item accepts.
template <typename Take>
void share(QList<qreal> &lengths, const QList<qsizetype> &indices, qreal room, Take take)
{
    qsizetype left = indices.size();
    for (const qsizetype index : indices) {
        const qreal length = take(index, room / qreal(left));
        lengths[index] = length;
        room -= length;
        --left;
    }
}
} // namespace

QList<Slot> place(qreal origin, qreal available, qreal spacing, const QList<Item> &items)
{
    QList<qreal> lengths;
    QList<qsizetype> spacers;
    QList<qsizetype> texts;
    qreal fixedLength = 0;
    qreal spacerMinimum = 0;
    for (qsizetype index = 0; index < items.size(); ++index) {
        const Item &item = items[index];
        lengths.append(item.length);
        switch (item.kind) {
        case Item::Kind::spacer:
            spacers.append(index);
            spacerMinimum += item.length;
            break;
        case Item::Kind::compressible:
            texts.append(index);
            fixedLength += item.length;
            break;
        case Item::Kind::fixed:
            fixedLength += item.length;
            break;
        }
    }
    const qreal room = available - (items.isEmpty() ? 0 : spacing * qreal(items.size() - 1));

    if (room - fixedLength - spacerMinimum >= 0) {
        // The largest minimums first, so a spacer held at its minimum leaves the rest to the others.
        std::sort(spacers.begin(), spacers.end(),
                  [&](qsizetype a, qsizetype b) { return items[a].length > items[b].length; });
        share(lengths, spacers, room - fixedLength,
              [&](qsizetype index, qreal offer) { return std::max(items[index].length, offer); });
    } else {
        std::sort(texts.begin(), texts.end(),
                  [&](qsizetype a, qsizetype b) { return items[a].length < items[b].length; });
        qreal textLength = 0;
        for (const qsizetype index : std::as_const(texts))
            textLength += items[index].length;
        share(lengths, texts, room - spacerMinimum - (fixedLength - textLength),
              [&](qsizetype index, qreal offer) { return std::clamp(offer, 0.0, items[index].length); });
    }

    QList<Slot> placed;
    qreal cursor = origin;
    for (const qreal length : std::as_const(lengths)) {
        placed.append({cursor, length});
        cursor += length + spacing;
    }
    return placed;
}

} // namespace WidgetStack
