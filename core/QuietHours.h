#pragma once

#include "Date.h"

#include <QList>
#include <QTimeZone>
#include <QUuid>

/// One quiet span of the day in minutes after local midnight; an end before the start
/// runs past midnight, equal start and end is empty.
struct QuietHoursPeriod final
{
    static constexpr qint64 lastMinute = 1439;

    QUuid id;
    qint64 startMinute = 0;
    qint64 endMinute = 0;

    QuietHoursPeriod() = default;
    /// Clamps both minutes to 0…1439.
    QuietHoursPeriod(const QUuid &id, qint64 startMinute, qint64 endMinute);

    void normalize();
    static QString timeString(qint64 minute);
    QString display() const;
    bool contains(Date date, const QTimeZone &calendar) const;

    bool operator==(const QuietHoursPeriod &) const = default;
};

struct QuietHours final
{
    QList<QuietHoursPeriod> periods;

    QString display() const;
    bool contains(Date date, const QTimeZone &calendar) const;

    /// The three built-in choices, with fresh identifiers in every process.
    static const QList<QuietHours> &presets();

    bool operator==(const QuietHours &) const = default;
};
