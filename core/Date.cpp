#include "Date.h"

#include <algorithm>
#include <cmath>

Date Date::fromDateTime(const QDateTime &dateTime)
{
    return Date(double(dateTime.toMSecsSinceEpoch()) / 1000.0 - double(referenceUnixSeconds));
}

Date Date::systemNow()
{
    return fromDateTime(QDateTime::currentDateTimeUtc());
}

QDateTime Date::toDateTime(const QTimeZone &zone) const
{
    // The milliseconds of an absurd time would not fit the integer Qt counts in.
    const double seconds =
        std::isnan(m_seconds) ? 0.0 : std::clamp(m_seconds, earliestSeconds, latestSeconds);
    const double unixMs = (seconds + double(referenceUnixSeconds)) * 1000.0;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(unixMs)), zone);
}
