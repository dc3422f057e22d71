#pragma once

#include "WakeSource.h"

#include <QDBusConnection>

/// Wake events from logind: PrepareForSleep(false) on the system bus. Without that bus there
/// are no wake events and nothing fails.
class LogindWakeSource final : public WakeSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogindWakeSource)

public:
    explicit LogindWakeSource(const QDBusConnection &bus = QDBusConnection::systemBus(),
                              QObject *parent = nullptr);

private Q_SLOTS:
    void handlePrepareForSleep(bool sleeping);
};
