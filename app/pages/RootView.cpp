/*
 * Places the sidebar, a thin rule and a page stack side by side, and swaps the page when the
 * model's section changes. The model's changed() signal leads to showSection(), which compares the
 * section with m_shownSection before building anything. The stack holds one page between swaps and
 * two only during one.
 */
#include "RootView.h"

#include "AppModel.h"
#include "Pages.h"
#include "SidebarView.h"
#include "Theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStackedWidget>

namespace {
// Width the layout reserves for m_rule; its colour is painted by the root view.
constexpr int ruleWidth = 1;
} // namespace

RootView::RootView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_sidebar(new SidebarView(model, this))
    , m_rule(new QWidget(this))
    , m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("root"));
    setMinimumSize(minimumContentSize);
    m_rule->setFixedWidth(ruleWidth);
    m_pages->setObjectName(QStringLiteral("pages"));

    auto *stack = new QHBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(m_sidebar);
    stack->addWidget(m_rule);
    stack->addWidget(m_pages, 1);

    m_shownSection = m_model.section();
    m_pages->addWidget(createPage(m_shownSection, m_model, m_pages));
    connect(&m_model, &AppModel::changed, this, [this] { showSection(m_model.section()); });
}

QWidget *RootView::page() const
{
    return m_pages->currentWidget();
}

void RootView::showSection(AppSection section)
{
    // changed() does not say what changed, so without this check any other change would rebuild
    // the page and lose its state.
    if (section == m_shownSection)
        return;
    m_shownSection = section;
    QWidget *old = m_pages->currentWidget();
    m_pages->addWidget(createPage(section, m_model, m_pages));
    // The new page was appended last; it becomes current before the old one leaves, so the stack
    // does not pass through an empty state.
    m_pages->setCurrentIndex(m_pages->count() - 1);
    // The old page may be the one whose control changed the section: let it return first.
    m_pages->removeWidget(old);
    old->hide();
    // Removing a page from the stack does not delete it, so it has to be disposed of here.
    old->deleteLater();
}

void RootView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::board.resolve());
    painter.fillRect(m_rule->geometry(), Theme::line.resolve());
}
