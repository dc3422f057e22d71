/*
 * Runs the Today page on the model of a ModelHarness and checks that its texts, colours and
 * buttons follow that model. A test sets up the harness, writes history if it needs any, starts
 * it, builds the page, and only then changes phase, time, language or practice, so the page has to
 * react to changes and not merely read the state once. The harness's default time is 09:00 on 12
 * March 2024, and with the default interval of 90 minutes the next reminder falls at 10:30.
 */
#include "Localization.h"
#include "PageHeader.h"
#include "PageTestSupport.h"
#include "PrimaryButton.h"
#include "QuietCapsuleButton.h"
#include "QuietDial.h"
#include "QuietNoticeBanner.h"
#include "ReminderCountdownView.h"
#include "StatBlock.h"
#include "StatusPill.h"
#include "SymbolLabel.h"
#include "ThemedLabel.h"
#include "TodayPage.h"

#include <QTest>

using PageTestSupport::part;
using PageTestSupport::settingsWith;
using Phase = BreakTimer::Phase;

namespace {
/// A break started at 09:00 goes one minute in.
constexpr double elapsed = 60;

// Shows a TodayPage at a fixed size and finds its parts by object name. The constructor
// dereferences harness.model, so the tests call start() first. They also declare the harness
// before the page, so it is destroyed after the page that refers to its model.
struct Page
{
    explicit Page(ModelHarness &harness)
        : page(*harness.model)
    {
        page.resize(860, 700);
        page.show();
    }
    // A type other than ThemedLabel cannot be deduced from the name, so callers have to spell out
    // page.operator() with the type they want.
    template <typename T = ThemedLabel> T *operator()(const char *name) const { return part<T>(page, name); }
    QString label(const char *name) const { return part<ThemedLabel>(page, name)->text(); }
    // Asks for visibility relative to the page, so the result does not depend on the window being
    // exposed.
    bool shows(const char *name) const { return part<QWidget>(page, name)->isVisibleTo(&page); }

    TodayPage page;
};
} // namespace

// Makes AppLanguage known to the meta-type system, through which addColumn() and QFETCH pass the
// values of the data rows. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(AppLanguage)

