/*
 * Moves the harness's wall clock and checks what AppModel does with its reminder and with a
 * running break. In the first test the model learns of the jump either from a sleep signal that
 * FakeLogind sends over the session bus or from a clock tick; then plan, overlay, notification and
 * timer are compared. The second test jumps the clock inside a break and runs that break to its
 * end.
 */
#include "FakeLogind.h"
#include "LogindWakeSource.h"
#include "ModelHarness.h"

#include <QSignalSpy>
#include <cmath>

namespace {
const QString reminderID = QStringLiteral("app.kemb.ostrel.break.reminder");
const QString completionID = QStringLiteral("app.kemb.ostrel.break.completion");
// Seconds from a replanning to the next break. The jumps below are chosen around these 5400 s:
// 1800 stops short of the reminder, 6000 goes past it.
constexpr double interval = 90 * 60;
} // namespace

/// The reminder timer counts monotonic time, which stands still in sleep and does not follow a
/// clock that is set; the model must notice both and go by the wall clock again.
class tst_AppModelClockChanges final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    void remindersFollowTheWallClock_data()
    {
        // How the wall clock moved away from the monotonic one: during a sleep (logind reports
        // the wake) or set while awake (the next tick of the clock finds it).
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<double>("moved");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("noticed");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("replanned");

        QTest::newRow("woke before the reminder") << true << 1800.0 << true << true << false << false;
        QTest::newRow("woke after the reminder") << true << 6000.0 << true << true << true << true;
        // With no overlay to show, a reminder that passed during sleep leaves the planned date
        // where it was, even though it is now in the past.
        QTest::newRow("woke after it, full-screen reminder off")
            << true << 6000.0 << false << true << false << false;
        QTest::newRow("set forward, reminder still ahead")
            << false << 1800.0 << true << true << false << false;
        QTest::newRow("set forward past the reminder") << false << 6000.0 << true << true << true << true;
        // Replanning counts from the new time, so the next break is 5400 s away; keeping the old
        // date would make the wait 90 s longer.
        QTest::newRow("set back") << false << -90.0 << true << true << false << true;
        QTest::newRow("set back a day") << false << -86400.0 << true << true << false << true;
        QTest::newRow("set back, full-screen reminder off")
            << false << -3600.0 << false << true << false << true;
        // A difference of 1.5 s counts as ordinary timer lateness: no due requests are checked and
        // the timer keeps the interval it was armed with.
        QTest::newRow("a late tick is no jump") << false << 1.5 << true << false << false << false;
    }

    void remindersFollowTheWallClock()
    {
        QFETCH(bool, asleep);
        QFETCH(double, moved);
        QFETCH(bool, fullScreen);
        QFETCH(bool, noticed);
        QFETCH(bool, shown);
        QFETCH(bool, replanned);
        FakeLogind logind;
        QVERIFY(logind.start());
        AppSettings settings = ModelHarness::englishDefaults();
        settings.fullScreenReminderEnabled = fullScreen;
        ModelHarness harness(settings);
        // Set before start(), so that the model hears the wake through a real D-Bus signal.
        harness.wakeSource = std::make_unique<LogindWakeSource>(QDBusConnection::sessionBus());
        AppModel &model = harness.start();
        const Date planned = model.nextBreakDate();
        const int armedFor = harness.reminderTimer()->interval();

        harness.clock.jump(moved);
        if (asleep) {
            QSignalSpy wakes(harness.wake, &WakeSource::didWake);
            QVERIFY(logind.prepareForSleep(false));
            QVERIFY(wakes.wait());
            // Work posted in answer to the wake has to run before the checks below read the model.
            ModelHarness::runPostedTasks();
        } else {
            harness.fireClock();
        }

        QCOMPARE(harness.notifications.dueRequestChecks, noticed ? 1 : 0);
        QCOMPARE(harness.overlay.shown, shown);
        const Date now = harness.clock.now();
        QCOMPARE(model.nextBreakDate(), replanned ? now + interval : planned);
        QCOMPARE(harness.notifications.pending.value(reminderID).at, model.nextBreakDate());
        QCOMPARE(harness.reminderTimer()->isActive(), fullScreen);
        // After a noticed jump the timer is armed anew for the milliseconds left, rounded up so
        // that it does not fire before the planned date. With 3600 s left that is 3600000.
        if (fullScreen)
            QCOMPARE(harness.reminderTimer()->interval(),
                     noticed ? int(std::ceil((model.nextBreakDate() - now) * 1000)) : armedFor);
    }

    // A clock set back must not stretch a running break; one set forward may have been a sleep,
    // whose time the break did pass.
    void aRunningBreakFollowsTheTimeThatPassed_data()
    {
        QTest::addColumn<double>("moved");
        QTest::addColumn<double>("remaining");

        // The remaining time is 300 s less the 60 s ticked and one further second, giving 239. A
        // jump back adds nothing to it; a jump forward is subtracted as well, so 60 s leaves 179.
        QTest::newRow("set back an hour") << -3600.0 << 239.0;
        QTest::newRow("set back a minute") << -60.0 << 239.0;
        QTest::newRow("set forward a minute") << 60.0 << 179.0;
        QTest::newRow("set forward past its end") << 1800.0 << 0.0;
    }

    void aRunningBreakFollowsTheTimeThatPassed()
    {
        QFETCH(double, moved);
        QFETCH(double, remaining);
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        harness.tick(60);

        harness.clock.jump(moved);
        harness.fireClock();
        harness.fireTicker();

        QCOMPARE(model.timer().remainingTime(harness.clock.now()), remaining);
        // A break that the jump carried past its end must already be completed; the others still
        // need their remaining seconds, and their completion notification must have moved to the
        // new end.
        if (remaining > 0) {
            QCOMPARE(harness.notifications.pending.value(completionID).at, harness.clock.now() + remaining);
            harness.tick(remaining);
        }
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::completed);
        QCOMPARE(model.sessions().size(), 1);
        const BreakSession &session = model.sessions().constFirst();
        // The recorded times must span the full five minutes even when the clock went back an hour
        // in between. The small tolerance absorbs floating-point rounding.
        QVERIFY2(session.endedAt - session.startedAt >= 300 - 1e-9,
                 qPrintable(QString::number(session.endedAt - session.startedAt)));
    }
};

QTEST_GUILESS_MAIN(tst_AppModelClockChanges)
#include "tst_AppModelClockChanges.moc"
