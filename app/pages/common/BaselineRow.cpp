/*
 * Lines up the text of widgets in a row by padding the top of each one's holder. Every added
 * widget triggers a new pass over all margins, since it may have the deepest baseline so far.
 */
#include "BaselineRow.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

BaselineRow::BaselineRow(int spacing, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
}

qreal BaselineRow::baselineOf(const QFont &font)
{
    return QFontMetricsF(font).ascent();
}

void BaselineRow::addWidget(QWidget *widget, qreal baseline, int stretch)
{
    auto *holder = new QWidget(this);
    auto *slot = new QVBoxLayout(holder);
    slot->setContentsMargins(0, 0, 0, 0);
    slot->setSpacing(0);
    slot->addWidget(widget);
    // Takes the spare height below the widget, which keeps it at the top, where its baseline was
    // measured.
    slot->addStretch(1);
    m_layout->addWidget(holder, stretch);
    m_items.append({slot, baseline});
    realign();
}

void BaselineRow::addStretch(int minimum)
{
    // The row's spacing on both sides of the stretch: the layout puts one, the stretch holds the other.
    m_layout->addSpacerItem(
        new QSpacerItem(minimum + m_layout->spacing(), 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void BaselineRow::realign()
{
    // Needs at least one item, which `addWidget` ensures by appending first. Baselines of 20 and
    // 12 give top margins of 0 and 8.
    const qreal lowest = std::max_element(m_items.cbegin(), m_items.cend(), [](const Item &a, const Item &b) {
                             return a.baseline < b.baseline;
                         })->baseline;
    for (const Item &item : std::as_const(m_items))
        item.slot->setContentsMargins(0, int(std::lround(lowest - item.baseline)), 0, 0);
}
