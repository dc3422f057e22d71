/*
 * Runs a NotificationService on a settable clock against a notification server that is an object
 * of this test process and records what it receives. Before each test, init makes a fresh service
 * at the same moment, while the server exists only once a test starts it. Time moves just when a
 * test sets the clock, and postDueRequests or a timer fired by hand makes the service look at it.
 * Posts travel over D-Bus and arrive later, so tests wait for them, or call flush before they
 * conclude that something was not posted.
 */
#include "FakeClock.h"
#include "Localization.h"
#include "NotificationServer.h"
#include "NotificationService.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
const QString reminderID = QStringLiteral("app.kemb.ostrel.break.reminder");
const QString completionID = QStringLiteral("app.kemb.ostrel.break.completion");
// A whole second, so that start + 90.7 comes down to 90 seconds whether the date or the delay is
// cut to whole seconds.
const Date start(732000000);
const QString icon =
    QStringLiteral("file:///opt/ostrel/share/icons/hicolor/128x128/apps/app.kemb.ostrel.png");

/// Counts the ActionInvoked signals that reach the client's connection, which delivers each
/// signal to every receiver at once: once it has seen a signal, so has the service.
class ActionListener final : public QObject
{
    Q_OBJECT

public:
    ActionListener()
    {
        // The empty service name matches signals from whichever sender. This connect takes a SLOT
        // string, so seen must stay a slot whose parameters match the signal's, uint and QString;
        // otherwise count stays at 0 and the waits on it time out.
        QDBusConnection::sessionBus().connect(QString(), QLatin1StringView(NotificationServer::path),
                                              QLatin1StringView(NotificationServer::interface),
                                              QStringLiteral("ActionInvoked"), this,
                                              SLOT(seen(uint, QString)));
    }
    int count = 0;

public Q_SLOTS:
    void seen(uint, const QString &) { ++count; }
};

// Gives the timers that are still running, which the tests read as one per pending request.
// Stopped timers may remain as children of the service, so they are filtered out instead of being
// counted.
QList<QTimer *> activeTimers(const QObject &service)
{
    QList<QTimer *> timers = service.findChildren<QTimer *>();
    timers.removeIf([](QTimer *timer) { return !timer->isActive(); });
    return timers;
}
} // namespace

class tst_NotificationService final : public QObject
{
    Q_OBJECT

private:
    // Declared before the service, so it is destroyed after it: the service keeps reading the time
    // from this object, as tests move the clock under a service that already exists.
    FakeClock m_clock{start};
    std::unique_ptr<NotificationService> m_service;
    std::unique_ptr<NotificationServer> m_server;

    void startServer()
    {
        // The service was made in init, before this server, so it has to find one that appears on
        // the bus later.
        m_server = std::make_unique<NotificationServer>();
        QVERIFY(m_server->start());
    }

    /// Sends a test notification as a marker and waits until it arrives: whatever the service
    /// posted before it has arrived by then too.
    void flush()
    {
        // Japanese, so that no other notification of these tests has the same title.
        const QString marker = Localization::text(u"notification.test.title", AppLanguage::japanese);
        // D-Bus keeps the order of messages between one sender and one receiver, so the marker
        // cannot overtake an earlier post. It is sent at once, without a pending request, and
        // therefore works wherever the clock stands.
        m_service->sendTest(AppLanguage::japanese, false);
        QTRY_VERIFY(!m_server->received.isEmpty() && m_server->received.last().summary == marker);
        // Taken out again, so that received holds only what the test itself caused and its size
        // can be compared directly.
        m_server->received.removeLast();
    }

    // Turns the callback into a return value by running the event loop until the answer is in. An
    // answer given inside the call and one that never comes both end as notDetermined, which no
    // test expects, so either makes the caller's comparison fail.
    NotificationAuthorizationStatus readStatus()
    {
        std::optional<NotificationAuthorizationStatus> status;
        m_service->authorizationStatus([&](NotificationAuthorizationStatus answer) { status = answer; });
        // The answer comes later, never inside the call.
        if (status)
            return NotificationAuthorizationStatus::notDetermined;
        // QTRY_VERIFY leaves its function with a plain return, which a function with a result does
        // not allow; the lambda gives it a void one to leave.
        [&] { QTRY_VERIFY(status); }();
        return status.value_or(NotificationAuthorizationStatus::notDetermined);
    }

private Q_SLOTS:
    void init()
    {
        m_clock.set(start);
        m_service = std::make_unique<NotificationService>(m_clock, icon);
    }
    void cleanup()
    {
        // The service is destroyed while the server is still there, the reverse of the order in
        // which a test makes them.
        m_service.reset();
        m_server.reset();
    }

