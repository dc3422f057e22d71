#pragma once

#include "InstanceLock.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

/// One Ostrel process per desktop session: the first claims the session-bus name and answers
/// org.freedesktop.Application there; later ones hand their request to it and stop. The one that
/// runs also holds the instance lock, which stops a start that shares no bus with it.
class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    static constexpr auto serviceName = "app.kemb.ostrel";
    static constexpr auto objectPath = "/app/kemb/ostrel";
    static constexpr auto interfaceName = "org.freedesktop.Application";
    static constexpr int forwardTimeoutMs = 10000;

    enum class Role {
        /// This process runs the application (also when there is no session bus).
        primary,
        /// Another process runs it and has taken the request.
        forwarded,
        /// Another process holds the name but did not answer.
        unreachable,
        /// Another process runs it out of reach of this bus: it holds the instance lock.
        lockedByAnother,
    };

    /// `lockFolder` is where the instance lock lives.
    explicit SingleInstance(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                            const QString &lockFolder = InstanceLock::defaultFolder(),
                            QObject *parent = nullptr);

    /// Claims the name; when another process holds it, forwards `uris` to it (Open), or a plain
    /// reopen (Activate) when there are none. Whoever is left to run takes the instance lock.
    Role start(const QStringList &uris);

    /// Why this process does not run: the failed call after unreachable, the lock's holder
    /// after lockedByAnother.
    const QString &error() const { return m_error; }

private:
    Role claimName(const QStringList &uris);
    void releaseName();
    bool forward(const QStringList &uris);

    QDBusConnection m_bus;
    InstanceLock m_lock;
    QString m_error;
};
