#pragma once

#include "AppSettings.h"
#include "Clock.h"
#include "Date.h"
#include "TimeZoneProvider.h"

#include <QList>
#include <QWidget>
#include <array>
#include <optional>

class QTimer;
class RestEventMarker;
class ScheduleNowLine;

/// The fixed working day from 09:00 to 18:00: hour rail, focus blocks, break markers that
/// start a break, and a now line that follows the clock in steps of a minute.
class ScheduleTimeline final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleTimeline)

public:
    /// One label of the hour rail at a fraction of the day.
    struct HourMark
    {
        const char *label;
        double progress;
    };

    /// One stretch of focus, in minutes after 09:00.
    struct FocusBlock
    {
        int id;
        int start;
        int end;
        const char16_t *label;
    };

    /// One break marker in the gap between two focus blocks.
    struct RestEvent
    {
        int minute;
        const char *time;
        bool isNext;
    };

    static constexpr int dayMinutes = 540;
    static constexpr int timelineHeight = 430;
    static constexpr int railWidth = 46;
    static constexpr int railSpacing = 16;
    static constexpr int rebuildIntervalMs = 60 * 1000;
    /// Room above and below the day for what is drawn past its edges (the 18:00 line, the
    /// now line's dot at 09:00 and 18:00).
    static constexpr int overflow = 4;

    static constexpr std::array<HourMark, 4> hours{{
        {"09:00", 0.0},
        {"12:00", 1.0 / 3.0},
        {"15:00", 2.0 / 3.0},
        {"18:00", 1.0},
    }};
    static constexpr std::array<FocusBlock, 6> focusBlocks{{
        {0, 0, 90, u"schedule.focusBlock"},
        {1, 95, 180, u"schedule.focusShort"},
        {2, 185, 270, u"schedule.focusShort"},
        {3, 275, 330, u"schedule.focusShort"},
        {4, 335, 420, u"schedule.focusShort"},
        {5, 425, 540, u"schedule.focusShort"},
    }};
    static constexpr std::array<RestEvent, 4> restEvents{{
        {90, "10:30", false},
        {180, "12:00", false},
        {330, "14:30", true},
        {420, "16:00", false},
    }};

    /// The fraction of 09:00…18:00 (both included) that `date` has reached on its own day,
    /// or nothing outside those hours or when the day has no such times.
    static std::optional<double> currentProgress(Date date, const QTimeZone &calendar);
    /// The instant of a wall-clock time on `day`: the next existing time when the clock skips
    /// it, the first of the two when it occurs twice, nothing when the zone gives none.
    static std::optional<Date> wallClockTime(QDate day, QTime time, const QTimeZone &calendar);

    // Vertical positions inside a timeline of height `height`.
    static double hourLabelTop(double height, double progress);
    static double hourLineTop(double height, double progress) { return height * progress; }
    static double blockTop(double height, const FocusBlock &block);
    static double blockHeight(double height, const FocusBlock &block);
    static double markerTop(double height, const RestEvent &event);
    static double nowTagTop(double lineTop);

    /// `clock` and `calendar` must outlive the timeline.
    explicit ScheduleTimeline(AppLanguage language, const Clock &clock, const TimeZoneProvider &calendar,
                              QWidget *parent = nullptr);

    void setLanguage(AppLanguage language);
    /// The date of the latest rebuild, taken when the timeline was built and every minute after.
    Date scheduledDate() const { return m_scheduledDate; }
    /// The now line's fraction of the day at the latest rebuild.
    std::optional<double> nowProgress() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// A break marker was clicked.
    void startRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect dayArea() const;
    void rebuild();
    void placeChildren();

    AppLanguage m_language;
    const Clock &m_clock;
    const TimeZoneProvider &m_calendar;
    Date m_scheduledDate;
    QTimer *m_rebuildTimer = nullptr;
    QList<RestEventMarker *> m_markers;
    ScheduleNowLine *m_nowLine = nullptr;
};
