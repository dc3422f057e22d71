#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <compare>

/// A point in time as seconds since 2001-01-01T00:00:00 UTC, fractions kept, so stored
/// records round-trip exactly.
class Date final
{
public:
    static constexpr qint64 referenceUnixSeconds = 978307200;
    /// The times a stored record may hold: 0001-01-01T00:00:00Z to 10000-01-01T00:00:00Z, the
    /// years every calendar conversion handles. A record naming a time outside fails to read.
    static constexpr double earliestSeconds = -63113904000.0;
    static constexpr double latestSeconds = 252423993600.0;

    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReferenceDate)
        : m_seconds(secondsSinceReferenceDate)
    {}

    static Date fromDateTime(const QDateTime &dateTime);
    /// The wall clock of this machine; code that must be testable reads a Clock instead.
    static Date systemNow();

    constexpr double secondsSinceReferenceDate() const { return m_seconds; }
    constexpr bool isStorable() const { return m_seconds >= earliestSeconds && m_seconds <= latestSeconds; }
    /// Calendar time in `zone`; a time outside the storable years is held at their ends (NaN
    /// at the reference date).
    QDateTime toDateTime(const QTimeZone &zone) const;

    constexpr Date operator+(double seconds) const { return Date(m_seconds + seconds); }
    constexpr Date operator-(double seconds) const { return Date(m_seconds - seconds); }
    constexpr double operator-(Date other) const { return m_seconds - other.m_seconds; }
    constexpr auto operator<=>(const Date &) const = default;

private:
    double m_seconds = 0;
};
