/*
 * Checks when the app model reminds of the next break and what it does when that moment comes. A
 * reminder has two outlets, a timer inside the app that brings up the overlay and a scheduled
 * notification, and both have to follow the model's next break date. The tests move the harness
 * clock, fire the timer or open the notification by hand, and then compare that date with the
 * timer's interval and the pending notification. Unless a test says otherwise the interval is 90
 * minutes and the day starts at 09:00, so the first reminder is due at 10:30.
 */
#include "ModelHarness.h"

namespace {
// Has to equal the identifier the model schedules under: looking up an unknown one in the pending
// notifications gives an empty entry, not an error.
const QString reminderID = QStringLiteral("app.kemb.ostrel.break.reminder");

// Counts how often the reminder was scheduled. The pending notifications can't tell this, as they
// hold one entry for each identifier, however often it is planned.
qsizetype plannings(const ModelHarness &harness)
{
    return harness.notifications.scheduled.count(reminderID);
}
} // namespace

class tst_AppModelReminders final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    void theTimerShowsTheOverlayAndPlansTheNext()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        QCOMPARE(harness.reminderTimer()->interval(), 90 * 60 * 1000);

        harness.fireReminderTimer();
        const Date due = harness.clock.now();
        QVERIFY(harness.overlay.shown);
        QCOMPARE(harness.overlay.practiceID, QStringLiteral("breath"));
        QCOMPARE(harness.overlay.language, AppLanguage::english);
        QCOMPARE(harness.sounds.played, QList<SoundPlayer::Sound>{SoundPlayer::Sound::reminder});
        // The next date counts from the moment the reminder was handled. Notification and timer
        // have to be set to the same moment, or the two outlets would drift apart.
        QCOMPARE(model.nextBreakDate(), due + 90 * 60);
        QCOMPARE(harness.notifications.pending.value(reminderID).at, due + 90 * 60);
        QVERIFY(harness.reminderTimer()->isActive());
        QCOMPARE(harness.reminderTimer()->interval(), 90 * 60 * 1000);
    }

    void twoDueEventsWithinTwoSecondsCountOnce_data()
    {
        QTest::addColumn<double>("later");
        QTest::addColumn<bool>("handled");
        // The limit itself is outside the window: 1.9 s is ignored, 2.0 s counts as a new event. A
        // clock set back gives a negative distance, which is below two seconds as well and so is
        // ignored.
        QTest::newRow("1.9 s later") << 1.9 << false;
        QTest::newRow("2 s later") << 2.0 << true;
        QTest::newRow("clock set back") << -5.0 << false;
    }

    void twoDueEventsWithinTwoSecondsCountOnce()
    {
        QFETCH(double, later);
        QFETCH(bool, handled);
        ModelHarness harness;
        AppModel &model = harness.start();
        harness.fireReminderTimer();
        // Read after the timer has fired, so its own planning is part of the baseline and only the
        // opened notification can add to it.
        const qsizetype planned = plannings(harness);
        const Date next = model.nextBreakDate();

        harness.clock.advance(later);
        harness.openReminderNotification();
        QCOMPARE(plannings(harness), planned + (handled ? 1 : 0));
        QCOMPARE(harness.overlay.presentations, handled ? 2 : 1);
        // An ignored event must leave the date alone; moving it would push the reminder back by
        // the time between the two events.
        QCOMPARE(model.nextBreakDate(), handled ? harness.clock.now() + 90 * 60 : next);
    }

    void anIgnoredCallLeavesTheReminderArmed()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        // One minute is shorter than the 90 s the clock is set back, so the next firing still
        // falls before the last reminder.
        settings.reminderIntervalMinutes = 1;
        ModelHarness harness(settings);
        AppModel &model = harness.start();
        harness.fireReminderTimer();
        const Date next = model.nextBreakDate();

        // Set back 90 s, the clock is still before the last reminder when the timer fires a
        // minute later, so the guard ignores the call: the reminder still ahead stays armed.
        harness.clock.jump(-90);
        harness.clock.advance(60);
        // Called without a harness object, so it can't move the harness clock, which has just been
        // put where the test needs it.
        ModelHarness::fire(harness.reminderTimer());
        QCOMPARE(harness.overlay.presentations, 1);
        QCOMPARE(model.nextBreakDate(), next);
        QVERIFY(harness.reminderTimer()->isActive());
        // With the last reminder at T, the clock stands at T - 90 + 60 = T - 30 and the next one
        // is due at T + 60, so the timer must be armed for 90 s, or 90000 ms.
        QCOMPARE(harness.reminderTimer()->interval(), int((next - harness.clock.now()) * 1000));

        harness.fireReminderTimer();
        QCOMPARE(harness.overlay.presentations, 2);
        // This time the reminder is handled at its planned date, so the following one is a minute
        // after it.
        QCOMPARE(model.nextBreakDate(), next + 60);
    }

    void dueDuringABreakOnlyPlans()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        // Drops the cue of the break's start; only a reminder sound is of interest here.
        harness.sounds.played.clear();

        harness.fireReminderTimer();
        const Date due = harness.clock.now();
        QCOMPARE(model.nextBreakDate(), due + 90 * 60);
        // During a break neither overlay nor sound may interrupt, yet the date moves on by a full
        // interval, so that reminders continue after the break.
        QCOMPARE(harness.overlay.presentations, 0);
        QVERIFY(!harness.sounds.played.contains(SoundPlayer::Sound::reminder));
    }

    void quietHoursPushTheReminderOut_data()
    {
        QTest::addColumn<bool>("quietHours");
        QTest::addColumn<bool>("snooze");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("expected");
        QTest::addColumn<bool>("deferred");
        // 11:30 plus 90 minutes is 13:00, inside the default quiet hours, and is pushed to 14:00.
        // The next row shows the same start without quiet hours, where 13:00 stands.
        QTest::newRow("planned into quiet hours") << true << false << QTime(11, 30) << QTime(14, 0) << true;
        QTest::newRow("quiet hours off") << false << false << QTime(11, 30) << QTime(13, 0) << false;
        QTest::newRow("planned outside") << true << false << QTime(9, 0) << QTime(10, 30) << false;
        // A snooze is ten minutes: 12:25 gives 12:35, which is pushed to 14:05 and not to 14:00 as
        // in the first row.
        QTest::newRow("snoozed into quiet hours") << true << true << QTime(12, 25) << QTime(14, 5) << true;
        QTest::newRow("snoozed") << true << true << QTime(9, 0) << QTime(9, 10) << false;
    }

    void quietHoursPushTheReminderOut()
    {
        QFETCH(bool, quietHours);
        QFETCH(bool, snooze);
        QFETCH(QTime, from);
        QFETCH(QTime, expected);
        QFETCH(bool, deferred);
        AppSettings settings = ModelHarness::englishDefaults();
        settings.quietHoursEnabled = quietHours;
        const QDate day(2024, 3, 12);
        ModelHarness harness(settings, ModelHarness::at(day, from));
        AppModel &model = harness.start();
        if (snooze)
            model.snoozeBreakReminder();

        const Date next = ModelHarness::at(day, expected);
        QCOMPARE(model.nextBreakDate(), next);
        QCOMPARE(model.reminderDeferredByQuietHours(), deferred);
        QCOMPARE(harness.notifications.pending.value(reminderID).at, next);
        // The timer must wait for the pushed date, not the plain interval: from 11:30 to 14:00 it
        // is 9000000 ms.
        QCOMPARE(harness.reminderTimer()->interval(), int((next - harness.clock.now()) * 1000));
        QCOMPARE(ModelHarness::snapshot()->reminderDeferredByQuietHours, deferred);
    }

    void overlayActions()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        harness.fireReminderTimer();
        // The overlay acts on the model only through these callbacks. A new effect has to reach
        // the settings, the separate effect state and the settings file.
        harness.overlay.callbacks.onEffectChange(ReminderEffect::pixelPets);
        QCOMPARE(model.settings().reminderEffect, ReminderEffect::pixelPets);
        QCOMPARE(model.reminderEffectState().effect(), ReminderEffect::pixelPets);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).reminderEffect, ReminderEffect::pixelPets);

        // With 30 s in between, the dates below can only match if the ten minutes count from the
        // snooze and not from the reminder.
        harness.clock.advance(30);
        harness.overlay.callbacks.onSnooze();
        QVERIFY(!harness.overlay.shown);
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + 600);
        QCOMPARE(harness.notifications.pending.value(reminderID).at, harness.clock.now() + 600);
        QCOMPARE(harness.reminderTimer()->interval(), 600 * 1000);

        harness.fireReminderTimer();
        QVERIFY(harness.overlay.shown);
        harness.overlay.callbacks.onStart();
        QVERIFY(!harness.overlay.shown);
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::running);
        QCOMPARE(model.section(), AppSection::rest);

        // The callbacks hold the model weakly.
        const ReminderOverlayCallbacks callbacks = harness.overlay.callbacks;
        harness.model.reset();
        // The copied callbacks outlive the model. There is nothing to compare afterwards: the test
        // passes if the three calls return.
        callbacks.onStart();
        callbacks.onSnooze();
        callbacks.onEffectChange(ReminderEffect::fireflies);
    }

    void snoozeWithRemindersOffOnlyCloses()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        settings.remindersEnabled = false;
        ModelHarness harness(settings);
        AppModel &model = harness.start();
        // The preview brings up the overlay with reminders off, which gives the test callbacks to
        // call.
        model.previewBreakReminder();

        harness.clock.advance(30);
        harness.overlay.callbacks.onSnooze();
        QVERIFY(!harness.overlay.shown);
        // The date stays at the start time: with reminders off a snooze must neither plan nor
        // schedule.
        QCOMPARE(model.nextBreakDate(), ModelHarness::morning());
        QVERIFY(harness.notifications.pending.isEmpty());
    }

    void previewShowsTheOverlayWhateverTheState_data()
    {
        QTest::addColumn<bool>("reminders");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("duringBreak");
        QTest::newRow("reminders off") << false << true << false;
        QTest::newRow("during a break") << true << true << true;
        QTest::newRow("sound off") << true << false << false;
    }

    void previewShowsTheOverlayWhateverTheState()
    {
        QFETCH(bool, reminders);
        QFETCH(bool, sound);
        QFETCH(bool, duringBreak);
        AppSettings settings = ModelHarness::englishDefaults();
        settings.remindersEnabled = reminders;
        settings.soundEnabled = sound;
        ModelHarness harness(settings);
        AppModel &model = harness.start();
        if (duringBreak)
            model.startBreak();
        // Drops what the start of a break may have played, so that the reminder sound can only
        // come from the preview.
        harness.sounds.played.clear();

        model.previewBreakReminder();
        QVERIFY(harness.overlay.shown);
        // The sound follows the sound setting alone; neither a running break nor switched-off
        // reminders silence a preview.
        QCOMPARE(harness.sounds.played.contains(SoundPlayer::Sound::reminder), sound);
    }

    void resetCountdown_data()
    {
        QTest::addColumn<bool>("reminders");
        QTest::addColumn<bool>("duringBreak");
        QTest::addColumn<bool>("replanned");
        QTest::newRow("ready") << true << false << true;
        QTest::newRow("during a break") << true << true << false;
        QTest::newRow("reminders off") << false << false << false;
    }

    void resetCountdown()
    {
        QFETCH(bool, reminders);
        QFETCH(bool, duringBreak);
        QFETCH(bool, replanned);
        AppSettings settings = ModelHarness::englishDefaults();
        settings.remindersEnabled = reminders;
        ModelHarness harness(settings);
        AppModel &model = harness.start();
        if (duringBreak) {
            model.startBreak();
            ModelHarness::runPostedTasks();
        }
        const Date next = model.nextBreakDate();
        harness.clock.advance(100.5);

        model.resetReminderCountdown();
        // Moving the clock does not by itself update the model's own time. A reset that is carried
        // out takes the new reading; one that is ignored leaves the time of the start, which shows
        // that it returned early.
        QCOMPARE(model.now(), replanned ? harness.clock.now() : ModelHarness::morning());
        QCOMPARE(model.nextBreakDate(), replanned ? harness.clock.now() + 90 * 60 : next);
    }

    void withoutTheFullScreenReminderOnlyTheNotificationRemains()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        settings.fullScreenReminderEnabled = false;
        ModelHarness harness(settings);
        AppModel &model = harness.start();
        // The timer serves only the overlay, so without it there is nothing to wait for; the
        // notification is still planned.
        QVERIFY(!harness.reminderTimer()->isActive());
        QCOMPARE(harness.notifications.pending.value(reminderID).at, ModelHarness::morning() + 90 * 60);

        // Opening the delivered notification plans the following reminder, without an overlay.
        harness.clock.set(model.nextBreakDate() + 40);
        harness.openReminderNotification();
        // The notification was opened 40 s after it was due, and the interval counts from the
        // opening.
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + 90 * 60);
        QCOMPARE(harness.overlay.presentations, 0);
    }
};

QTEST_GUILESS_MAIN(tst_AppModelReminders)
#include "tst_AppModelReminders.moc"
