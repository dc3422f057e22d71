#include "Provider.h"

#include "WidgetData.h"
#include "WidgetPlaceholder.h"
#include "WidgetStrings.h"

#include <algorithm>
#include <utility>

namespace {
constexpr qint64 secondsPerDay = 24 * 60 * 60;

Date fromUnixSeconds(qint64 seconds)
{
    return Date(double(seconds - Date::referenceUnixSeconds));
}
} // namespace

Provider::Provider(const Clock &clock, const TimeZoneProvider &zone)
    : m_clock(clock)
    , m_zone(zone)
{}

OstrelEntry Provider::placeholder() const
{
    const Date now = m_clock.now();
    return {now, WidgetPlaceholder::snapshot(now, WidgetStrings::systemLanguage())};
}

OstrelEntry Provider::snapshot(bool isPreview) const
{
    const Date now = m_clock.now();
    std::optional<WidgetSnapshot> stored = WidgetData::loadSnapshot();
    if (!stored && isPreview)
        stored = WidgetPlaceholder::snapshot(now, WidgetStrings::systemLanguage());
    return {now, std::move(stored)};
}

Provider::Timeline Provider::timeline() const
{
    return timeline(WidgetData::loadSnapshot(), m_clock.now(), m_zone.timeZone());
}

Provider::Timeline Provider::timeline(const std::optional<WidgetSnapshot> &snapshot, Date now,
                                      const QTimeZone &zone)
{
    const Date refresh = now + reloadInterval;
    QList<Date> dates{now, refresh};

    if (snapshot) {
        const std::optional<Date> deadline = snapshot->countdownDeadline(now);
        if (deadline && *deadline > now) {
            dates.append(*deadline);
            const bool running = snapshot->breakPhase == WidgetSnapshot::BreakPhase::running;
            const double step = running ? runningStep : waitingStep;
            const Date limit = std::min(refresh, *deadline);
            // Multiples of the step rather than a running sum, so a step that lands on the
            // deadline or the refresh date equals it exactly.
            for (int index = 1; now + index * step < limit; ++index)
                dates.append(now + index * step);
        }
        if (!snapshot->breakPhase && snapshot->remindersEnabled && snapshot->nextBreakDate &&
            *snapshot->nextBreakDate > now)
            dates.append(*snapshot->nextBreakDate);
    }

    if (const std::optional<Date> midnight = nextMidnight(now, zone))
        dates.append(*midnight);

    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());

    Timeline result;
    result.reloadDate = refresh;
    result.entries.reserve(dates.size());
    for (const Date date : std::as_const(dates))
        result.entries.append({date, snapshot});
    return result;
}

std::optional<Date> Provider::nextMidnight(Date now, const QTimeZone &zone)
{
    if (!zone.isValid())
        return std::nullopt;
    // The local date of now starts at its first midnight, so the next one belongs to the next day.
    const QDate day = now.toDateTime(zone).date().addDays(1);
    if (!day.isValid())
        return std::nullopt;
    const qint64 wall = QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

    // The offsets in force a day before and a day after; each gives midnight's instant if that
    // offset holds at it. Both hold when midnight repeats, neither when it is skipped.
    const qint64 offsetBefore =
        zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(wall - secondsPerDay, Qt::UTC));
    const qint64 offsetAfter =
        zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(wall + secondsPerDay, Qt::UTC));
    std::optional<qint64> first;
    for (const qint64 offset : {offsetBefore, offsetAfter}) {
        const qint64 instant = wall - offset;
        if (zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(instant, Qt::UTC)) == offset &&
            (!first || instant < *first))
            first = instant;
    }
    if (first)
        return fromUnixSeconds(*first);

    // Skipped: the first existing time after it is the end of the gap, the transition itself.
    const QTimeZone::OffsetData transition =
        zone.nextTransition(QDateTime::fromSecsSinceEpoch(wall - offsetAfter - 1, Qt::UTC));
    if (!transition.atUtc.isValid())
        return std::nullopt;
    return fromUnixSeconds(transition.atUtc.toSecsSinceEpoch());
}
