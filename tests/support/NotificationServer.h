/*
 * Answers desktop notification calls over the session bus and keeps what they carried, so a test
 * can compare it. start() must succeed before clients can reach the object; Notify then stores
 * each request and emits notified(). In the other direction, the test plays the user by sending
 * the click and close signals with an id that Notify returned.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

/// A desktop notification server on its own bus connection, recording what it is asked to show.
class NotificationServer final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification
    {
        uint id;
        QString appName;
        uint replacesId;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
    };

    static constexpr auto path = "/org/freedesktop/Notifications";
    static constexpr auto interface = "org.freedesktop.Notifications";

    NotificationServer()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("server")))
    {}
    ~NotificationServer() override { stop(); }

    bool start()
    {
        // The object is registered before the name, so a client that sees the name appear already
        // finds the object behind it.
        return m_bus.registerObject(QLatin1StringView(path), this, QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(QLatin1StringView(interface));
    }
    void stop()
    {
        m_bus.unregisterService(QLatin1StringView(interface));
        m_bus.unregisterObject(QLatin1StringView(path));
    }

    /// What a click on the notification sends.
    void click(uint id, const QString &action = QStringLiteral("default"))
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QLatin1StringView(path), QLatin1StringView(interface), QStringLiteral("ActionInvoked"));
        signal << id << action;
        m_bus.send(signal);
    }
    void closed(uint id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QLatin1StringView(path), QLatin1StringView(interface), QStringLiteral("NotificationClosed"));
        // The second argument is the close reason; in the notification specification 2 means
        // dismissed by the user.
        signal << id << uint(2);
        m_bus.send(signal);
    }

    QList<Notification> received;

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        // Ids count from 1, as 0 is no valid id: the third request gets 3. A request that replaces
        // an earlier one also gets a new id and its own entry.
        const uint id = uint(received.size()) + 1;
        received.append({id, appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        // Emitted after the append, so a directly connected slot can already read the new entry.
        Q_EMIT notified();
        return id;
    }
    QStringList GetCapabilities()
    {
        return {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("sound")};
    }
    // The return value and the three reference parameters together form the D-Bus reply, in that
    // order.
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Ostrel tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("test-server");
    }
    // Leaves the entry in place and sends no signal; a test reports the closing itself through
    // closed().
    void CloseNotification(uint id) { Q_UNUSED(id); }

Q_SIGNALS:
    void notified();

private:
    QDBusConnection m_bus;
};
