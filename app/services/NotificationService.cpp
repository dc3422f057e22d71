/*
 * Holds notification requests until they are due and then sends them to the desktop's notification
 * server over D-Bus. schedule() stores a request in m_pending with its own timer, and a timeout
 * runs postDueRequests(), which takes the due ones out and hands them to post(). The id in the
 * server's reply goes into m_delivered, where a later click finds the identifier again; a click or
 * a close signal removes it. Timers, replies and signals all need a running event loop.
 */
#include "NotificationService.h"

#include "Localization.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr auto defaultAction = "default";
} // namespace

NotificationService::NotificationService(const Clock &clock, QString applicationIcon,
                                         const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_applicationIcon(std::move(applicationIcon))
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // QDBusConnection::connect only takes slots by name.
    if (!m_bus.connect(QLatin1StringView(serviceName), QLatin1StringView(objectPath),
                       QLatin1StringView(interfaceName), QStringLiteral("ActionInvoked"), this,
                       SLOT(handleActionInvoked(uint, QString))))
        qWarning("ostrel: clicks on notifications cannot be followed: %s",
                 qPrintable(m_bus.lastError().message()));
    if (!m_bus.connect(QLatin1StringView(serviceName), QLatin1StringView(objectPath),
                       QLatin1StringView(interfaceName), QStringLiteral("NotificationClosed"), this,
                       SLOT(handleNotificationClosed(uint, uint))))
        qWarning("ostrel: closed notifications cannot be followed: %s",
                 qPrintable(m_bus.lastError().message()));
}

void NotificationService::schedule(const NotificationContent &content, const QString &identifier, Date at)
{
    // Scheduling an identifier again replaces its request. Overwriting the hash value alone would
    // leave the old timer running, since the service is its parent.
    removePending(identifier);
    // Delivered at the wall-clock second of the date; fractions are dropped.
    Pending &pending = m_pending[identifier] =
        Pending{content, Date(std::floor(at.secondsSinceReferenceDate())), {}};
    // `pending` refers into the hash, so nothing may be inserted into or removed from m_pending
    // until arm() has returned.
    pending.timer = new QTimer(this);
    pending.timer->setSingleShot(true);
    // Qt's default coarse timers aim at 5 percent of the interval, which is three minutes on a
    // wait of an hour.
    pending.timer->setTimerType(Qt::PreciseTimer);
    connect(pending.timer, &QTimer::timeout, this, &NotificationService::postDueRequests);
    arm(pending, m_clock.now());
}

// Withdraws a request that is still waiting. One already posted stays with the server, and an
// unknown identifier changes nothing.
void NotificationService::removePending(const QString &identifier)
{
    const auto found = m_pending.find(identifier);
    if (found == m_pending.end())
        return;
    dropTimer(*found);
    m_pending.erase(found);
}

// Goes straight to post() without a timer. The random identifier does not match
// reminderIdentifier, so a click on a test runs onNotificationOpened but not onNextBreakReminder.
void NotificationService::sendTest(AppLanguage language, bool soundEnabled)
{
    const NotificationContent content{
        Localization::text(u"notification.test.title", language),
        Localization::text(u"notification.test.body", language),
        soundEnabled,
    };
    // A fresh identifier each time, so repeated tests are all shown.
    post(content, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

void NotificationService::authorizationStatus(std::function<void(NotificationAuthorizationStatus)> done)
{
    if (!m_bus.isConnected()) {
        // Queued so that `done` runs after this method has returned, as it does when a server
        // replies.
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(NotificationAuthorizationStatus::denied); },
            Qt::QueuedConnection);
        return;
    }
    // The reply's contents are not read; whether a server answers without an error is the whole
    // test.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1StringView(serviceName), QLatin1StringView(objectPath), QLatin1StringView(interfaceName),
        QStringLiteral("GetServerInformation"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                done(w->isError() ? NotificationAuthorizationStatus::denied
                                  : NotificationAuthorizationStatus::authorized);
            });
}

