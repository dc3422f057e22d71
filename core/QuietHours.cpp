/*
 * Decides whether a moment falls in quiet time and formats the periods for display. A date is
 * turned into a minute of the local day in the given time zone and tested against each period
 * until one contains it; no periods means never quiet.
 */
#include "QuietHours.h"

#include <QStringList>
#include <algorithm>

QuietHoursPeriod::QuietHoursPeriod(const QUuid &id, qint64 startMinute, qint64 endMinute)
    : id(id)
    , startMinute(startMinute)
    , endMinute(endMinute)
{
    normalize();
}

void QuietHoursPeriod::normalize()
{
    startMinute = std::clamp<qint64>(startMinute, 0, lastMinute);
    endMinute = std::clamp<qint64>(endMinute, 0, lastMinute);
}

QString QuietHoursPeriod::timeString(qint64 minute)
{
    // Clamped here too, because the minute fields are public and may not be normalized; 750 gives
    // 12:30.
    const qint64 clamped = std::clamp<qint64>(minute, 0, lastMinute);
    return QStringLiteral("%1:%2")
        .arg(clamped / 60, 2, 10, QLatin1Char('0'))
        .arg(clamped % 60, 2, 10, QLatin1Char('0'));
}

QString QuietHoursPeriod::display() const
{
    return timeString(startMinute) + QChar(0x2014) + timeString(endMinute);
}

bool QuietHoursPeriod::contains(Date date, const QTimeZone &calendar) const
{
    // Without this, equal ends would reach the last test, which would then hold for the whole day.
    if (startMinute == endMinute)
        return false;
    const QTime time = date.toDateTime(calendar).time();
    const qint64 minute = time.hour() * 60 + time.minute();
    if (startMinute < endMinute)
        return startMinute <= minute && minute < endMinute;
    // Past midnight either side will do: with 1080 to 540, 23:00 (1380) and 08:59 (539) are
    // inside, 09:00 (540) is not.
    return minute >= startMinute || minute < endMinute;
}

QString QuietHours::display() const
{
    QStringList parts;
    for (const QuietHoursPeriod &period : periods)
        parts.append(period.display());
    return parts.join(QStringLiteral(" \u00B7 "));
}

bool QuietHours::contains(Date date, const QTimeZone &calendar) const
{
    return std::any_of(periods.cbegin(), periods.cend(),
                       [&](const QuietHoursPeriod &period) { return period.contains(date, calendar); });
}

const QList<QuietHours> &QuietHours::presets()
{
    static const QList<QuietHours> presets{
        QuietHours{{QuietHoursPeriod(QUuid::createUuid(), 750, 840)}},
        QuietHours{{QuietHoursPeriod(QUuid::createUuid(), 720, 780)}},
        QuietHours{{QuietHoursPeriod(QUuid::createUuid(), 1080, 540)}},
    };
    return presets;
}
