#pragma once

#include "Clock.h"

/// Notices the wall clock moving apart from the monotonic clock that timers count: the clock was
/// set (by hand, by a time sync) or the machine slept. Either way timers armed for a wall-clock
/// moment now fire at the wrong one.
class ClockJumpDetector final
{
public:
    /// Ticks may come late; only a larger disagreement is a jump.
    static constexpr double toleranceSeconds = 2.0;

    /// `clock` must outlive the detector.
    explicit ClockJumpDetector(const Clock &clock);

    /// Whether the two clocks moved apart since the last call (or since construction).
    bool jumped();

private:
    const Clock &m_clock;
    Date m_wall;
    double m_monotonic;
};
