#include "TickPacer.h"

#include <QTimer>

namespace {
// Held back by half an interval more, the timer fires only when no other wakeup took a due tick.
int heldBackInterval(int intervalMs)
{
    return intervalMs + intervalMs / 2;
}

double earliness(int intervalMs)
{
    return intervalMs / 4000.0;
}
} // namespace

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
    if (!timer.isActive() || now < m_nextTickAt - earliness(m_intervalMs))
        return false;
    timer.start(heldBackInterval(m_intervalMs));
    m_nextTickAt = now + m_intervalMs / 1000.0;
    return true;
}
