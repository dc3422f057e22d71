/*
 * Turns logind's sleep signal into didWake(). If subscribing fails, a warning is logged and the
 * object simply stays silent.
 */
#include "LogindWakeSource.h"

#include <QDBusError>

LogindWakeSource::LogindWakeSource(const QDBusConnection &bus, QObject *parent)
    : WakeSource(parent)
{
    // QDBusConnection::connect only takes slots by name.
    if (!QDBusConnection(bus).connect(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(handlePrepareForSleep(bool))))
        qWarning("No wake events from logind: %s", qPrintable(bus.lastError().message()));
}

void LogindWakeSource::handlePrepareForSleep(bool sleeping)
{
    // The signal carries true before sleep and false after resuming; only the second is a wake.
    if (!sleeping)
        Q_EMIT didWake();
}
