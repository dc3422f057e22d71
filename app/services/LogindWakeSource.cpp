/*
 * Subscribes to logind's PrepareForSleep signal and emits didWake() when it arrives with false.
 * The signal comes with true before the sleep and with false after it, so the first is ignored.
 */
#include "LogindWakeSource.h"

#include <QDBusError>

LogindWakeSource::LogindWakeSource(const QDBusConnection &bus, QObject *parent)
    : WakeSource(parent)
{
    // A missing bus gets no warning; the one below is for a failed subscription.
    if (!bus.isConnected())
        return;
    // QDBusConnection::connect only takes slots by name.
    if (!QDBusConnection(bus).connect(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(handlePrepareForSleep(bool))))
        qWarning("ostrel: cannot hear logind's sleep signal (%s): a wake from sleep will go unnoticed",
                 qPrintable(bus.lastError().message()));
}

void LogindWakeSource::handlePrepareForSleep(bool sleeping)
{
    if (!sleeping)
        Q_EMIT didWake();
}
