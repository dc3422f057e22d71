/*
 * Checks the schedule page against a model whose clock and settings the harness controls. A test
 * prepares settings, time and history, calls start() on the harness, builds a Page on its model,
 * and then compares labels, markers and clicks with the expected state. Later changes go to the
 * model alone, and the page has to follow them by itself. The expected times all follow from the
 * start time and the reminder interval, so changing a default in the harness shifts many of them.
 */
#include "Localization.h"
#include "PageHeader.h"
#include "PageTestSupport.h"
#include "PrimaryButton.h"
#include "QuietNoticeBanner.h"
#include "RestEventMarker.h"
#include "ScheduleLegend.h"
#include "SchedulePage.h"
#include "ScheduleTimeline.h"
#include "StatusPill.h"
#include "ThemedLabel.h"

#include <QTest>

using PageTestSupport::part;
using PageTestSupport::settingsWith;

namespace {
// Shows a SchedulePage and finds its parts by object name. The page keeps following the harness's
// model, so the harness must be declared before the Page and outlive it.
struct Page
{
    explicit Page(ModelHarness &harness)
        : page(*harness.model)
    {
        // Sized before it is shown, so tests that measure or click start from one known layout.
        page.resize(860, 700);
        page.show();
    }
    QString label(const char *name) const { return part<ThemedLabel>(page, name)->text(); }
    // Asks about visibility relative to the page, so a hidden part is told apart from a page that
    // is not on screen.
    bool shows(const char *name) const { return part<QWidget>(page, name)->isVisibleTo(&page); }
    PrimaryButton *startButton() const { return part<PrimaryButton>(page, "startButton"); }
    // Found by type alone. A second StatusPill in the page could change which one is returned
    // here.
    QString pill() const { return page.findChild<StatusPill *>()->text(); }

    SchedulePage page;
};

// Start and end are minutes after midnight, so 720 is 12:00. An end below the start, as in 1080 to
// 540, runs past midnight from 18:00 to 09:00. Each call makes a new id, so two periods with equal
// times still differ.
QuietHoursPeriod period(qint64 start, qint64 end)
{
    return {QUuid::createUuid(), start, end};
}
} // namespace

// Makes the enum known to Qt's meta-type system, through which table columns store and fetch their
// values.
Q_DECLARE_METATYPE(AppLanguage)