    void deniedWithoutAServer()
    {
        QCOMPARE(readStatus(), NotificationAuthorizationStatus::denied);
        // A connection name that was never opened gives a disconnected QDBusConnection. The first
        // check had a working bus with no server on it; this one has no bus at all, and both must
        // read as denied.
        m_service =
            std::make_unique<NotificationService>(m_clock, icon, QDBusConnection(QStringLiteral("no bus")));
        QCOMPARE(readStatus(), NotificationAuthorizationStatus::denied);
        // Without a server nothing is shown, and nothing fails.
        m_service->schedule({QStringLiteral("t"), QStringLiteral("b"), true}, reminderID, start);
        m_service->postDueRequests();
    }

    void authorizedWhenTheServerAnswers()
    {
        startServer();
        QCOMPARE(readStatus(), NotificationAuthorizationStatus::authorized);
        bool asked = false;
        m_service->requestAuthorization([&] { asked = true; });
        // The callback must not run inside the call, the same rule that readStatus checks for the
        // status.
        QVERIFY(!asked);
        QTRY_VERIFY(asked);
    }

    void deliveredAtItsSecond_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("with sound") << true;
        QTest::newRow("silent") << false;
    }

    void deliveredAtItsSecond()
    {
        QFETCH(bool, sound);
        startServer();
        const NotificationContent content{QStringLiteral("Time for a five-minute break"),
                                          QStringLiteral("Just one thing right now: Breathing 4–6."), sound};
        // The fraction is dropped: due at 90.7, the request gets a timer of 90 seconds and counts
        // as due from 90 on. At 89.9 it must still be held back.
        m_service->schedule(content, reminderID, start + 90.7);
        const QList<QTimer *> timers = activeTimers(*m_service);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first()->interval(), 90 * 1000);

        m_clock.set(start + 89.9);
        m_service->postDueRequests();
        flush();
        QVERIFY(m_server->received.isEmpty());

        m_clock.set(start + 90);
        // Fires the service's own timer instead of waiting 90 seconds. The signal is invoked by
        // name because QTimer::timeout is private to QTimer. The clock has to be set first, or the
        // service would find nothing due.
        QMetaObject::invokeMethod(activeTimers(*m_service).first(), "timeout");
        QTRY_COMPARE(m_server->received.size(), 1);
        // Points into the server's list, so it must not be read after the flush below, which adds
        // to that list.
        const NotificationServer::Notification &shown = m_server->received.first();
        QCOMPARE(shown.appName, QStringLiteral("Ostrel"));
        QCOMPARE(shown.appIcon, icon);
        QCOMPARE(shown.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("app.kemb.ostrel"));
        // Zero asks for a new notification instead of replacing one on screen, and the timeout of
        // -1 further down leaves the duration to the server.
        QCOMPARE(shown.replacesId, 0u);
        QCOMPARE(shown.summary, content.title);
        QCOMPARE(shown.body, content.body);
        QCOMPARE(shown.actions.value(0), QStringLiteral("default"));
        QCOMPARE(shown.expireTimeout, -1);
        // A hint that is absent reads as an empty string or false. The silent row thus requires
        // that no sound is named and that suppress-sound is set, while the row with sound accepts
        // suppress-sound either missing or false.
        QCOMPARE(shown.hints.value(QStringLiteral("sound-name")).toString(),
                 sound ? QStringLiteral("message-new-instant") : QString());
        QCOMPARE(shown.hints.value(QStringLiteral("suppress-sound")).toBool(), !sound);

        // Delivered means no longer pending.
        m_clock.advance(3600);
        m_service->postDueRequests();
        flush();
        QCOMPARE(m_server->received.size(), 1);
    }

    void onePendingRequestPerIdentifier()
    {
        startServer();
        m_service->schedule({QStringLiteral("first"), QString(), true}, reminderID, start + 10);
        m_service->schedule({QStringLiteral("completion"), QString(), true}, completionID, start + 15);
        // Takes the place of "first", which has the same identifier, so three calls leave two
        // timers. At start + 30 the times 10, 15 and 20 have all passed, so "first" would show up
        // if it were still pending.
        m_service->schedule({QStringLiteral("second"), QString(), true}, reminderID, start + 20);
        QCOMPARE(activeTimers(*m_service).size(), 2);

        m_clock.set(start + 30);
        m_service->postDueRequests();
        flush();
        QStringList titles;
        for (const auto &shown : std::as_const(m_server->received))
            titles.append(shown.summary);
        // Sorted, because the order in which requests due together are posted is not checked here.
        titles.sort();
        QCOMPARE(titles, (QStringList{QStringLiteral("completion"), QStringLiteral("second")}));
    }

    void removedRequestsAreNotDelivered()
    {
        startServer();
        m_service->schedule({QStringLiteral("reminder"), QString(), true}, reminderID, start + 10);
        m_service->schedule({QStringLiteral("completion"), QString(), true}, completionID, start + 10);
        m_service->removePending(reminderID);
        // Removing an identifier that has no request must leave the others alone: one timer
        // remains, for the completion.
        m_service->removePending(QStringLiteral("never scheduled"));
        QCOMPARE(activeTimers(*m_service).size(), 1);

        m_clock.set(start + 10);
        m_service->postDueRequests();
        flush();
        QCOMPARE(m_server->received.size(), 1);
        QCOMPARE(m_server->received.first().summary, QStringLiteral("completion"));
    }

    void missedDuringSleepIsPostedAtWake()
    {
        startServer();
        m_service->schedule({QStringLiteral("missed"), QString(), true}, reminderID, start + 60);
        m_service->schedule({QStringLiteral("later"), QString(), true}, completionID, start + 7200);

        // The timers stood still while the machine slept for an hour.
        m_clock.set(start + 3600);
        // Only the clock jumped, so the call has to post what is overdue and set the remaining
        // timer anew. The later request was 7200 seconds away and is now 7200 - 3600 = 3600, which
        // is the interval expected below.
        m_service->postDueRequests();
        QTRY_COMPARE(m_server->received.size(), 1);
        QCOMPARE(m_server->received.first().summary, QStringLiteral("missed"));
        const QList<QTimer *> timers = activeTimers(*m_service);
        QCOMPARE(timers.size(), 1);
        QCOMPARE(timers.first()->interval(), 3600 * 1000);
    }

    void testNotification()
    {
        startServer();
        m_service->sendTest(AppLanguage::french, true);
        // Sent twice to show that one test notification does not take the place of another: both
        // are received.
        m_service->sendTest(AppLanguage::french, true);
        QTRY_COMPARE(m_server->received.size(), 2);
        QCOMPARE(m_server->received.first().summary,
                 Localization::text(u"notification.test.title", AppLanguage::french));
        QCOMPARE(m_server->received.first().body,
                 Localization::text(u"notification.test.body", AppLanguage::french));
        QCOMPARE(m_server->received.first().hints.value(QStringLiteral("sound-name")).toString(),
                 QStringLiteral("message-new-instant"));
    }

    void openingCallsBack()
    {
        startServer();
        QStringList calls;
        m_service->onNotificationOpened = [&] { calls.append(QStringLiteral("opened")); };
        m_service->onNextBreakReminder = [&] { calls.append(QStringLiteral("reminder")); };
        ActionListener listener;
        m_service->schedule({QStringLiteral("reminder"), QString(), true}, reminderID, start);
        m_service->schedule({QStringLiteral("completion"), QString(), true}, completionID, start);
        m_service->postDueRequests();
        m_service->sendTest(AppLanguage::english, true);
        // The ids come back in the replies, which arrive before the marker's.
        flush();
        const auto idOf = [&](const QString &summary) {
            for (const auto &shown : std::as_const(m_server->received)) {
                if (shown.summary == summary)
                    return shown.id;
            }
            // Zero is not an id a server hands out, so clicking a title that was not found opens
            // nothing and the comparison of calls fails.
            return 0u;
        };
        const uint reminder = idOf(QStringLiteral("reminder"));

        // Five clicks, four calls: the unknown action gives none, the completion and the test one
        // "opened" each, the reminder "opened" and then "reminder", and its second click none, as
        // it was already opened.
        m_server->click(reminder, QStringLiteral("other"));
        m_server->click(idOf(QStringLiteral("completion")));
        m_server->click(idOf(QStringLiteral("Ostrel reminder is working")));
        m_server->click(reminder);
        m_server->click(reminder);
        QTRY_COMPARE(listener.count, 5);
        // The callbacks run in tasks posted while the signals were handled. Any notification
        // opened leads to the application, once; a reminder also calls back for the model, after.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(calls, (QStringList{QStringLiteral("opened"), QStringLiteral("opened"),
                                     QStringLiteral("opened"), QStringLiteral("reminder")}));

        // A notification closed before it was clicked calls nothing.
        m_service->schedule({QStringLiteral("closed"), QString(), true}, reminderID, start);
        m_service->postDueRequests();
        flush();
        const uint closed = idOf(QStringLiteral("closed"));
        // The close signal goes out before the click, so the service has forgotten the id when the
        // click comes. The listener still counts the click, which proves that it arrived and was
        // ignored, leaving calls at four.
        m_server->closed(closed);
        m_server->click(closed);
        QTRY_COMPARE(listener.count, 6);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(calls.size(), 4);
    }
};

// No window is needed, but the D-Bus replies and the waits need the event loop that
// QCoreApplication brings.
QTEST_GUILESS_MAIN(tst_NotificationService)
#include "tst_NotificationService.moc"
