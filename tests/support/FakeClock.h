#pragma once

#include "Clock.h"

/// A clock that moves only when the test moves it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(Date start = Date())
        : m_now(start)
    {}

    Date now() const override { return m_now; }
    double monotonicSeconds() const override { return m_monotonic; }
    /// Time passes: the wall clock and the monotonic clock move together.
    void set(Date date) { advance(date - m_now); }
    void advance(double seconds)
    {
        m_now = m_now + seconds;
        m_monotonic += seconds;
    }
    /// Only the wall clock moves: it was set, or the machine slept.
    void jump(double seconds) { m_now = m_now + seconds; }

private:
    Date m_now;
    double m_monotonic = 0;
};
