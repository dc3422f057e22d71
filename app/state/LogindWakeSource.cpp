#include "LogindWakeSource.h"

LogindWakeSource::LogindWakeSource(const QDBusConnection &bus, QObject *parent)
    : WakeSource(parent)
{
    // QDBusConnection::connect only takes slots by name.
    QDBusConnection(bus).connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                 QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                 this, SLOT(handlePrepareForSleep(bool)));
}

void LogindWakeSource::handlePrepareForSleep(bool sleeping)
{
    if (!sleeping)
        Q_EMIT didWake();
}
