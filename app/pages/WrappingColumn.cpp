#include "WrappingColumn.h"

#include <QVBoxLayout>

WrappingColumn::WrappingColumn(int spacing, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
}

QSize WrappingColumn::minimumSizeHint() const
{
    const int minimumWidth = m_layout->minimumSize().width();
    if (!m_layout->hasHeightForWidth())
        return m_layout->minimumSize();
    // At a fixed width the height is known; otherwise the natural width, where text takes the
    // fewest lines, gives the least height, and height for width takes over when narrower.
    const bool fixedWidth = this->minimumWidth() == maximumWidth();
    const int width = fixedWidth ? maximumWidth() : m_layout->sizeHint().width();
    return {minimumWidth, m_layout->heightForWidth(width)};
}
