#include "DailySummary.h"

#include "Saturating.h"

namespace {
// No zone lies more than 14 hours from UTC; a session started farther than this from the day's
// UTC midnights cannot fall on the day, so only the few near it need the costly conversion.
constexpr double widestZoneOffsetSeconds = 15 * 3600;
constexpr double secondsPerDay = 86400;
} // namespace

DailySummary::DailySummary(Date date, const QList<BreakSession> &allSessions, const QTimeZone &calendar)
    : date(date)
{
    const QDate day = date.toDateTime(calendar).date();
    Date earliest(-qInf());
    Date latest(qInf());
    if (day.isValid()) {
        const Date midnight = Date::fromDateTime(QDateTime(day, QTime(0, 0), Qt::UTC));
        earliest = midnight - widestZoneOffsetSeconds;
        latest = midnight + secondsPerDay + widestZoneOffsetSeconds;
    }
    for (const BreakSession &session : allSessions) {
        if (session.startedAt < earliest || session.startedAt >= latest ||
            session.startedAt.toDateTime(calendar).date() != day)
            continue;
        sessions.append(session);
        if (session.completed) {
            ++completedCount;
            minutes = Saturating::sum(minutes, session.elapsedSeconds / 60);
        }
    }
}
