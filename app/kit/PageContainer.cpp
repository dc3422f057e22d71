#include "PageContainer.h"

#include "OverlayScroller.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Only the column stretches, so it takes all the width up to its maximum; the two side spacers
// share only what is left beyond that, which centres the column.
constexpr int columnStretch = 1;

/// The scrolled page. The scroll area keeps its widget at least as tall as the widget's minimum,
/// and a wrapping text's minimum is its height at its narrowest width, far taller than at the
/// page's width. Where the height depends on the width, the scroll area asks for the height at the
/// actual width anyway, so the minimum gives up its height there.
class PageSurface final : public QWidget
{
public:
    QSize minimumSizeHint() const override
    {
        QSize size = QWidget::minimumSizeHint();
        if (hasHeightForWidth())
            size.setHeight(0);
        return size;
    }
};

} // namespace

PageContainer::PageContainer(Options options, QWidget *parent)
    : QScrollArea(parent)
    , m_column(new QWidget)
    , m_layout(new QVBoxLayout(m_column))
    , m_scroller(new OverlayScroller(*verticalScrollBar(), this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar keeps the range and the position; the scroller shows them over the content.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);

    auto *page = new PageSurface;
    page->setAutoFillBackground(false);
    auto *frame = new QHBoxLayout(page);
    frame->setContentsMargins(horizontalPadding, topPadding, horizontalPadding, bottomPadding);
    frame->setSpacing(0);
    frame->addStretch(0);
    frame->addWidget(m_column, columnStretch, Qt::AlignTop);
    frame->addStretch(0);

    m_column->setMaximumWidth(int(std::lround(options.maxWidth)));
    m_column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(int(std::lround(options.spacing)));
    setWidget(page);
}

void PageContainer::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    m_scroller->placeAlong(viewport()->geometry());
}
