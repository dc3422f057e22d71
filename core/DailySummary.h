#pragma once

#include "BreakSession.h"

#include <QList>
#include <QTimeZone>

/// The completed breaks and break minutes of the calendar day of `date`.
struct DailySummary final
{
    Date date;
    qint64 completedCount = 0;
    qint64 minutes = 0;
    QList<BreakSession> sessions;

    DailySummary(Date date, const QList<BreakSession> &allSessions, const QTimeZone &calendar);

    bool operator==(const DailySummary &) const = default;
};
