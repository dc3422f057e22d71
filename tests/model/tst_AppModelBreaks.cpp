/*
 * Drives AppModel through the life of a break: start, pause, resume, early end, completion and
 * repeat. Each test builds its own ModelHarness, whose clock it moves by hand, then checks the
 * model's state together with what reached the recorded notifications, sounds, windows, widget
 * snapshot and history file. Work the model posts for later runs only when a test calls
 * runPostedTasks(), so many tests do that right after startBreak() to settle it before time moves
 * on. A break lasts 300 seconds, and the next one is planned 90 minutes after a reference moment
 * that depends on how the break went.
 */
#include "Localization.h"
#include "ModelHarness.h"

using Phase = BreakTimer::Phase;

namespace {
const QString reminderID = QStringLiteral("app.kemb.ostrel.break.reminder");
// Has to match the identifier the model schedules under. The checks that nothing is pending would
// pass with any wrong string, so only the positive lookups reveal a mismatch.
const QString completionID = QStringLiteral("app.kemb.ostrel.break.completion");

// Builds `count` completed five-minute breaks, newest first, the order in which the model keeps
// its sessions. For a count of 3 they start at 3000, 2000 and 1000 seconds.
QList<BreakSession> history(int count)
{
    QList<BreakSession> sessions;
    for (int i = 0; i < count; ++i)
        sessions.append({QUuid::createUuid(), Date(1000.0 * (count - i)), Date(1000.0 * (count - i) + 300),
                         QStringLiteral("breath"), 300, true});
    return sessions;
}
} // namespace

