#pragma once

#include "Clock.h"

#include <optional>

class QTimer;

/// Paces a repeating timer for which wakeups the program has anyway can stand in, such as the
/// frames of an animation on screen: the wakeup nearest a tick's due time takes the tick, and the
/// timer is held back so that it fires only if those wakeups stop.
class TickPacer final
{
public:
    TickPacer(const Clock &clock, int intervalMs);

    /// `timer` ticks at the interval from now.
    void start(QTimer &timer);
    /// `timer` fired: it goes back to its own pace if it was held back.
    void timerFired(QTimer &timer);
    /// The program woke for another reason. Whether this wakeup takes the tick: the next one,
    /// expected as far off as the last, would come later after the due time than this one comes
    /// before it. A taken tick counts as done now, and `timer` is held back.
    bool takeDueTick(QTimer &timer);

private:
    const Clock &m_clock;
    int m_intervalMs;
    double m_nextTickAt = 0;
    std::optional<double> m_lastWakeupAt;
};
