#pragma once

#include "Clock.h"

class QTimer;

/// Paces a repeating timer for which wakeups the program has anyway can stand in, such as the
/// frames of an animation on screen: a tick that is due, or nearly, when such a wakeup comes
/// happens then, and the timer is held back so that it fires only if those wakeups stop.
class TickPacer final
{
public:
    TickPacer(const Clock &clock, int intervalMs);

    /// `timer` ticks at the interval from now.
    void start(QTimer &timer);
    /// `timer` fired: it goes back to its own pace if it was held back.
    void timerFired(QTimer &timer);
    /// The program woke for another reason. Whether a tick is due within a quarter of the
    /// interval; if so it counts as done now and `timer` is held back. A timer that fired at its
    /// own pace is due exactly when it fires again, so only a wakeup a little early can take
    /// its place; for wakeups more frequent than that, the timer stops waking the program.
    bool takeDueTick(QTimer &timer);

private:
    const Clock &m_clock;
    int m_intervalMs;
    double m_nextTickAt = 0;
};
