/*
 * Builds the sidebar once in the constructor and afterwards only rewrites its contents. Data flows
 * one way: the model's changed signal runs refresh(), which reads language, section, timer phase
 * and today's summary and pushes them into the child widgets. A click travels the other way, to
 * the model, and touches no widget directly.
 */
#include "SidebarView.h"

#include "AppModel.h"
#include "BrandMark.h"
#include "Localization.h"
#include "QuietDivider.h"
#include "SidebarNavRow.h"
#include "SidebarPromise.h"
#include "SidebarTodayCard.h"
#include "Theme.h"
#include "ThemedLabel.h"
#include "TimeZoneProvider.h"

#include <QBoxLayout>
#include <QPainter>

namespace {
constexpr int topPadding = 42;
constexpr int sidePadding = 18;
constexpr int bottomPadding = 20;
constexpr int stackSpacing = 24;
constexpr int brandPadding = 4;
constexpr int brandSpacing = 11;
constexpr qreal brandMarkSize = 34;
constexpr int nameSpacing = 2;
constexpr int rowSpacing = 4;
constexpr int minimumSpacer = 16;
constexpr int footerSpacing = 12;
} // namespace

SidebarView::SidebarView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(sidebarWidth);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(sidePadding, topPadding, sidePadding, bottomPadding);
    stack->setSpacing(stackSpacing);
    stack->addWidget(buildBrand());

    auto *navigation = new QVBoxLayout;
    navigation->setSpacing(rowSpacing);
    for (const AppSection section : allCases<AppSection>()) {
        auto *row = new SidebarNavRow(section, this);
        // The click only sets the section in the model. The selected look comes from refresh(), so
        // the rows can't disagree with the model.
        connect(row, &SidebarNavRow::clicked, this, [this, section] { m_model.setSection(section); });
        navigation->addWidget(row);
        m_rows.append(row);
    }
    stack->addLayout(navigation);
    // The expanding spacer takes the spare height and so holds the footer at the bottom edge.
    stack->addSpacerItem(new QSpacerItem(0, minimumSpacer, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *footer = new QVBoxLayout;
    footer->setSpacing(footerSpacing);
    footer->addWidget(new QuietDivider(this));
    m_todayCard = new SidebarTodayCard(this);
    footer->addWidget(m_todayCard);
    m_promise = new SidebarPromise(this);
    footer->addWidget(m_promise);
    stack->addLayout(footer);

    // Connected and called last, because refresh() uses the tagline, card and promise without null
    // checks. The first call also fills the texts that were created empty.
    connect(&m_model, &AppModel::changed, this, &SidebarView::refresh);
    refresh();
}

// Also sets m_tagline, which stays empty until refresh() supplies the text in the current
// language.
QWidget *SidebarView::buildBrand()
{
    auto *brand = new QWidget(this);
    auto *row = new QHBoxLayout(brand);
    row->setContentsMargins(brandPadding, 0, brandPadding, 0);
    row->setSpacing(brandSpacing);
    row->addWidget(new BrandMark(brandMarkSize, brand), 0, Qt::AlignVCenter);

    auto *names = new QVBoxLayout;
    names->setSpacing(nameSpacing);
    // The product name is the same in every language.
    names->addWidget(
        new ThemedLabel(QStringLiteral("Ostrel"), Theme::font(16, QFont::DemiBold), Theme::ink, brand));
    m_tagline = new ThemedLabel(QString(), Theme::font(11), Theme::secondary, brand);
    names->addWidget(m_tagline);
    row->addLayout(names, 1);
    return brand;
}

// Returns null when no row has this section. The constructor makes one row for each value in
// allCases, so listed sections are found.
SidebarNavRow *SidebarView::row(AppSection section) const
{
    for (SidebarNavRow *row : m_rows) {
        if (row->section() == section)
            return row;
    }
    return nullptr;
}

void SidebarView::refresh()
{
    const AppLanguage language = m_model.settings().language;
    const auto text = [language](QStringView key) { return Localization::text(key, language); };
    m_tagline->setText(text(u"app.tagline"));

    const AppSection current = m_model.section();
    const BreakTimer::Phase phase = m_model.timer().state().phase;
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (SidebarNavRow *row : std::as_const(m_rows)) {
        row->setTitle(text(titleKey(row->section())));
        row->setSelected(row->section() == current);
        // Only the rest row gets the timer's phase; the others get nullopt, which also clears an
        // earlier value.
        row->setRestPhase(row->section() == AppSection::rest ? std::optional(phase) : std::nullopt);
    }

    const DailySummary &today = m_model.todaySummary();
    // Each localized text takes its number through arg(), so a translation decides where the
    // number stands; only the separator is fixed.
    const QString figures = text(u"sidebar.times").arg(today.completedCount) + QStringLiteral(" · ") +
                            text(u"settings.minutes").arg(today.minutes);
    m_todayCard->setContent(text(u"sidebar.todayBreaks"), figures, today.completedCount >= 1);
    m_promise->setText(text(u"sidebar.promise"));
}

void SidebarView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Theme::body.resolve());
}
