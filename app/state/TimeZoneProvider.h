#pragma once

#include <QTimeZone>

/// The time zone that calendar questions (days, quiet hours) are asked in.
class TimeZoneProvider
{
public:
    virtual ~TimeZoneProvider() = default;
    virtual QTimeZone timeZone() const = 0;

    /// The machine's zone, read on every call so that a change of zone takes effect.
    static const TimeZoneProvider &system();
};