class tst_TodayPage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    // Each row gives settings and a phase, followed by all that the page must show for them. The
    // plain settings plan 09:00 plus 90 minutes, so the clock reads 10:30. A break lasts 300
    // seconds and is taken 60 seconds in, which leaves the 4 min 0 sec of the running and paused
    // rows.
    void phasesAndSettings_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::addColumn<BreakTimer::Phase>("phase");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<bool>("pillActive");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<bool>("dialRunning");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("countdown");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("notice");

        const AppSettings plain = ModelHarness::englishDefaults();
        const QString full = QStringLiteral("Reminder is on. A full-screen pause will appear.");
        const QString start = QStringLiteral("Start these 5 minutes");
        const QString back = QStringLiteral("Return to these 5 minutes");
        const QString every90 = QStringLiteral("Every 90 min");

        // Before a break starts the dial shows the full 5 minutes, and this is the one phase in
        // which Reset can be used.
        QTest::newRow("ready") << plain << Phase::ready << "Today" << false
                               << "5 min 0 sec remaining, These 5 minutes" << false << start << true
                               << "10:30" << every90 << full << true << false;
        QTest::newRow("running") << plain << Phase::running << "In progress" << true
                                 << "4 min 0 sec remaining, In progress" << true << back << true << "10:30"
                                 << every90 << full << false << false;
        // Paused has the same remaining time and the same return button as running; the wording,
        // the inactive pill and the dial that is not running tell them apart.
        QTest::newRow("paused") << plain << Phase::paused << "Paused" << false
                                << "4 min 0 sec remaining, Paused" << false << back << true << "10:30"
                                << every90 << full << false << false;
        // Completion plans the next reminder from the end of the break.
        QTest::newRow("completed") << plain << Phase::completed << "Completed" << false
                                   << "0 min 0 sec remaining, Completed" << false << back << true << "10:35"
                                   << every90 << full << false << false;
        // With no reminder planned, a dash takes the place of the time, the countdown goes and
        // Reset is disabled. The interval is still shown, as it is a setting and not a plan.
        QTest::newRow("reminders off")
            << settingsWith([](AppSettings &s) { s.remindersEnabled = false; }) << Phase::ready << "Today"
            << false << "5 min 0 sec remaining, These 5 minutes" << false << start << false << "\u2014"
            << every90 << "Reminders are off. You can start manually anytime." << false << false;
        // Only the status sentence changes; the planned time and the countdown are the same as in
        // the ready row.
        QTest::newRow("full-screen reminder off")
            << settingsWith([](AppSettings &s) { s.fullScreenReminderEnabled = false; }) << Phase::ready
            << "Today" << false << "5 min 0 sec remaining, These 5 minutes" << false << start << true
            << "10:30" << every90 << "Reminder is on. A gentle notification will appear." << true << false;
        // 09:00 + 240 min is 13:00, inside the default quiet hours 12:30–14:00.
        QTest::newRow("deferred by quiet hours")
            << settingsWith([](AppSettings &s) { s.reminderIntervalMinutes = 240; }) << Phase::ready
            << "Today" << false << "5 min 0 sec remaining, These 5 minutes" << false << start << true
            << "14:00"
            << "Every 240 min" << full << true << true;
        // The counterpart of the row above: with quiet hours off the same 240 minutes stay at
        // 13:00 and no notice appears.
        QTest::newRow("quiet hours off") << settingsWith([](AppSettings &s) {
            s.reminderIntervalMinutes = 240;
            s.quietHoursEnabled = false;
        }) << Phase::ready << "Today" << false
                                         << "5 min 0 sec remaining, These 5 minutes" << false << start << true
                                         << "13:00"
                                         << "Every 240 min" << full << true << false;
        // The delay and its notice remain visible during a break, although Reset is disabled then.
        QTest::newRow("deferred while running")
            << settingsWith([](AppSettings &s) { s.reminderIntervalMinutes = 240; }) << Phase::running
            << "In progress" << true << "4 min 0 sec remaining, In progress" << true << back << true
            << "14:00"
            << "Every 240 min" << full << false << true;
        // 09:00 plus 45 minutes is 09:45, well before quiet hours, so nothing is delayed.
        QTest::newRow("custom interval")
            << settingsWith([](AppSettings &s) { s.reminderIntervalMinutes = 45; }) << Phase::ready << "Today"
            << false << "5 min 0 sec remaining, These 5 minutes" << false << start << true << "09:45"
            << "Every 45 min" << full << true << false;
    }
    void phasesAndSettings()
    {
        QFETCH(AppSettings, settings);
        QFETCH(BreakTimer::Phase, phase);
        ModelHarness harness(settings);
        harness.start();
        Page page(harness);
        // The phase is reached after the page was built, so the checks below prove that the page
        // follows the model.
        harness.reach(phase, elapsed);

        auto *pill = page.operator()<StatusPill>("statusPill");
        // QTEST compares with the column of that name in the current row, which saves fetching
        // each expected value into a variable.
        QTEST(pill->text(), "pill");
        QTEST(pill->isActive(), "pillActive");
        auto *dial = page.page.findChild<QuietDial *>();
        QTEST(dial->accessibilityLabel(), "dial");
        QTEST(dial->isRunning(), "dialRunning");
        QTEST(page.operator()<PrimaryButton>("mainButton")->text(), "button");
        QTEST(page.shows("countdown"), "countdown");
        // The countdown and its replacement take turns: exactly one of them is shown in every row.
        QCOMPARE(page.shows("countdownOff"), !page.shows("countdown"));
        QTEST(page.label("clockText"), "clock");
        QTEST(page.label("intervalText"), "interval");
        QTEST(page.label("reminderStatus"), "status");
        auto *reset = page.operator()<QuietCapsuleButton>("resetButton");
        QTEST(reset->isEnabled(), "reset");
        QCOMPARE(reset->text(), QStringLiteral("Reset"));
        // The help text is the same whether Reset is enabled or not.
        QCOMPARE(reset->toolTip(),
                 QStringLiteral("Recalculate from now. Quiet hours may still delay the reminder."));
        QTEST(page.shows("quietNotice"), "notice");
        // The text is checked in every row, even where the banner is hidden.
        QCOMPARE(page.operator()<QuietNoticeBanner>("quietNotice")->text(),
                 QStringLiteral("Delayed by quiet hours. The actual reminder time is shown above."));
    }

    // Tells the two looks apart by counting pixels of each text colour. The wanted colour must
    // occur and the other must be entirely absent, so a countdown drawn partly in each would fail.
    void countdownQuietensDuringABreak()
    {
        ModelHarness harness;
        harness.start();
        Page page(harness);
        auto *countdown = page.operator()<ReminderCountdownView>("countdown");
        QCOMPARE(countdown->text(), QStringLiteral("90:00"));
        QVERIFY(PageTestSupport::pixelsOf(*countdown, Theme::ink.resolve()) > 0);
        QCOMPARE(PageTestSupport::pixelsOf(*countdown, Theme::secondary.resolve()), 0);

        // The same widget is looked at again without being rebuilt, so the break itself has to
        // trigger the change of colour.
        harness.reach(Phase::running, elapsed);
        QVERIFY(PageTestSupport::pixelsOf(*countdown, Theme::secondary.resolve()) > 0);
        QCOMPARE(PageTestSupport::pixelsOf(*countdown, Theme::ink.resolve()), 0);
    }

    // One continuous sequence: every click starts from the state the previous one left, so the
    // order of the steps matters.
    void buttonsCallTheModel()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        Page page(harness);

        // Ten minutes later it is 09:10. Reset counts the 90 minutes from there and gives 10:40,
        // which is 100 minutes after the morning start; without the advance, old and new time
        // would both be 10:30.
        harness.clock.advance(10 * 60);
        QTest::mouseClick(page.operator()<QuietCapsuleButton>("resetButton"), Qt::LeftButton);
        QCOMPARE(model.nextBreakDate(), ModelHarness::morning() + 100 * 60);
        QCOMPARE(page.label("clockText"), QStringLiteral("10:40"));

        // Changing the practice only leads to another section here; starting the break is left to
        // the main button.
        QTest::mouseClick(page.operator()<QuietCapsuleButton>("changePractice"), Qt::LeftButton);
        QCOMPARE(model.section(), AppSection::practice);

        QTest::mouseClick(page.operator()<PrimaryButton>("mainButton"), Qt::LeftButton);
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::running);
        QCOMPARE(model.section(), AppSection::rest);

        // A disabled Reset does not reach the model.
        const Date planned = model.nextBreakDate();
        // Time has to move before the click. If Reset got through, it would plan from 09:11 and
        // give a different date, and the comparison would notice.
        harness.clock.advance(60);
        QTest::mouseClick(page.operator()<QuietCapsuleButton>("resetButton"), Qt::LeftButton);
        QCOMPARE(model.nextBreakDate(), planned);

        // Returning to a running break only shows the Rest page again.
        model.setSection(AppSection::today);
        QTest::mouseClick(page.operator()<PrimaryButton>("mainButton"), Qt::LeftButton);
        QCOMPARE(model.section(), AppSection::rest);
        // The break must go on and not be started over or paused by the second click.
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::running);
    }

    // The four breaks lie 10, 30 and 60 minutes and one day before 09:00. The first was not
    // completed and the last belongs to yesterday, so two remain, and at 5 minutes each they make
    // 10.
    void rhythmCountsOnlyTodaysCompletedBreaks()
    {
        ModelHarness harness;
        const Date today = ModelHarness::morning();
        // Written before start(), so the entries are in place when the model comes up.
        harness.writeHistory(
            {ModelHarness::pastBreak(today - 600, false), ModelHarness::pastBreak(today - 1800, true),
             ModelHarness::pastBreak(today - 3600, true), ModelHarness::pastBreak(today - 86400, true)});
        harness.start();
        Page page(harness);
        auto *breaks = page.operator()<StatBlock>("breaks");
        auto *minutes = page.operator()<StatBlock>("minutes");
        QCOMPARE(breaks->value(), QStringLiteral("2"));
        QCOMPARE(breaks->label(), QStringLiteral("breaks"));
        QCOMPARE(minutes->value(), QStringLiteral("10"));
        QCOMPARE(minutes->label(), QStringLiteral("minutes"));
    }

    // The only break ended up an hour before 23:59:59 and so belongs to 12 March. One second later
    // it is 00:00:00 on 13 March, and the date line and both totals must change without any input.
    void dayTurnsOverAtMidnight()
    {
        const Date lateEvening = ModelHarness::at(QDate(2024, 3, 12), QTime(23, 59, 59));
        ModelHarness harness(ModelHarness::englishDefaults(), lateEvening);
        harness.writeHistory({ModelHarness::pastBreak(lateEvening - 3600, true)});
        harness.start();
        Page page(harness);
        auto *header = page.page.findChild<PageHeader *>();
        // Looks the label up again at each call, so it works even if the header replaces it. It
        // relies on the date line being the first ThemedLabel in the header.
        const auto eyebrow = [&] { return header->findChildren<ThemedLabel *>().first()->text(); };
        QCOMPARE(eyebrow(), QStringLiteral("Tuesday, March 12, 2024"));
        QCOMPARE(page.operator()<StatBlock>("breaks")->value(), QStringLiteral("1"));

        // Moves the time on by one second, just enough to cross midnight.
        harness.fireClock(1);
        QCOMPARE(eyebrow(), QStringLiteral("Wednesday, March 13, 2024"));
        QCOMPARE(page.operator()<StatBlock>("breaks")->value(), QStringLiteral("0"));
        QCOMPARE(page.operator()<StatBlock>("minutes")->value(), QStringLiteral("0"));
    }

    // Title, guidance, icon and the line beginning with Now all come from the current practice and
    // have to change together.
    void practiceCardFollowsTheCurrentPractice()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        Page page(harness);
        QCOMPARE(page.label("practiceLine"), QStringLiteral("Now / Breathing 4–6"));
        QCOMPARE(page.label("practiceTitle"), QStringLiteral("Breathing 4–6"));
        QCOMPARE(page.label("practiceGuidance"),
                 QStringLiteral("Soften your jaw and let your shoulders drop"));
        QCOMPARE(PageTestSupport::part<SymbolLabel>(page.page, "practiceIcon")->symbol(),
                 QStringLiteral("wind"));

        // Chosen after the page was built and before the break starts; the card must show it and
        // keep it while the break is paused.
        model.selectPractice(Practice::with(u"eyes"));
        harness.reach(Phase::paused, elapsed);
        QCOMPARE(page.label("practiceLine"), QStringLiteral("Now / Eyes 20-20-20"));
        QCOMPARE(page.label("practiceTitle"), QStringLiteral("Eyes 20-20-20"));
        QCOMPARE(page.label("practiceGuidance"), QStringLiteral("Look far away and let your gaze soften"));
        QCOMPARE(PageTestSupport::part<SymbolLabel>(page.page, "practiceIcon")->symbol(),
                 QStringLiteral("eye"));
    }

    // The date, the numbers inside the sentences and the word order differ by language, so these
    // texts are written out in full here.
    void languageSwitch_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("practice");
        QTest::newRow("Japanese") << AppLanguage::japanese << "2024年3月12日火曜日"
                                  << "今日"
                                  << "この 5 分間を始める"
                                  << "90 分ごと"
                                  << "いま / 4–6 呼吸";
        QTest::newRow("Simplified Chinese") << AppLanguage::simplifiedChinese << "2024年3月12日星期二"
                                            << "今天"
                                            << "开始这 5 分钟"
                                            << "每 90 分钟"
                                            << "现在 / 呼吸 4–6";
        QTest::newRow("French") << AppLanguage::french << "mardi 12 mars 2024"
                                << "Aujourd’hui"
                                << "Commencer ces 5 minutes"
                                << "Toutes les 90 min"
                                << "Maintenant / Respiration 4–6";
    }
    void languageSwitch()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, date);
        ModelHarness harness;
        AppModel &model = harness.start();
        Page page(harness);
        // Switched while the page is open, so the existing labels must be retranslated in place.
        // The 10:30 checked below is the same in all three languages.
        model.setLanguage(language);

        auto *header = page.page.findChild<PageHeader *>();
        QCOMPARE(header->findChildren<ThemedLabel *>().first()->text(), date);
        QCOMPARE(page.label("clockText"), QStringLiteral("10:30"));
        QTEST(page.operator()<StatusPill>("statusPill")->text(), "pill");
        QTEST(page.operator()<PrimaryButton>("mainButton")->text(), "button");
        QTEST(page.label("intervalText"), "interval");
        QTEST(page.label("practiceLine"), "practice");
        // The longer sentences are compared with the translation table; what counts here is that
        // the page uses the right entry in the new language.
        QCOMPARE(page.operator()<QuietCapsuleButton>("resetButton")->toolTip(),
                 Localization::text(u"today.resetHelp", language));
        QCOMPARE(page.label("reminderStatus"), Localization::text(u"today.reminderOnFull", language));
    }

    void scrollsOnlyWhenTheContentDoesNotFit_data() { PageTestSupport::addScrollRows(); }
    void scrollsOnlyWhenTheContentDoesNotFit()
    {
        QFETCH(QSize, size);
        ModelHarness harness;
        harness.start();
        Page page(harness);
        // Replaces the size set by the Page constructor with the one from the data row.
        page.page.resize(size);
        QTEST(PageTestSupport::scrolls(page.page), "scrolls");
    }

    // The row tags also end up in the names of the saved pictures.
    void screenshots_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<BreakTimer::Phase>("phase");
        QTest::newRow("zh-Hans") << AppLanguage::simplifiedChinese << Phase::ready;
        QTest::newRow("en") << AppLanguage::english << Phase::ready;
        QTest::newRow("ja") << AppLanguage::japanese << Phase::ready;
        QTest::newRow("en-running") << AppLanguage::english << Phase::running;
        QTest::newRow("ja-deferred") << AppLanguage::japanese << Phase::paused;
    }
    void screenshots()
    {
        // An ordinary run stops here, before a harness is built or a picture written.
        if (qEnvironmentVariableIsEmpty("OSTREL_SCREENSHOTS"))
            QSKIP("set OSTREL_SCREENSHOTS to a folder to render the page");
        QFETCH(AppLanguage, language);
        QFETCH(BreakTimer::Phase, phase);
        ModelHarness harness(settingsWith([&](AppSettings &s) {
            s.language = language;
            // The paused phase doubles as the sign for the delayed picture: 240 minutes lead to
            // 13:00, inside quiet hours, so the reminder moves to 14:00 and the notice appears.
            if (phase == Phase::paused)
                s.reminderIntervalMinutes = 240;
        }));
        // One completed break an hour earlier, so the totals in the pictures are not zero.
        harness.writeHistory({ModelHarness::pastBreak(ModelHarness::morning() - 3600, true)});
        harness.start();
        Page page(harness);
        harness.reach(phase, elapsed);
        PageTestSupport::saveScreenshots(page.page, QStringLiteral("today-") + QTest::currentDataTag());
    }
};

QTEST_MAIN(tst_TodayPage)
#include "tst_TodayPage.moc"
