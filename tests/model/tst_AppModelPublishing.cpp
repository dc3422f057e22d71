/*
 * Checks the snapshot that the app model publishes for the desktop widget, and when it asks for
 * the widget to be reloaded. The tests drive the model through the harness and then read the
 * stored snapshot back, so they cover the writing as well as the values. The store is isolated
 * once before the first test, and the tests share it from then on. The last test puts a folder in
 * the place of the store file and has to remove it again before a save can succeed.
 */
#include "ModelHarness.h"

#include <QSettings>

namespace {
/// The file behind the widget store; a folder in its place makes every store fail.
QString widgetStoreFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1StringView(WidgetData::suiteName))
        .fileName();
}
} // namespace

class tst_AppModelPublishing final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    void snapshotBetweenBreaks()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // Moves the clock off the start time, so that the update time and the next break below can
        // only match if the reset published anew.
        harness.clock.advance(42);
        model.resetReminderCountdown();

        const auto snapshot = ModelHarness::snapshot();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->updatedAt, harness.clock.now());
        QCOMPARE(snapshot->desktopWidgetEnabled, true);
        QCOMPARE(snapshot->remindersEnabled, true);
        QCOMPARE(snapshot->nextBreakDate, harness.clock.now() + 90 * 60);
        QCOMPARE(snapshot->intervalMinutes, 90);
        QCOMPARE(snapshot->reminderDeferredByQuietHours, false);
        QCOMPARE(snapshot->breakPhase, std::nullopt);
        QCOMPARE(snapshot->breakDeadline, std::nullopt);
        QCOMPARE(snapshot->breakRemainingSeconds, std::nullopt);
        QCOMPARE(snapshot->practiceID, QStringLiteral("breath"));
        QCOMPARE(snapshot->practiceTitle, QStringLiteral("Breathing 4–6"));
        QCOMPARE(snapshot->completedCount, 0);
        QCOMPARE(snapshot->completedMinutes, 0);
        QCOMPARE(snapshot->language, AppLanguage::english);
    }

    void snapshotDuringABreak()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        auto snapshot = ModelHarness::snapshot();
        QCOMPARE(snapshot->breakPhase, WidgetSnapshot::BreakPhase::running);
        // A running break is published with its end, 300 s after the start; a paused one has no
        // fixed end, so only the remaining seconds are left.
        QCOMPARE(snapshot->breakDeadline, ModelHarness::morning() + 300);
        QCOMPARE(snapshot->breakRemainingSeconds, 300);

        harness.tick(10.3);
        model.toggleTimer();
        snapshot = ModelHarness::snapshot();
        QCOMPARE(snapshot->breakPhase, WidgetSnapshot::BreakPhase::paused);
        QCOMPARE(snapshot->breakDeadline, std::nullopt);
        // 300 - 10.3 = 289.7 s are left, published as the whole number 290.
        QCOMPARE(snapshot->breakRemainingSeconds, 290);
    }

    void summaryCountsTodaysCompletedBreaks()
    {
        // Ten minutes before midnight, so that the clock firing 600 s later falls on 00:00 of the
        // next day.
        ModelHarness harness(ModelHarness::englishDefaults(),
                             ModelHarness::at(QDate(2024, 3, 12), QTime(23, 50)));
        const Date yesterday = ModelHarness::at(QDate(2024, 3, 11), QTime(15, 0));
        const Date today = ModelHarness::at(QDate(2024, 3, 12), QTime(15, 0));
        // Only the first entry counts: the second was not completed and the third is from
        // yesterday. Its 300 s make the 5 minutes expected below.
        harness.writeHistory({
            {QUuid::createUuid(), today, today + 300, QStringLiteral("eyes"), 300, true},
            {QUuid::createUuid(), today + 3600, today + 3700, QStringLiteral("eyes"), 100, false},
            {QUuid::createUuid(), yesterday, yesterday + 300, QStringLiteral("eyes"), 300, true},
        });
        harness.start();
        QCOMPARE(ModelHarness::snapshot()->completedCount, 1);
        QCOMPARE(ModelHarness::snapshot()->completedMinutes, 5);

        // The clock's first firing on the new day publishes the new day's summary.
        harness.fireClock(600);
        QCOMPARE(ModelHarness::snapshot()->completedCount, 0);
        QCOMPARE(ModelHarness::snapshot()->completedMinutes, 0);
    }

    void theWidgetIsReloadedOnlyAfterATrueSave()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        const qsizetype reloads = harness.reloads.size();
        const QString store = widgetStoreFile();
        // The start has already written the file, and a folder can't be made at its path until it
        // is gone.
        QVERIFY(QFile::remove(store));
        QVERIFY(QDir().mkpath(store));

        model.setDesktopWidgetEnabled(false);
        // The setting did change, but the store failed, so the widget would only have read old
        // data.
        QCOMPARE(harness.reloads.size(), reloads);

        QVERIFY(QDir(store).removeRecursively());
        // Switches back to the other value with the path free again: one successful store, one
        // reload.
        model.setDesktopWidgetEnabled(true);
        QCOMPARE(harness.reloads.size(), reloads + 1);
        QCOMPARE(harness.reloads.last(), QStringLiteral("OstrelDesktopWidget"));
    }
};

QTEST_GUILESS_MAIN(tst_AppModelPublishing)
#include "tst_AppModelPublishing.moc"
