/*
 * Keeps the list of objects now drawing frames and announces when it becomes empty or stops being
 * so; a second driver joining emits nothing.
 */
#include "FrameClock.h"

FrameClock &FrameClock::instance()
{
    static FrameClock clock;
    return clock;
}

void FrameClock::drive(const QObject &driver, bool driving)
{
    const bool wasRunning = isRunning();
    // Ignoring a repeated state keeps each driver listed once, with a single destroyed connection.
    if (driving == m_drivers.contains(&driver))
        return;
    if (driving) {
        m_drivers.append(&driver);
        connect(&driver, &QObject::destroyed, this, [this](QObject *gone) {
            const bool running = isRunning();
            // The pointer is only compared, as the driver is already being destroyed.
            m_drivers.removeAll(gone);
            if (running != isRunning())
                Q_EMIT runningChanged();
        });
    } else {
        m_drivers.removeAll(&driver);
        // Without this, a driver that stops and starts again would gather one more connection each
        // time.
        disconnect(&driver, &QObject::destroyed, this, nullptr);
    }
    if (wasRunning != isRunning())
        Q_EMIT runningChanged();
}

void FrameClock::frameDrawn()
{
    Q_EMIT frame();
}
