#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

/// logind on the test's private session bus, which plays the system bus: owns logind's name and
/// sends its sleep signal.
class FakeLogind final
{
public:
    static constexpr auto connectionName = "logind";

    FakeLogind()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QLatin1StringView(connectionName)))
    {}
    ~FakeLogind() { QDBusConnection::disconnectFromBus(QLatin1StringView(connectionName)); }
    Q_DISABLE_COPY_MOVE(FakeLogind)

    /// Takes logind's name; false when the bus refused it.
    [[nodiscard]] bool start() { return m_bus.registerService(QStringLiteral("org.freedesktop.login1")); }

    /// PrepareForSleep(sleeping): true as the machine goes to sleep, false when it has woken.
    [[nodiscard]] bool prepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        return m_bus.send(signal);
    }

private:
    QDBusConnection m_bus;
};
