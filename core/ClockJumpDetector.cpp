/*
 * Measures how much further the wall clock moved than the monotonic one between two calls.
 */
#include "ClockJumpDetector.h"

#include <cmath>

ClockJumpDetector::ClockJumpDetector(const Clock &clock)
    : m_clock(clock)
    , m_wall(clock.now())
    , m_monotonic(clock.monotonicSeconds())
{}

double ClockJumpDetector::jumpSeconds()
{
    const Date wall = m_clock.now();
    const double monotonic = m_clock.monotonicSeconds();
    // If the wall clock advanced 3605 seconds and the monotonic one 5, the drift is 3600.
    const double drift = (wall - m_wall) - (monotonic - m_monotonic);
    // Both readings are renewed even when the drift is tolerated, so small drifts do not add up
    // over many calls.
    m_wall = wall;
    m_monotonic = monotonic;
    return std::abs(drift) > toleranceSeconds ? drift : 0.0;
}