class tst_AppModelBreaks final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the stores are isolated before any harness is created.
    void initTestCase() { ModelHarness::isolateStores(); }

    void startingABreak()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.previewBreakReminder();
        QVERIFY(harness.overlay.shown);
        // A minute passes first so that the break's start differs from the model's start; times
        // counted from the wrong one would be 60 seconds off.
        harness.clock.advance(60);
        const Date startedAt = harness.clock.now();

        model.startBreak();
        QVERIFY(!harness.overlay.shown);
        QCOMPARE(model.timer().state().phase, Phase::running);
        QCOMPARE(model.section(), AppSection::rest);
        QCOMPARE(harness.sounds.played.last(), SoundPlayer::Sound::inhale);
        const auto completion = harness.notifications.pending.value(completionID);
        QCOMPARE(completion.at, startedAt + 300);
        QCOMPARE(completion.content.title, QStringLiteral("Five minutes are up"));
        QCOMPARE(completion.content.body, QStringLiteral("Breathing 4–6 is over. Ease back into work."));
        QCOMPARE(completion.content.sound, true);
        QCOMPARE(ModelHarness::snapshot()->breakPhase, WidgetSnapshot::BreakPhase::running);

        // The permission refresh that a new break asks for re-plans from the break's start.
        const int reads = harness.notifications.statusReads;
        // The refresh is posted rather than done inside startBreak(), so the read count rises only
        // once posted tasks run.
        ModelHarness::runPostedTasks();
        QCOMPARE(harness.notifications.statusReads, reads + 1);
        QCOMPARE(model.nextBreakDate(), startedAt + 90 * 60);
    }

    // A wakeup that happens for another reason, such as an animation frame, may do the work of
    // ticks that are already due. The steps of 0.125 and 0.875 seconds are exact in binary and add
    // up to exactly 1, so the remaining time can be compared with 299.0.
    void otherWakeupsTakeTheDueTicks()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        // The interval shows who is expected to do the clock's work: 1000 ms when the timer keeps
        // its own pace, 1250 ms when other wakeups are carrying it and it only stands by.
        QTimer *clock = harness.timer(AppModel::clockTimerName);

        // Before anything is due, a frame of an animation changes nothing.
        harness.clock.advance(0.125);
        model.shareWakeup();
        QCOMPARE(model.timer().state().remaining, 300.0);
        QCOMPARE(clock->interval(), 1000);

        // A second in, it takes the break's tick and the clock's; their timers wait longer.
        harness.clock.advance(0.875);
        model.shareWakeup();
        QCOMPARE(model.now(), harness.clock.now());
        QCOMPARE(model.timer().state().remaining, 299.0);
        QCOMPARE(clock->interval(), 1250);

        // Once the frames stop, the clock fires by itself and is back at its own pace.
        harness.fireClock(1.5);
        QCOMPARE(model.now(), harness.clock.now());
        QCOMPARE(clock->interval(), 1000);
    }

    void aRunningBreaksTicksCarryTheClocks()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        const Date before = model.now();
        // Four ticks make 0.8 seconds, short of the clock's one-second step, so the model's time
        // must not move yet. The fifth tick completes the second.
        for (int i = 0; i < 4; ++i)
            harness.tick(0.2);
        QCOMPARE(model.now(), before);
        harness.tick(0.2);
        QCOMPARE(model.now(), harness.clock.now());
        // The clock's own timer waits: it wakes the program only once the ticks stop.
        QCOMPARE(harness.timer(AppModel::clockTimerName)->interval(), 1250);
    }

    void startingWhileRunningOnlyShowsTheRestPage()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        model.setSection(AppSection::today);
        // Puts the reminder on screen so that the second startBreak() has something to dismiss.
        // The counts below are read after this, so anything the preview itself schedules or plays
        // is left out.
        model.previewBreakReminder();
        const qsizetype scheduled = harness.notifications.scheduled.size();
        const qsizetype played = harness.sounds.played.size();

        harness.clock.advance(30);
        model.startBreak();
        QCOMPARE(model.section(), AppSection::rest);
        QVERIFY(!harness.overlay.shown);
        // The deadline still counts from the first start. Restarting would have moved it 30
        // seconds later.
        QCOMPARE(model.timer().deadline(), ModelHarness::morning() + 300);
        QCOMPARE(harness.notifications.scheduled.size(), scheduled);
        QCOMPARE(harness.sounds.played.size(), played);
    }

    void pausingAndResuming()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // From the ready phase the toggle starts a break; the following calls pause it.
        model.toggleTimer();
        QCOMPARE(model.timer().state().phase, Phase::running);
        harness.tick(37.4);

        model.toggleTimer();
        QCOMPARE(model.timer().state().phase, Phase::paused);
        QVERIFY(!harness.notifications.pending.contains(completionID));
        auto snapshot = ModelHarness::snapshot();
        QCOMPARE(snapshot->breakPhase, WidgetSnapshot::BreakPhase::paused);
        QCOMPARE(snapshot->breakDeadline, std::nullopt);
        // 300 − 37.4 leaves 262.6 seconds, which the snapshot gives as the whole number 263. The
        // model keeps the fraction, as the notification time after resuming shows.
        QCOMPARE(snapshot->breakRemainingSeconds, 263);

        harness.clock.advance(100);
        // On a paused break startBreak() resumes instead of starting over. The 100 seconds spent
        // paused don't count, so the completion is due 262.6 seconds from now, not 300.
        model.startBreak();
        QCOMPARE(model.timer().state().phase, Phase::running);
        QCOMPARE(model.section(), AppSection::rest);
        QCOMPARE(harness.notifications.pending.value(completionID).at, harness.clock.now() + 262.6);
        QCOMPARE(ModelHarness::snapshot()->breakPhase, WidgetSnapshot::BreakPhase::running);
    }

    void endingEarly_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<qint64>("elapsed");
        QTest::newRow("under a second") << 0.5 << false << qint64(0);
        QTest::newRow("37.2 s") << 37.2 << true << qint64(37);
        // Elapsed time is cut to whole seconds, not rounded: 299.5 gives 299, so a break ended
        // early isn't recorded with the full 300. By the same rule 0.5 gives 0, and such a break
        // leaves no session.
        QTest::newRow("299.5 s") << 299.5 << true << qint64(299);
    }

    void endingEarly()
    {
        QFETCH(double, seconds);
        QFETCH(bool, recorded);
        QFETCH(qint64, elapsed);
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        harness.tick(seconds);
        // Entered so that ending the break has a full-screen window to close; the single
        // activation is checked below.
        model.enterFullScreenRest();

        model.endBreak();
        QCOMPARE(model.sessions().size(), recorded ? 1 : 0);
        if (recorded) {
            const BreakSession &session = model.sessions().first();
            QCOMPARE(session.elapsedSeconds, elapsed);
            QCOMPARE(session.completed, false);
            QCOMPARE(session.startedAt, ModelHarness::morning());
            QCOMPARE(session.endedAt, harness.clock.now());
            QCOMPARE(session.practiceID, QStringLiteral("breath"));
            // Reading the file back shows that the session was saved, not just kept in memory.
            QCOMPARE(BreakLog::load(harness.historyPath()), model.sessions());
        }
        QCOMPARE(model.timer().state().phase, Phase::ready);
        QCOMPARE(model.section(), AppSection::today);
        QVERIFY(!harness.rest.shown);
        QCOMPARE(harness.activations, 1);
        QVERIFY(!harness.notifications.pending.contains(completionID));
        // The 90 minutes run from the early end, not from the start of the break.
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + 90 * 60);
        QCOMPARE(ModelHarness::snapshot()->breakPhase, std::nullopt);
    }

    // A pause in the middle separates running time from time on the clock: 100 seconds run, 50
    // paused and 200 run. The session spans 350 seconds from start to end but must record 300
    // elapsed.
    void completingRecordsAFullBreak()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        settings.selectedPracticeID = QStringLiteral("eyes");
        ModelHarness harness(settings);
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        harness.tick(100);
        model.toggleTimer();
        harness.clock.advance(50);
        model.toggleTimer();
        // A running break has a deadline, so the optional can be dereferenced here. After the
        // pause it lies 350 seconds after the start.
        const Date deadline = *model.timer().deadline();

        harness.tick(deadline - harness.clock.now());
        QCOMPARE(model.timer().state().phase, Phase::completed);
        QCOMPARE(model.sessions().size(), 1);
        const BreakSession &session = model.sessions().first();
        QCOMPARE(session.completed, true);
        QCOMPARE(session.elapsedSeconds, 300);
        QCOMPARE(session.practiceID, QStringLiteral("eyes"));
        QCOMPARE(session.startedAt, ModelHarness::morning());
        QCOMPARE(session.endedAt, deadline);
        QCOMPARE(BreakLog::load(harness.historyPath()), model.sessions());
        QCOMPARE(model.section(), AppSection::rest);
        QCOMPARE(harness.sounds.played.last(), SoundPlayer::Sound::complete);
        QCOMPARE(model.nextBreakDate(), deadline + 90 * 60);
        // Delivered by the desktop at this very moment, so it stays.
        QVERIFY(harness.notifications.pending.contains(completionID));
        const auto snapshot = ModelHarness::snapshot();
        QCOMPARE(snapshot->breakPhase, WidgetSnapshot::BreakPhase::completed);
        QCOMPARE(snapshot->breakRemainingSeconds, 0);
        QCOMPARE(snapshot->completedCount, 1);
        QCOMPARE(snapshot->completedMinutes, 5);
    }

    void todaysSummaryFollowsTheHistoryAndTheDay()
    {
        ModelHarness harness(ModelHarness::englishDefaults());
        const Date morning = ModelHarness::morning();
        // Written before start(), because the model reads its history then. The break runs from
        // 8:00 to 8:05 on the same day.
        harness.writeHistory(
            {{QUuid::createUuid(), morning - 3600, morning - 3300, QStringLiteral("breath"), 300, true}});
        AppModel &model = harness.start();
        QCOMPARE(model.todaySummary().completedCount, 1);

        model.startBreak();
        harness.tick(AppModel::breakDuration);
        QCOMPARE(model.todaySummary().completedCount, 2);
        QCOMPARE(model.todaySummary().minutes, 10);

        // 15 hours after nine is the next day's midnight: its summary starts empty.
        harness.fireClock(15 * 3600 - AppModel::breakDuration);
        // The break already used breakDuration of the 15 hours, which is why it was subtracted
        // from the step. Both sessions remain in the history; only the day they are counted for
        // has passed.
        QCOMPARE(model.todaySummary().completedCount, 0);
        QCOMPARE(ModelHarness::snapshot()->completedCount, 0);
    }

    // The numbers select the call made on a completed break: 0 is endBreak(), 1 is
    // finishCompletedBreak() and 2 is toggleTimer().
    void afterCompletion_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("end") << 0;
        QTest::newRow("finish") << 1;
        QTest::newRow("again") << 2;
    }

    void afterCompletion()
    {
        QFETCH(int, operation);
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        harness.tick(300);
        QCOMPARE(model.timer().state().phase, Phase::completed);
        // Changes the selection after the break is over. Repeating must still use the practice of
        // the break just completed, so the "again" row expects breath and not shoulders.
        model.selectPractice(Practice::with(u"shoulders"));
        // These 20 seconds tell the two ways of closing apart: endBreak() plans 90 minutes from
        // now, while finishCompletedBreak() keeps the plan made at completion, 20 seconds earlier.
        harness.clock.advance(20);
        const Date plannedAtCompletion = model.nextBreakDate();

        if (operation == 0) {
            model.endBreak();
            QCOMPARE(model.nextBreakDate(), harness.clock.now() + 90 * 60);
        } else if (operation == 1) {
            model.finishCompletedBreak();
            QCOMPARE(model.nextBreakDate(), plannedAtCompletion);
        } else {
            model.toggleTimer();
            QCOMPARE(model.timer().state().phase, Phase::running);
            QCOMPARE(model.section(), AppSection::rest);
            QCOMPARE(model.currentPractice().id, QStringLiteral("breath"));
            QVERIFY(harness.notifications.pending.contains(completionID));
        }
        // The session was recorded at completion, so none of the three calls may add another.
        QCOMPARE(model.sessions().size(), 1);
        if (operation != 2) {
            QCOMPARE(model.timer().state().phase, Phase::ready);
            QCOMPARE(model.section(), AppSection::today);
            QCOMPARE(harness.activations, 1);
            QVERIFY(!harness.notifications.pending.contains(completionID));
        }
    }

    void pausingAtTheDeadlineCompletes()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        harness.tick(299.9);
        // Time reaches 300.1 seconds with no tick delivered, so the timer still believes it is
        // running when the toggle arrives. The toggle has to notice the passed deadline and
        // complete the break instead of pausing it.
        harness.clock.advance(0.2);

        model.toggleTimer();
        QCOMPARE(model.timer().state().phase, Phase::completed);
        QCOMPARE(model.sessions().size(), 1);
        QCOMPARE(model.sessions().first().completed, true);
        // Completion is noticed 0.1 seconds late, and the next break is planned from that moment
        // rather than from the deadline.
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + 90 * 60);
        QCOMPARE(model.section(), AppSection::rest);
        QCOMPARE(harness.sounds.played.last(), SoundPlayer::Sound::complete);
    }

    void historyKeepsTheNewest180_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::newRow("179") << 179;
        QTest::newRow("180") << 180;
        // Loading doesn't trim, so all 185 sessions are there at first. The limit applies when a
        // new break is added.
        QTest::newRow("185") << 185;
    }

    void historyKeepsTheNewest180()
    {
        QFETCH(int, loaded);
        ModelHarness harness;
        const QList<BreakSession> old = history(loaded);
        harness.writeHistory(old);
        AppModel &model = harness.start();
        QCOMPARE(model.sessions().size(), loaded);

        model.startBreak();
        harness.tick(300);
        // 179 loaded sessions become 180 and all stay. With 180 the oldest is dropped, and with
        // 185 the six oldest are, leaving the new session and the 179 newest old ones.
        const qsizetype kept = std::min(loaded + 1, 180);
        QCOMPARE(model.sessions().size(), kept);
        QCOMPARE(model.sessions().first().startedAt, ModelHarness::morning());
        QCOMPARE(model.sessions().mid(1), old.first(kept - 1));
        QCOMPARE(BreakLog::load(harness.historyPath()).size(), kept);
    }

    void fullScreenRest()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // Without a break under way the request is ignored, so nothing is presented.
        model.enterFullScreenRest();
        QCOMPARE(harness.rest.presentations, 0);

        model.startBreak();
        model.previewBreakReminder();
        model.enterFullScreenRest();
        QVERIFY(harness.rest.shown);
        QVERIFY(!harness.overlay.shown);

        // Leaving full screen only closes that window and activates the application; the break
        // keeps running.
        model.exitFullScreenRest();
        QVERIFY(!harness.rest.shown);
        QCOMPARE(harness.activations, 1);
        QCOMPARE(model.timer().state().phase, Phase::running);
    }

    void textsFollowThePhase()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // Reads the three texts anew at each call, so the same lambda serves every phase.
        const auto texts = [&] {
            return QStringList{model.timerStatusText(), model.timerActionText(), model.timerGuidance()};
        };
        QCOMPARE(texts(), (QStringList{"Ready", "Start", "Let these five minutes\nbe about one thing."}));
        model.startBreak();
        QCOMPARE(texts(),
                 (QStringList{"In progress", "Pause", "Soften your jaw and let your shoulders drop"}));
        harness.tick(10);
        model.toggleTimer();
        QCOMPARE(texts(), (QStringList{"Paused", "Resume", "Soften your jaw and let your shoulders drop"}));
        model.toggleTimer();
        // With the 10 seconds before the pause this makes 300. The clock stood still while paused,
        // so the break completes on this tick.
        harness.tick(290);
        QCOMPARE(texts(), (QStringList{"Completed", "Again", "Five minutes are up.\nEase back into work."}));
    }

    void failingHistorySaveShowsTheMessage()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // Done after start(), so that only the later save fails and not the loading.
        harness.breakDataFolder();
        const qsizetype reloads = harness.reloads.size();

        model.startBreak();
        harness.tick(300);
        // A failed save doesn't lose the break: it stays in the model's list for as long as the
        // program runs.
        QCOMPARE(model.sessions().size(), 1);
        // Repeats the save on the same path to obtain the error text, so the expected message
        // needn't spell out the system's wording.
        const SaveResult saved = BreakLog::save(model.sessions(), harness.historyPath());
        QVERIFY(!saved);
        // Despite its name, this message also carries history save errors.
        QCOMPARE(model.loginItemMessage(), QStringLiteral("Unable to save break history: ") + saved.error());
        QVERIFY(harness.reloads.size() > reloads);
    }
};

// The model needs an event loop for its timers but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(tst_AppModelBreaks)
#include "tst_AppModelBreaks.moc"