void NotificationService::requestAuthorization(std::function<void()> done)
{
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
}

void NotificationService::postDueRequests()
{
    // One clock reading serves the whole pass. Re-arming the requests that are not yet due
    // measures their wait afresh, which corrects timers after the wall clock was changed.
    const Date now = m_clock.now();
    // Identifiers are collected first because removing requests inside the loop would invalidate
    // its iterator. The hash has no fixed order, so requests due together may be posted in either
    // order.
    QList<QString> due;
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->due <= now)
            due.append(it.key());
        else
            arm(*it, now);
    }
    for (const QString &identifier : due) {
        // Copied, because removePending() destroys the stored request before post() needs its
        // content.
        const NotificationContent content = m_pending.value(identifier).content;
        removePending(identifier);
        post(content, identifier);
    }
}

void NotificationService::arm(Pending &pending, Date now)
{
    // Rounded up so that the timer does not aim short of the date: 0.2 ms left becomes 1 ms, not
    // 0. A past date gives a negative value, clamped to 0, and fires at the next pass of the event
    // loop. Waits beyond the int range, about 24.8 days, are cut to it; that timeout finds the
    // request not due and arms it again for the rest.
    const double ms = std::ceil((pending.due - now) * 1000);
    pending.timer->start(int(std::clamp(ms, 0.0, double(std::numeric_limits<int>::max()))));
}

void NotificationService::dropTimer(Pending &pending)
{
    // The timer may be the one whose timeout is being handled.
    if (pending.timer) {
        // Deletion waits for the event loop, so the timer is stopped first and cannot fire in
        // between.
        pending.timer->stop();
        pending.timer->deleteLater();
    }
}

void NotificationService::post(const NotificationContent &content, const QString &identifier)
{
    QVariantMap hints;
    if (content.sound)
        hints.insert(QStringLiteral("sound-name"), QLatin1StringView(defaultSoundName));
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    // Lets the desktop group the notification with the application and find its icon and name.
    hints.insert(QStringLiteral("desktop-entry"), QLatin1StringView(desktopEntry));
    // The "default" action is what a click on the notification invokes.
    const QStringList actions{QLatin1StringView(defaultAction), QString()};

    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1StringView(serviceName), QLatin1StringView(objectPath),
                                       QLatin1StringView(interfaceName), QStringLiteral("Notify"));
    // The order and the exact types follow the signature of Notify. The 0 asks for a new
    // notification instead of replacing one, and the -1 leaves the display time to the server.
    call << QLatin1StringView(applicationName).toString() << uint(0) << m_applicationIcon << content.title
         << content.body << actions << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, identifier](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                // Failures of the server are ignored: the request is simply not shown.
                if (reply.isValid())
                    m_delivered.insert(reply.value(), identifier);
            });
}

void NotificationService::handleActionInvoked(uint notificationId, const QString &actionKey)
{
    // The server's signals can also concern other programs' notifications, whose ids are not in
    // the hash and are ignored.
    const auto found = m_delivered.constFind(notificationId);
    if (found == m_delivered.cend() || actionKey != QLatin1StringView(defaultAction))
        return;
    const bool isReminder = *found == QLatin1StringView(reminderIdentifier);
    // Erasing invalidates `found`, so the identifier is compared before this. A second signal for
    // the same id then finds nothing.
    m_delivered.erase(found);
    // Every click leads to the application; opening a reminder also reaches the model. Both run in
    // a posted task, the window first, so that an overlay shown for the reminder stays in front.
    QMetaObject::invokeMethod(
        this,
        [this, isReminder] {
            if (onNotificationOpened)
                onNotificationOpened();
            if (isReminder && onNextBreakReminder)
                onNextBreakReminder();
        },
        Qt::QueuedConnection);
}

void NotificationService::handleNotificationClosed(uint notificationId, uint /*reason*/)
{
    // Keeps m_delivered from growing with notifications that are dismissed without a click. An id
    // that a click already removed does no harm.
    m_delivered.remove(notificationId);
}