class tst_SchedulePage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    void nextCard_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("detail");

        // With reminders off there is no next time, so the card shows dashes and an explanation
        // instead of the quiet hours.
        QTest::newRow("reminders off")
            << settingsWith([](AppSettings &s) { s.remindersEnabled = false; }) << "--:--" << false
            << "Reminders are off. You can start manually anytime.";
        QTest::newRow("quiet hours off") << settingsWith([](AppSettings &s) { s.quietHoursEnabled = false; })
                                         << "10:30" << false << "Quiet hours are off.";
        QTest::newRow("quiet hours on") << ModelHarness::englishDefaults() << "10:30" << false
                                        << "No reminders during quiet hours: 12:30\u201414:00.";
        // 240 minutes after 09:00 is 13:00, which lies within 12:30 to 14:00. The reminder moves
        // to the end of that period, and this is the only row where the notice shows.
        QTest::newRow("deferred by quiet hours")
            << settingsWith([](AppSettings &s) { s.reminderIntervalMinutes = 240; }) << "14:00" << true
            << "No reminders during quiet hours: 12:30\u201414:00.";
        // 10:30 lies outside both periods, so nothing is delayed, but the detail must list both in
        // the given order.
        QTest::newRow("own periods")
            << settingsWith([](AppSettings &s) {
                   s.quietHoursPeriods = QList<QuietHoursPeriod>{period(720, 780), period(1080, 540)};
               })
            << "10:30" << false
            << "No reminders during quiet hours: 12:00\u201413:00 \u00B7 18:00\u201409:00.";
        QTest::newRow("empty list of periods")
            << settingsWith([](AppSettings &s) { s.quietHoursPeriods = QList<QuietHoursPeriod>{}; })
            << "10:30" << false << "No reminders during quiet hours: .";
        // 09:00 plus 45 minutes gives 09:45.
        QTest::newRow("custom interval")
            << settingsWith([](AppSettings &s) { s.reminderIntervalMinutes = 45; }) << "09:45" << false
            << "No reminders during quiet hours: 12:30\u201414:00.";
    }
    void nextCard()
    {
        QFETCH(AppSettings, settings);
        ModelHarness harness(settings);
        // Comes before the Page is built, so the page already finds a running model with a planned
        // reminder.
        harness.start();
        Page page(harness);
        QTEST(page.label("nextTime"), "time");
        QTEST(page.shows("quietNotice"), "notice");
        QTEST(page.label("nextDetail"), "detail");
        // The text is checked in all rows, also where the banner is hidden.
        QCOMPARE(part<QuietNoticeBanner>(page.page, "quietNotice")->text(),
                 QStringLiteral("Delayed by quiet hours. The actual reminder time is shown above."));
        QCOMPARE(page.startButton()->text(), QStringLiteral("Take five minutes now"));
        QVERIFY(page.startButton()->isEnabled());
    }

    void timeFadesWithRemindersOff()
    {
        ModelHarness harness(settingsWith([](AppSettings &s) { s.remindersEnabled = false; }));
        AppModel &model = harness.start();
        Page page(harness);
        auto *time = part<ThemedLabel>(page.page, "nextTime");
        // The colour is tested by counting matching pixels in the rendered label. The pair of
        // checks matters: some faded pixels must exist and none may have the full ink colour.
        QVERIFY(PageTestSupport::pixelsOf(*time, Theme::secondary.resolve(0.65)) > 0);
        QCOMPARE(PageTestSupport::pixelsOf(*time, Theme::ink.resolve()), 0);

        // Changed on the model while the page is open, so both the text and the colour must update
        // without a new page.
        model.setRemindersEnabled(true);
        QCOMPARE(time->text(), QStringLiteral("10:30"));
        QVERIFY(PageTestSupport::pixelsOf(*time, Theme::ink.resolve()) > 0);
    }

    void everyStartCallsStartBreak_data()
    {
        QTest::addColumn<int>("marker");
        // -1 stands for the start button, and 0 to 3 are positions among the timeline's markers.
        QTest::newRow("start button") << -1;
        for (int i = 0; i < 4; ++i)
            QTest::newRow(ScheduleTimeline::restEvents.at(std::size_t(i)).time) << i;
    }
    void everyStartCallsStartBreak()
    {
        QFETCH(int, marker);
        // Late in the evening, long after the markers' times: they still start a break.
        ModelHarness harness(ModelHarness::englishDefaults(),
                             ModelHarness::at(QDate(2024, 3, 12), QTime(21, 0)));
        AppModel &model = harness.start();
        Page page(harness);
        const auto click = [&] {
            // Markers are picked by their order among the page's children, which has to match the
            // order of restEvents for the row names to be right. The cast gives both branches of
            // the conditional one common type.
            QWidget *target = marker < 0 ? static_cast<QWidget *>(page.startButton())
                                         : page.page.findChildren<RestEventMarker *>().at(marker);
            // Clicks 4 pixels from the left edge and not in the middle, so the target has to react
            // close to its border too.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        };
        click();
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::running);
        QCOMPARE(model.section(), AppSection::rest);
        // A break lasts 300 seconds, so the deadline is 21:05.
        QCOMPARE(model.timer().deadline(), harness.clock.now() + 300);

        // During a break the same click only returns to it.
        model.setSection(AppSection::schedule);
        // Lets time pass so that a restart would show: it would move the deadline to 21:05:30,
        // while returning to the break leaves it at 21:05.
        harness.tick(30);
        click();
        QCOMPARE(model.section(), AppSection::rest);
        QCOMPARE(model.timer().deadline(), ModelHarness::at(QDate(2024, 3, 12), QTime(21, 5)));
    }

    void completedCardCountsTodaysFullBreaks()
    {
        ModelHarness harness;
        const Date today = ModelHarness::morning();
        // Of the three breaks only the first counts. The second was ended early and the third is a
        // day old, so counting either by mistake would give 2 and not 1.
        harness.writeHistory({ModelHarness::pastBreak(today - 600, true),
                              ModelHarness::pastBreak(today - 1200, false),
                              ModelHarness::pastBreak(today - 86400, true)});
        harness.start();
        Page page(harness);
        QCOMPARE(page.label("completedCount"), QStringLiteral("1"));
        // One full break of 300 seconds makes 5 minutes.
        QCOMPARE(page.label("completedMinutes"), QStringLiteral("5"));
    }

    void nowLineFollowsTheModelsClock()
    {
        ModelHarness harness(ModelHarness::englishDefaults(),
                             ModelHarness::at(QDate(2024, 3, 12), QTime(13, 30)));
        harness.start();
        Page page(harness);
        // The day runs from 09:00 to 18:00, so 13:30 is 4.5 of 9 hours, exactly 0.5. Comparing
        // with an optional also fails if the line has no position at all.
        QCOMPARE(page.page.findChild<ScheduleTimeline *>()->nowProgress(), std::optional(0.5));
    }

    void languageSwitch_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Japanese") << AppLanguage::japanese << "ひと休みの余白をつくる。"
                                  << "静かな時間はリマインドしません：12:30—14:00。"
                                  << "10:30 の休憩を始める";
        QTest::newRow("Simplified Chinese") << AppLanguage::simplifiedChinese << "为停顿留出空间。"
                                            << "安静时段不提醒：12:30—14:00。"
                                            << "开始 10:30 的休息";
        // The no-break space before the colon is part of the expected text. An ordinary space
        // would look the same but fail the comparison.
        QTest::newRow("French") << AppLanguage::french
                                << Localization::text(u"schedule.title", AppLanguage::french)
                                << "Aucun rappel pendant les heures calmes\u00A0: 12:30—14:00."
                                << "Commencer la pause de 10:30";
    }
    void languageSwitch()
    {
        QFETCH(AppLanguage, language);
        ModelHarness harness;
        AppModel &model = harness.start();
        Page page(harness);
        // The page already exists in English at this point, so its texts have to be replaced in
        // place, the markers' tooltips included.
        model.setLanguage(language);

        auto *header = page.page.findChild<PageHeader *>();
        const auto labels = header->findChildren<ThemedLabel *>();
        QFETCH(QString, title);
        // The header holds several labels, and the title may be any one of them.
        QVERIFY(
            std::any_of(labels.begin(), labels.end(), [&](ThemedLabel *l) { return l->text() == title; }));
        QTEST(page.label("nextDetail"), "detail");
        QTEST(page.page.findChildren<RestEventMarker *>().first()->toolTip(), "tooltip");
        QCOMPARE(page.startButton()->text(), Localization::text(u"schedule.startNow", language));
        // The day, the hours and the hint line are the same in every language.
        QCOMPARE(page.pill(), QStringLiteral("09:00\u201418:00"));
        QCOMPARE(page.label("hintLine"),
                 QStringLiteral("10:30  \u00B7  12:00  \u00B7  14:30  \u00B7  16:00"));
        QCOMPARE(page.label("nextTime"), QStringLiteral("10:30"));
    }

    // The shared helper fills both columns, the page size and whether scrolling is expected at
    // that size.
    void scrollsOnlyWhenTheContentDoesNotFit_data() { PageTestSupport::addScrollRows(); }
    void scrollsOnlyWhenTheContentDoesNotFit()
    {
        QFETCH(QSize, size);
        ModelHarness harness;
        harness.start();
        Page page(harness);
        // Overrides the size set by Page, so the layout has to adapt after the page is shown.
        page.page.resize(size);
        QTEST(PageTestSupport::scrolls(page.page), "scrolls");
    }

    void screenshots_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QTime>("time");
        QTest::newRow("zh-Hans") << AppLanguage::simplifiedChinese << QTime(9, 0);
        QTest::newRow("en") << AppLanguage::english << QTime(11, 20);
        QTest::newRow("ja") << AppLanguage::japanese << QTime(15, 40);
        // Any time from 18:00 on counts as evening in the test, which changes the interval and
        // leaves out the hovered marker.
        QTest::newRow("en-evening") << AppLanguage::english << QTime(18, 0);
    }
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("OSTREL_SCREENSHOTS"))
            QSKIP("set OSTREL_SCREENSHOTS to a folder to render the page");
        QFETCH(AppLanguage, language);
        QFETCH(QTime, time);
        const bool evening = time.hour() >= 18;
        ModelHarness harness(settingsWith([&](AppSettings &s) {
                                 s.language = language;
                                 // With 60 minutes the next reminder after 18:00 falls on 19:00.
                                 if (evening)
                                     s.reminderIntervalMinutes = 60;
                             }),
                             ModelHarness::at(QDate(2024, 3, 12), time));
        // Written before start(), as in the history test, so the card of completed breaks has
        // something to show.
        harness.writeHistory({ModelHarness::pastBreak(ModelHarness::morning() - 3600, true)});
        harness.start();
        Page page(harness);
        if (!evening) {
            // The marker at 12:00, hovered.
            RestEventMarker *marker = page.page.findChildren<RestEventMarker *>().at(1);
            marker->hover().setHovered(true);
            // Jumps the hover animation to its end, so the image shows the finished state and not
            // a frame that depends on timing.
            marker->hover().transition().setCurrentTime(RestEventMarker::hoverDurationMs);
        }
        PageTestSupport::saveScreenshots(page.page, QStringLiteral("schedule-") + QTest::currentDataTag());
    }
};

QTEST_MAIN(tst_SchedulePage)
#include "tst_SchedulePage.moc"
