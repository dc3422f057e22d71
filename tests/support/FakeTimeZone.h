#pragma once

#include "TimeZoneProvider.h"

/// A fixed zone, so day boundaries do not depend on the machine running the test.
class FakeTimeZone final : public TimeZoneProvider
{
public:
    explicit FakeTimeZone(QTimeZone zone = QTimeZone(3600))
        : m_zone(std::move(zone))
    {}

    QTimeZone timeZone() const override { return m_zone; }
    void set(QTimeZone zone) { m_zone = std::move(zone); }

private:
    QTimeZone m_zone;
};
