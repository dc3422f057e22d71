#pragma once

#include "BusBarrier.h"
#include "DesktopColorScheme.h"

#include <QDBusConnection>
#include <QSignalSpy>

/// What the colour-scheme tests share: the desktop's own bus connection, on which their fake
/// portals serve as a real one would from its process, and a round trip from it to the test's.
class PortalFixture final
{
public:
    /// Connects the desktop's side; call it from initTestCase.
    bool connect()
    {
        m_desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
        return m_barrier.serve(QDBusConnection::sessionBus()) && m_desktop.isConnected();
    }

    QDBusConnection desktop() const { return m_desktop; }

    /// Once true, what the desktop sent before has been dispatched by the test's connection.
    bool delivered() const { return m_barrier.pass(m_desktop); }

    /// Waits for the first reading of `scheme` to be over.
    static bool settled(const DesktopColorScheme &scheme)
    {
        QSignalSpy settled(&scheme, &DesktopColorScheme::settled);
        return scheme.isSettled() || settled.wait();
    }

private:
    QDBusConnection m_desktop{QString()};
    BusBarrier m_barrier;
};
