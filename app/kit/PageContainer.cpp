#include "PageContainer.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Only the column stretches, so it takes all the width up to its maximum; the two side spacers
// share only what is left beyond that, which centres the column.
constexpr int columnStretch = 1;
} // namespace

PageContainer::PageContainer(qreal maxWidth, qreal spacing, QWidget *parent)
    : QScrollArea(parent)
    , m_column(new QWidget)
    , m_layout(new QVBoxLayout(m_column))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);

    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *frame = new QHBoxLayout(page);
    frame->setContentsMargins(horizontalPadding, topPadding, horizontalPadding, bottomPadding);
    frame->setSpacing(0);
    frame->addStretch(0);
    frame->addWidget(m_column, columnStretch, Qt::AlignTop);
    frame->addStretch(0);

    m_column->setMaximumWidth(int(std::lround(maxWidth)));
    m_column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(int(std::lround(spacing)));
    setWidget(page);
}
