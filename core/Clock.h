#pragma once

#include "Date.h"

/// Where "now" comes from; injected so that tests move time by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;
    /// Seconds on the monotonic clock that timers count: it never jumps, and it stands still
    /// while the machine sleeps. Clocks moved only by hand default to the wall clock.
    virtual double monotonicSeconds() const { return now().secondsSinceReferenceDate(); }

    /// The machine's wall clock, shared by the whole process.
    static const Clock &system();
};
