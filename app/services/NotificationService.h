#pragma once

#include "Clock.h"
#include "NotificationCenter.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>

class QTimer;

/// Notifications through the desktop's notification server (org.freedesktop.Notifications).
/// The server shows a notification at once, so the pending requests live here, one per
/// identifier, each with its own timer to the wall-clock second of its date.
class NotificationService final : public QObject, public NotificationCenter
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationService)

public:
    static constexpr auto serviceName = "org.freedesktop.Notifications";
    static constexpr auto objectPath = "/org/freedesktop/Notifications";
    static constexpr auto interfaceName = "org.freedesktop.Notifications";
    static constexpr auto applicationName = "Ostrel";
    /// The desktop entry the notifications belong to, without ".desktop".
    static constexpr auto desktopEntry = "app.kemb.ostrel";
    /// The sound theme's name for the desktop's default notification sound.
    static constexpr auto defaultSoundName = "message-new-instant";

    /// `clock` must outlive the service. `applicationIcon` is what the notifications show as the
    /// application's icon: a file:// URL or an icon theme's name.
    NotificationService(const Clock &clock, QString applicationIcon,
                        const QDBusConnection &bus = QDBusConnection::sessionBus(),
                        QObject *parent = nullptr);

    void schedule(const NotificationContent &content, const QString &identifier, Date at) override;
    void removePending(const QString &identifier) override;
    void sendTest(AppLanguage language, bool soundEnabled) override;
    /// Authorized when a server answers on the bus, denied when none does.
    void authorizationStatus(std::function<void(NotificationAuthorizationStatus)> done) override;
    /// The desktop asks nobody: permission is only read again.
    void requestAuthorization(std::function<void()> done) override;

    /// Posts every pending request whose second has come and re-arms the others; the timers
    /// call it too.
    void postDueRequests() override;

private Q_SLOTS:
    void handleActionInvoked(uint notificationId, const QString &actionKey);
    void handleNotificationClosed(uint notificationId, uint reason);

private:
    struct Pending
    {
        NotificationContent content;
        Date due;
        QPointer<QTimer> timer;
    };

    void arm(Pending &pending, Date now);
    void dropTimer(Pending &pending);
    void post(const NotificationContent &content, const QString &identifier);

    const Clock &m_clock;
    QString m_applicationIcon;
    QDBusConnection m_bus;
    QHash<QString, Pending> m_pending;
    /// Server ids of delivered notifications, so a click finds its identifier.
    QHash<uint, QString> m_delivered;
};
