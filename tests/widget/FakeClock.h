#pragma once

#include "Clock.h"

/// A clock that stands still until a test moves it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(Date now = Date(0)) : m_now(now) {}
    Date now() const override { return m_now; }
    void set(Date now) { m_now = now; }
    void advance(double seconds) { m_now = m_now + seconds; }

private:
    Date m_now;
};
