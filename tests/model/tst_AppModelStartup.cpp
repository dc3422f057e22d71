/*
 * Checks what an AppModel publishes, reads and schedules from its construction to the first clock
 * ticks. A test calls build(), which stops before the posted start-up task, or start(), after
 * which the notification status has been asked for and the next break planned. From there
 * fireClock() moves the harness's time and gives the model a tick. Results are read from the
 * model's getters and from what the harness recorded: widget reloads, applied themes, pending and
 * removed notifications, and the stored snapshot.
 */
#include "ModelHarness.h"

#include <QSignalSpy>

class tst_AppModelStartup final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so it comes ahead of any harness. The snapshot
    // is read through a static function and does not belong to a single harness.
    void initTestCase() { ModelHarness::isolateStores(); }

    void constructionPublishesBeforeTheStartupTask()
    {
        ModelHarness harness;
        AppModel &model = harness.build();

        QCOMPARE(model.section(), AppSection::today);
        QCOMPARE(model.now(), ModelHarness::morning());
        // There is no plan yet, so the next break date is simply the construction time. The
        // start-up task moves it on when reminders are enabled.
        QCOMPARE(model.nextBreakDate(), ModelHarness::morning());
        QCOMPARE(model.reminderDeferredByQuietHours(), false);
        QCOMPARE(model.notificationStatus(), NotificationAuthorizationStatus::notDetermined);
        QVERIFY(!model.loginItemMessage());
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::ready);
        QCOMPARE(model.timer().duration(), 300.0);
        // Comparing the whole list also proves that the theme was applied exactly once.
        QCOMPARE(harness.appearance, QList<ThemePreference>{ThemePreference::system});
        // Nothing is read or scheduled until the start-up task runs.
        QCOMPARE(harness.notifications.statusReads, 0);
        QVERIFY(harness.notifications.scheduled.isEmpty());
        QVERIFY(!harness.reminderTimer()->isActive());

        // Construction already reloads the widget once. The plan made at start-up adds the second
        // reload that startupTaskReadsStatusAndPlans counts.
        QCOMPARE(harness.reloads, QStringList{QStringLiteral("OstrelDesktopWidget")});
        const auto snapshot = ModelHarness::snapshot();
        // Checked before the snapshot is dereferenced below.
        QVERIFY(snapshot);
        QCOMPARE(snapshot->nextBreakDate, ModelHarness::morning());
        QCOMPARE(snapshot->reminderDeferredByQuietHours, false);
        QCOMPARE(snapshot->updatedAt, ModelHarness::morning());

        QTimer *clock = harness.timer(AppModel::clockTimerName);
        QVERIFY(clock && clock->isActive());
        QCOMPARE(clock->interval(), 1000);
    }

    void startupTaskReadsStatusAndPlans_data()
    {
        // The three rows expect the same plan: the status is read and kept, but it neither blocks
        // the reminder nor triggers a permission request.
        QTest::addColumn<NotificationAuthorizationStatus>("status");
        QTest::newRow("authorized") << NotificationAuthorizationStatus::authorized;
        QTest::newRow("denied") << NotificationAuthorizationStatus::denied;
        QTest::newRow("not determined") << NotificationAuthorizationStatus::notDetermined;
    }

    void startupTaskReadsStatusAndPlans()
    {
        QFETCH(NotificationAuthorizationStatus, status);
        ModelHarness harness;
        harness.notifications.status = status;
        AppModel &model = harness.start();

        QCOMPARE(model.notificationStatus(), status);
        QCOMPARE(harness.notifications.permissionRequests, 0);
        // Dates count in seconds, so the default 90 minutes are 90 * 60 = 5400.
        const Date next = ModelHarness::morning() + 90 * 60;
        QCOMPARE(model.nextBreakDate(), next);
        QCOMPARE(model.reminderDeferredByQuietHours(), false);

        const auto reminder =
            harness.notifications.pending.value(QStringLiteral("app.kemb.ostrel.break.reminder"));
        QCOMPARE(reminder.at, next);
        QCOMPARE(reminder.content.title, QStringLiteral("Time for a five-minute break"));
        QCOMPARE(reminder.content.body, QStringLiteral("Just one thing right now: Breathing 4–6."));
        QCOMPARE(reminder.content.sound, true);
        QVERIFY(harness.reminderTimer()->isActive());
        // A QTimer interval is in milliseconds: 5400 s become 5,400,000, which fits an int.
        QCOMPARE(harness.reminderTimer()->interval(), 90 * 60 * 1000);

        QCOMPARE(ModelHarness::snapshot()->nextBreakDate, next);
        QCOMPARE(harness.reloads.size(), 2);
    }

    // With reminders off the start-up task still runs, but it asks for the reminder to be removed
    // by its identifier, although this harness never scheduled one. No plan is made, so the date
    // from construction stands.
    void startupWithRemindersOffKeepsTheConstructionTime()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        settings.remindersEnabled = false;
        ModelHarness harness(settings);
        AppModel &model = harness.start();

        QCOMPARE(model.nextBreakDate(), ModelHarness::morning());
        QVERIFY(harness.notifications.pending.isEmpty());
        QVERIFY(harness.notifications.removed.contains(QStringLiteral("app.kemb.ostrel.break.reminder")));
        QVERIFY(!harness.reminderTimer()->isActive());
        const auto snapshot = ModelHarness::snapshot();
        QCOMPARE(snapshot->nextBreakDate, ModelHarness::morning());
        QCOMPARE(snapshot->remindersEnabled, false);
    }

    void loadedStateIsUsedAsStored()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        settings.themePreference = ThemePreference::dark;
        settings.reminderEffect = ReminderEffect::fireflies;
        ModelHarness harness(settings);
        QList<BreakSession> history;
        // Each session lasts 300 seconds and they start 1000 seconds apart, so no two overlap.
        for (int i = 0; i < 200; ++i)
            history.append({QUuid::createUuid(), Date(1000.0 * i), Date(1000.0 * i + 300),
                            QStringLiteral("eyes"), 300, true});
        // The file has to be written before build(), because the model loads its history while it
        // is constructed.
        harness.writeHistory(history);
        AppModel &model = harness.build();

        QCOMPARE(model.settings(), settings);
        // The history is not trimmed until the next recording.
        QCOMPARE(model.sessions().size(), 200);
        // A single entry: the stored theme is applied directly, without the system theme being
        // applied first.
        QCOMPARE(harness.appearance, QList<ThemePreference>{ThemePreference::dark});
        QCOMPARE(model.reminderEffectState().effect(), ReminderEffect::fireflies);
    }

    void clockSetsNowEverySecond()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // The spy is attached after start(), so signals sent during start-up are not counted.
        QSignalSpy changes(&model, &AppModel::changed);

        harness.fireClock();
        QCOMPARE(model.now(), ModelHarness::morning() + 1);
        QCOMPARE(changes.size(), 1);
        // The break is due 5400 seconds after the morning and one second has passed, which leaves
        // 5399.
        QCOMPARE(model.reminderRemainingSeconds(), 90 * 60 - 1);

        // The countdown reads the clock value, not the time passed since.
        harness.clock.advance(0.5);
        QCOMPARE(model.reminderRemainingSeconds(), 90 * 60 - 1);
    }

    void remainingSecondsRoundUpAndNeverGoNegative()
    {
        ModelHarness harness;
        AppModel &model = harness.start();

        // 5400 - 0.25 = 5399.75, rounded up to 5400.
        harness.fireClock(0.25);
        QCOMPARE(model.reminderRemainingSeconds(), 90 * 60);
        // The clock is now 0.25 seconds past the due time. Rounding -0.25 up already gives 0, so
        // this step alone would not prove a lower limit; the next one, at -30.25, does.
        harness.fireClock(90 * 60);
        QCOMPARE(model.reminderRemainingSeconds(), 0);
        harness.fireClock(30);
        QCOMPARE(model.reminderRemainingSeconds(), 0);
    }

    void dayChangePublishesOnceAtMidnight()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        // Without reminders no replanning can add reloads, so the counts below show the day change
        // alone.
        settings.remindersEnabled = false;
        ModelHarness harness(settings, ModelHarness::at(QDate(2024, 3, 12), QTime(23, 59, 58)));
        harness.start();
        const qsizetype published = harness.reloads.size();

        // 23:59:58 becomes 23:59:59, still the 12th. The next tick lands exactly on midnight and
        // publishes.
        harness.fireClock();
        QCOMPARE(harness.reloads.size(), published);
        harness.fireClock();
        QCOMPARE(harness.reloads.size(), published + 1);
        QCOMPARE(ModelHarness::snapshot()->updatedAt, ModelHarness::at(QDate(2024, 3, 13), QTime(0, 0)));
        // 00:00:01 and then 01:00:01 are on the day already published, so neither tick reloads
        // again.
        harness.fireClock();
        harness.fireClock(3600);
        QCOMPARE(harness.reloads.size(), published + 1);
    }

    void aDayChangeByClockOrZonePublishes_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("zoneOffset");
        QTest::addColumn<bool>("publishes");
        // On the 12th in UTC+1; the days are then told in the zone given.
        QTest::newRow("same day") << QTime(12, 0) << 3600.0 << 3600 << false;
        // Any other day counts, not just a later one: noon on the 12th less 86400 seconds is noon
        // on the 11th.
        QTest::newRow("clock set back a day") << QTime(12, 0) << -86400.0 << 3600 << true;
        // 23:30 plus two hours is 01:30 on the 13th in UTC+1, but 23:30 on the 12th in UTC-1, so
        // the day has not changed.
        QTest::newRow("past midnight of the old zone, not the new")
            << QTime(23, 30) << 7200.0 << -3600 << false;
        // 12:00 plus two hours is 14:00 in UTC+1, or 13:00 UTC, which is 01:00 on the 13th in
        // UTC+12.
        QTest::newRow("past midnight of the new zone") << QTime(12, 0) << 7200.0 << 12 * 3600 << true;
    }

    void aDayChangeByClockOrZonePublishes()
    {
        QFETCH(QTime, start);
        QFETCH(double, step);
        QFETCH(int, zoneOffset);
        QFETCH(bool, publishes);
        AppSettings settings = ModelHarness::englishDefaults();
        settings.remindersEnabled = false;
        ModelHarness harness(settings, ModelHarness::at(QDate(2024, 3, 12), start));
        harness.start();
        // A tick that moves no time, so that anything a first tick publishes is in the baseline
        // taken next.
        harness.fireClock(0);
        const qsizetype published = harness.reloads.size();

        // The zone changes before the tick, so the tick is the first to tell the day in the new
        // zone.
        harness.zone.set(QTimeZone(zoneOffset));
        harness.fireClock(step);
        QCOMPARE(harness.reloads.size(), published + (publishes ? 1 : 0));
    }

    // Covers two gaps in which the model can be destroyed: before the posted start-up task runs,
    // and between the status request and its answer.
    void tasksDoNothingOnceTheModelIsGone()
    {
        ModelHarness harness;
        harness.build();
        harness.model.reset();
        ModelHarness::runPostedTasks();
        QCOMPARE(harness.notifications.statusReads, 0);

        // With answers held, start() asks for the status but the model is destroyed before the
        // reply arrives.
        harness.notifications.holdAnswers = true;
        harness.start();
        QCOMPARE(harness.notifications.statusReads, 1);
        harness.model.reset();
        // Delivers the late answers. They must neither touch the destroyed model nor schedule
        // anything. The const view keeps the loop from detaching the list.
        for (const auto &answer : std::as_const(harness.notifications.heldAnswers))
            answer();
        QVERIFY(harness.notifications.scheduled.isEmpty());
    }

    void sectionIsSetByThePages()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        QSignalSpy changes(&model, &AppModel::changed);

        model.setSection(AppSection::practice);
        QCOMPARE(model.section(), AppSection::practice);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(titleKey(AppSection::practice), QStringLiteral("section.practice"));
        QCOMPARE(fromRawValue<AppSection>(u"schedule"), AppSection::schedule);
        // Raw values match by exact case: "Today" is no section, and the result is empty rather
        // than a default.
        QCOMPARE(fromRawValue<AppSection>(u"Today"), std::nullopt);
    }

    void timerChangesAreTheModelsChanges()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        QSignalSpy changes(&model, &AppModel::changed);

        // Only a lower limit is checked, so the test does not depend on how many signals one timer
        // tick causes.
        harness.tick(0.2);
        QVERIFY(changes.size() >= 1);
    }
};

// No widgets are used here, so a core application without a window system is enough.
QTEST_GUILESS_MAIN(tst_AppModelStartup)
#include "tst_AppModelStartup.moc"
