#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

/// One Ostrel process per desktop session: the first claims the session-bus name and answers
/// org.freedesktop.Application there; later ones hand their request to it and stop.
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
    };

    explicit SingleInstance(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                            QObject *parent = nullptr);

    /// Claims the name; when another process holds it, forwards `uris` to it (Open), or a plain
    /// reopen (Activate) when there are none.
    Role start(const QStringList &uris);

    /// The reason forwarding failed, after start() returned unreachable.
    const QString &error() const { return m_error; }

private:
    bool forward(const QStringList &uris);

    QDBusConnection m_bus;
    QString m_error;
};
