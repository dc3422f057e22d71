#pragma once

#include <QTimeZone>

/// The time zone that calendar questions (days, quiet hours, clock times) are asked in.
class TimeZoneProvider
{
public:
    virtual ~TimeZoneProvider() = default;
    /// Always a valid zone.
    virtual QTimeZone timeZone() const = 0;

    /// The machine's zone (a SystemTimeZone), shared by the whole process.
    static const TimeZoneProvider &system();
};
