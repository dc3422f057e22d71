/*
 * Counts down by comparing the given time with a deadline, not by adding up ticks. start() and
 * resume() set the deadline to that time plus what remains and create a ticker; its firings queue
 * update(), which writes the time left into m_state and ends the break at 0. pause() turns the
 * deadline back into a remaining time. changed() goes out at each assignment to the state, so a
 * slot may run between two steps, for example when the phase is already running but the deadline
 * is not yet set.
 */
#include "BreakTimer.h"

#include <algorithm>
#include <cmath>

// The duration is at least 1 second, and NaN becomes 1, so progress() never divides by zero.
BreakTimer::BreakTimer(double duration, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_pace(clock, tickIntervalMs)
    , m_duration(std::isnan(duration) ? 1.0 : std::max(duration, 1.0))
    , m_state{Phase::ready, m_duration}
{}

qint64 BreakTimer::remainingSeconds() const
{
    // Rounded up, so that 0.2 seconds left still counts as 1 and 0 means that the time is used up.
    return std::max<qint64>(qint64(std::ceil(m_state.remaining)), 0);
}

qint64 BreakTimer::elapsedSeconds() const
{
    // With a duration of 60 and 12.4 left, 13 remain and 47 have elapsed.
    return std::max<qint64>(qint64(m_duration) - remainingSeconds(), 0);
}

double BreakTimer::remainingTime(Date at) const
{
    // While running, m_state.remaining is only as fresh as the last update, so the deadline
    // decides.
    if (m_state.phase == Phase::running && m_deadline)
        return std::max(*m_deadline - at, 0.0);
    return m_state.remaining;
}

double BreakTimer::progress(Date at) const
{
    return std::clamp(1.0 - remainingTime(at) / m_duration, 0.0, 1.0);
}

void BreakTimer::start(Date at)
{
    // Only a finished or used-up countdown gets the full duration back; a paused one goes on with
    // what it has left.
    if (m_state.phase == Phase::completed || m_state.remaining <= 0)
        setRemaining(m_duration);
    setPhase(Phase::running);
    m_deadline = at + m_state.remaining;
    startTicker();
}

void BreakTimer::pause(Date at)
{
    if (m_state.phase != Phase::running)
        return;
    setRemaining(std::max(m_deadline ? *m_deadline - at : m_state.remaining, 0.0));
    m_deadline.reset();
    stopTicker();
    // Pausing at or after the deadline finishes the break: with the deadline at 100 and a pause at
    // 103, nothing is left to resume.
    if (m_state.remaining > 0) {
        setPhase(Phase::paused);
        return;
    }
    setPhase(Phase::completed);
    if (onCompletion)
        onCompletion();
}

void BreakTimer::resume(Date at)
{
    if (m_state.phase != Phase::paused)
        return;
    setPhase(Phase::running);
    m_deadline = at + m_state.remaining;
    startTicker();
}

void BreakTimer::toggle(Date at)
{
    switch (m_state.phase) {
    case Phase::running:
        pause(at);
        break;
    case Phase::paused:
        resume(at);
        break;
    case Phase::ready:
    case Phase::completed:
        start(at);
        break;
    }
}

void BreakTimer::reset()
{
    stopTicker();
    m_deadline.reset();
    m_state = State{Phase::ready, m_duration};
    Q_EMIT changed();
}

void BreakTimer::update(Date now)
{
    // An update queued by the ticker can arrive after a pause or reset and must then do nothing.
    if (m_state.phase != Phase::running || !m_deadline)
        return;
    const double left = std::max(*m_deadline - now, 0.0);
    setRemaining(left);
    if (onTick)
        onTick(left);
    if (left > 0)
        return;
    setPhase(Phase::completed);
    m_deadline.reset();
    stopTicker();
    // Called last, once phase, deadline and ticker are settled, so a handler that starts the timer
    // again is not undone by the lines above.
    if (onCompletion)
        onCompletion();
}

void BreakTimer::shiftDeadline(double seconds)
{
    // With 40 seconds left and the clock set 3600 ahead, moving the deadline by 3600 keeps the 40
    // seconds.
    if (m_state.phase == Phase::running && m_deadline)
        m_deadline = *m_deadline + seconds;
}

void BreakTimer::shareWakeup()
{
    if (m_ticker && m_pace.takeDueTick(*m_ticker))
        update(m_clock.now());
}

void BreakTimer::setRemaining(double remaining)
{
    m_state.remaining = remaining;
    Q_EMIT changed();
}

void BreakTimer::setPhase(Phase phase)
{
    m_state.phase = phase;
    Q_EMIT changed();
}

void BreakTimer::startTicker()
{
    stopTicker();
    auto *ticker = new QTimer(this);
    ticker->setObjectName(QStringLiteral("ticker"));
    ticker->setTimerType(Qt::PreciseTimer);
    // Each firing queues the update; the time is read when it runs, not when the timer fired.
    connect(ticker, &QTimer::timeout, this, [this, ticker] {
        m_pace.timerFired(*ticker);
        QMetaObject::invokeMethod(
            this, [this] { update(m_clock.now()); }, Qt::QueuedConnection);
    });
    m_pace.start(*ticker);
    m_ticker = ticker;
}

void BreakTimer::stopTicker()
{
    if (m_ticker) {
        m_ticker->stop();
        m_ticker->deleteLater();
        m_ticker = nullptr;
    }
}
