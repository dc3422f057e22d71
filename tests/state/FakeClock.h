#pragma once

#include "Clock.h"

/// A clock that moves only when the test moves it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(Date start = Date()) : m_now(start) {}

    Date now() const override { return m_now; }
    void set(Date date) { m_now = date; }
    void advance(double seconds) { m_now = m_now + seconds; }

private:
    Date m_now;
};
