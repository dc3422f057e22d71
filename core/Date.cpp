#include "Date.h"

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
    const double unixMs = (m_seconds + double(referenceUnixSeconds)) * 1000.0;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(unixMs)), zone);
}
