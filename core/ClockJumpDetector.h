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

    /// How far the wall clock moved apart from the monotonic clock since the last call (or since
    /// construction): 0 within the tolerance, negative when it was set back.
    double jumpSeconds();

private:
    const Clock &m_clock;
    Date m_wall;
    double m_monotonic;
};
