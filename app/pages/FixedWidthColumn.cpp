/*
 * Keeps one fixed width and takes its minimum height from what the layout needs at that width,
 * with no margins added.
 */
#include "FixedWidthColumn.h"

#include <QVBoxLayout>

FixedWidthColumn::FixedWidthColumn(int width, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    setFixedWidth(width);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
}

QSize FixedWidthColumn::minimumSizeHint() const
{
    return {width(), m_layout->heightForWidth(width())};
}
