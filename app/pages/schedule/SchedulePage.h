#pragma once

#include "AppSettings.h"

#include <QWidget>

class AppModel;
class Clock;
class PageHeader;
class PrimaryButton;
class QuietNoticeBanner;
class ScheduleLegend;
class ScheduleTimeline;
class SectionTitle;
class ThemedLabel;
class TimeZoneProvider;

/// The page of the section "schedule": a fixed picture of the working day whose break markers
/// start a break, beside today's completed breaks, the next reminder and a hint.
class SchedulePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchedulePage)

public:
    explicit SchedulePage(AppModel &model, QWidget *parent = nullptr);

    static constexpr qreal maxContentWidth = 940;
    static constexpr qreal spacing = 22;
    static constexpr int bodySpacing = 20;
    static constexpr int columnWidth = 310;
    static constexpr int columnSpacing = 16;
    static constexpr qreal timelineCardPadding = 24;
    static constexpr qreal cardPadding = 20;
    static constexpr qreal cardCornerRadius = 18;

    /// The fixed texts, the same in every language.
    static QString dayText() { return QStringLiteral("09:00\u201418:00"); }
    static QString hintText() { return QStringLiteral("10:30  \u00B7  12:00  \u00B7  14:30  \u00B7  16:00"); }

    /// The line under the next reminder's time for these settings.
    static QString nextDetailText(const AppSettings &settings);

private:
    QString text(QStringView key) const;
    QWidget *buildTimelineCard(const Clock &clock, const TimeZoneProvider &calendar);
    QWidget *buildCompletedCard();
    QWidget *buildNextCard();
    QWidget *buildHintCard();
    void refresh();

    AppModel &m_model;
    const TimeZoneProvider &m_calendar;

    PageHeader *m_header = nullptr;
    SectionTitle *m_timelineTitle = nullptr;
    ScheduleLegend *m_legend = nullptr;
    ScheduleTimeline *m_timeline = nullptr;

    SectionTitle *m_completedTitle = nullptr;
    ThemedLabel *m_completedCount = nullptr;
    ThemedLabel *m_timesLabel = nullptr;
    ThemedLabel *m_completedMinutes = nullptr;
    ThemedLabel *m_minutesLabel = nullptr;

    SectionTitle *m_nextTitle = nullptr;
    ThemedLabel *m_nextTime = nullptr;
    QuietNoticeBanner *m_quietNotice = nullptr;
    ThemedLabel *m_nextDetail = nullptr;
    PrimaryButton *m_startButton = nullptr;

    SectionTitle *m_hintTitle = nullptr;
};
