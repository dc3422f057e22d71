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

    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReferenceDate) : m_seconds(secondsSinceReferenceDate) {}

    static Date fromDateTime(const QDateTime &dateTime);
    /// The wall clock of this machine; code that must be testable reads a Clock instead.
    static Date systemNow();

    constexpr double secondsSinceReferenceDate() const { return m_seconds; }
    QDateTime toDateTime(const QTimeZone &zone) const;

    constexpr Date operator+(double seconds) const { return Date(m_seconds + seconds); }
    constexpr Date operator-(double seconds) const { return Date(m_seconds - seconds); }
    constexpr double operator-(Date other) const { return m_seconds - other.m_seconds; }
    constexpr auto operator<=>(const Date &) const = default;

private:
    double m_seconds = 0;
};
