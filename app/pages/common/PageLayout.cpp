/*
 * Builds Qt layouts without outer margins; `frame` relies on `stack` to fill a page with its
 * container.
 */
#include "PageLayout.h"

#include "PageContainer.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace PageLayout {

PageContainer *frame(QWidget *page, qreal maxWidth, qreal spacing)
{
    auto *container = new PageContainer({.maxWidth = maxWidth, .spacing = spacing});
    stack(page, 0)->addWidget(container);
    return container;
}

QVBoxLayout *stack(QWidget *owner, int spacing)
{
    // A widget can hold only one layout, so `owner` must not have one yet.
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QWidget *sideBySide(QWidget *leading, int leadingStretch, QWidget *trailing, int trailingStretch, int spacing)
{
    // Has no parent until the caller puts it in a layout; both widgets become its children.
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(leading, leadingStretch, Qt::AlignTop);
    row->addWidget(trailing, trailingStretch, Qt::AlignTop);
    return body;
}

} // namespace PageLayout
