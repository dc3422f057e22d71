#include "TickPacer.h"

#include <QTimer>
#include <algorithm>

TickPacer::TickPacer(const Clock &clock, int intervalMs)
    : m_clock(clock)
    , m_intervalMs(intervalMs)
{}

void TickPacer::start(QTimer &timer)
{
    timer.start(m_intervalMs);
    m_nextTickAt = m_clock.monotonicSeconds() + m_intervalMs / 1000.0;
}

void TickPacer::timerFired(QTimer &timer)
{
    if (timer.interval() != m_intervalMs)
        timer.setInterval(m_intervalMs);
    m_nextTickAt = m_clock.monotonicSeconds() + m_intervalMs / 1000.0;
}

bool TickPacer::takeDueTick(QTimer &timer)
{
    const double now = m_clock.monotonicSeconds();
    // Wakeups further apart than a quarter of the interval count as that far: the tick is then
    // at most an eighth of the interval early.
    const double quarter = m_intervalMs / 4000.0;
    const double spacing = m_lastWakeupAt ? std::clamp(now - *m_lastWakeupAt, 0.0, quarter) : 0.0;
    m_lastWakeupAt = now;
    if (!timer.isActive() || now + spacing / 2 < m_nextTickAt)
        return false;
    // Held back by a quarter more, the timer also waits for a next wakeup chosen to take the
    // tick up to half a spacing late.
    timer.start(m_intervalMs + m_intervalMs / 4);
    m_nextTickAt = now + m_intervalMs / 1000.0;
    return true;
}
