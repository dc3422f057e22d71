#include "DailySummary.h"

#include "Saturating.h"

DailySummary::DailySummary(Date date, const QList<BreakSession> &allSessions, const QTimeZone &calendar)
    : date(date)
{
    const QDate day = date.toDateTime(calendar).date();
    for (const BreakSession &session : allSessions) {
        if (session.startedAt.toDateTime(calendar).date() != day)
            continue;
        sessions.append(session);
        if (session.completed) {
            ++completedCount;
            minutes = Saturating::sum(minutes, session.elapsedSeconds / 60);
        }
    }
}
