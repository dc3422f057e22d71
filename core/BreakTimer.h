#pragma once

#include "Clock.h"
#include "TickPacer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

/// Counts one break down from a fixed deadline, so late ticks never make it drift.
/// Emits changed() once for every assignment to its state, equal value or not.
class BreakTimer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BreakTimer)

public:
    enum class Phase { ready, running, paused, completed };

    struct State
    {
        Phase phase = Phase::ready;
        double remaining = 0;
        bool operator==(const State &) const = default;
    };

    static constexpr int tickIntervalMs = 200;

    /// `clock` is read by the ticker; it must outlive the timer.
    explicit BreakTimer(double duration, const Clock &clock = Clock::system(), QObject *parent = nullptr);

    const State &state() const { return m_state; }
    std::optional<Date> deadline() const { return m_deadline; }
    double duration() const { return m_duration; }
    bool isTicking() const { return m_ticker != nullptr; }

    std::function<void()> onCompletion;
    std::function<void(double)> onTick;

    qint64 remainingSeconds() const;
    qint64 elapsedSeconds() const;
    double remainingTime(Date at) const;
    double progress(Date at) const;

    void start(Date at);
    void pause(Date at);
    void resume(Date at);
    void toggle(Date at);
    void reset();
    void update(Date now);
    /// Moves a running break's deadline by `seconds`, as when the wall clock was set.
    void shiftDeadline(double seconds);
    /// The program woke for another reason (an animation's frame): if this wakeup is the one
    /// nearest the next tick's due time, the tick happens now and the ticker waits.
    void shareWakeup();

Q_SIGNALS:
    void changed();

private:
    void setRemaining(double remaining);
    void setPhase(Phase phase);
    void startTicker();
    void stopTicker();

    const Clock &m_clock;
    TickPacer m_pace;
    double m_duration;
    State m_state;
    std::optional<Date> m_deadline;
    QPointer<QTimer> m_ticker;
};
