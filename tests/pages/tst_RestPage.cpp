/*
 * Puts a rest page and its model into a chosen break phase, then either reads the widgets or
 * clicks them and reads the model back. RestPageFixture does the setup and finds the controls, and
 * the tests reach the model, the clock and the harness through its fixture member. Table-driven
 * tests come in pairs, where the function ending in _data fills the rows and its partner runs once
 * for each row. Settings have to be chosen before the page is built, and reach() has to come
 * before anything that depends on the phase is read.
 */
#include "EndControlButton.h"
#include "Localization.h"
#include "PageTestSupport.h"
#include "PhasedPageFixture.h"
#include "PracticeChip.h"
#include "PrimaryButton.h"
#include "QuietCapsuleButton.h"
#include "QuietDial.h"
#include "RestPage.h"
#include "RoundControlButton.h"
#include "SectionTitle.h"
#include "StatusPill.h"
#include "ThemedLabel.h"
#include "TipRow.h"

#include <QTest>

using Phase = BreakTimer::Phase;

// The accessors look a widget up again on each call, by object name and type. Renaming an object
// in the page therefore breaks the tests that use it, even if nothing visible changes.
class RestPageFixture final
{
public:
    // Settings are passed in before open(), so a test that needs other settings must prepare them
    // first and hand them over here.
    explicit RestPageFixture(const AppSettings &settings = ModelHarness::englishDefaults())
        : fixture(settings)
    {
        fixture.open();
    }

    StatusPill *status() const { return fixture.find<StatusPill>(QStringLiteral("status")); }
    QuietCapsuleButton *fullScreen() const
    {
        return fixture.find<QuietCapsuleButton>(QStringLiteral("enterFullScreen"));
    }
    QuietDial *dial() const { return fixture.find<QuietDial>(QStringLiteral("dial")); }
    ThemedLabel *guidance() const { return fixture.find<ThemedLabel>(QStringLiteral("guidance")); }
    PracticeChip *chip() const { return fixture.find<PracticeChip>(QStringLiteral("chip")); }
    RoundControlButton *toggle() const { return fixture.find<RoundControlButton>(QStringLiteral("toggle")); }
    EndControlButton *end() const { return fixture.find<EndControlButton>(QStringLiteral("end")); }
    PrimaryButton *finish() const { return fixture.find<PrimaryButton>(QStringLiteral("finish")); }
    ThemedLabel *practiceName() const { return fixture.find<ThemedLabel>(QStringLiteral("practiceName")); }
    ThemedLabel *practiceDetail() const
    {
        return fixture.find<ThemedLabel>(QStringLiteral("practiceDetail"));
    }

    // Sends a real press and release through Qt's event handling instead of calling click() or a
    // slot. A disabled button does not react to it, which the "ready" row of
    // fullScreenOnlyDuringABreak relies on.
    static void click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Public because the tests use it directly for reach(), phase(), model() and the harness.
    PhasedPageFixture<RestPage> fixture;
};

class tst_RestPage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test function, so the stores are isolated before any
    // model is created.
    void initTestCase() { ModelHarness::isolateStores(); }

    // Qt Test matches these pairs by name. If only one half is renamed, the test loses its table
    // and QFETCH fails.
    void showsEachPhase_data();
    void showsEachPhase();
    void endButtonFollowsThePhase_data();
    void endButtonFollowsThePhase();
    void toggleDrivesTheTimer_data();
    void toggleDrivesTheTimer();
    void fullScreenOnlyDuringABreak_data();
    void fullScreenOnlyDuringABreak();
    void finishReturnsToToday();
    void breakCompletingOnThePageTurnsEndIntoDone();
    void showsTheCurrentPractice_data();
    void showsTheCurrentPractice();
    void followsTheLanguage_data();
    void followsTheLanguage();
    void longDetailWrapsInTheColumn();
    void screenshots_data();
    void screenshots();
};

void tst_RestPage::showsEachPhase_data()
{
    // Values must be streamed in column order and with the exact column type, hence 300.0 and not
    // 300 for a double. Qt Test converts string literals to QString itself.
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("active");
    QTest::addColumn<double>("remaining");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("fullScreenEnabled");
    QTest::addColumn<bool>("finishShown");
    QTest::addColumn<QString>("guidance");

    // Shared by the running and paused rows, since pausing must leave the guidance of the practice
    // in place.
    const QString breathing = QStringLiteral("Soften your jaw and let your shoulders drop");
    QTest::newRow("ready") << Phase::ready << "Ready" << false << 300.0 << "play.fill"
                           << "Start"
                           << "End" << false << false << "Let these five minutes\nbe about one thing.";
    // reach() leaves a started break 30 seconds in, so 300 - 30 = 270 seconds remain here and in
    // the paused row.
    QTest::newRow("running") << Phase::running << "In progress" << true << 270.0 << "pause.fill"
                             << "Pause"
                             << "End" << true << false << breathing;
    QTest::newRow("paused") << Phase::paused << "Paused" << false << 270.0 << "play.fill"
                            << "Resume"
                            << "End" << true << false << breathing;
    // The only row where the finish button shows and the end button reads Done. Full screen stays
    // available although no time is left.
    QTest::newRow("completed") << Phase::completed << "Completed" << false << 0.0 << "arrow.clockwise"
                               << "Again"
                               << "Done" << true << true << "Five minutes are up.\nEase back into work.";
}

// Only the phase is fetched by hand. QTEST compares a value with the named column of the current
// row.
void tst_RestPage::showsEachPhase()
{
    QFETCH(Phase, phase);
    RestPageFixture rest;
    rest.fixture.reach(phase);

    QTEST(rest.status()->text(), "status");
    QTEST(rest.status()->isActive(), "active");
    QuietDial *dial = rest.dial();
    QTEST(dial->currentReading().remaining, "remaining");
    // A paused dial must stand still although it shows the same 270 seconds as a running one.
    QCOMPARE(dial->isRunning(), phase == Phase::running);
    // Only the ending is compared, so the text before the status may change without breaking this
    // test.
    QVERIFY(dial->accessibilityLabel().endsWith(rest.status()->text()));
    QTEST(rest.toggle()->symbol(), "symbol");
    QTEST(rest.toggle()->text(), "action");
    QTEST(rest.end()->text(), "end");
    // Holds in all four phases, also in ready, where there is no break to end.
    QVERIFY(rest.end()->isEnabled());
    QTEST(rest.fullScreen()->isEnabled(), "fullScreenEnabled");
    QCOMPARE(rest.fullScreen()->text(), QStringLiteral("Enter full screen"));
    // isVisibleTo() asks whether the button would show if the page did, so the result does not
    // depend on the window itself being on screen.
    QTEST(rest.finish()->isVisibleTo(rest.fixture.page.get()), "finishShown");
    QCOMPARE(rest.finish()->text(), QStringLiteral("Finish and return to Today"));
    QTEST(rest.guidance()->text(), "guidance");
}

void tst_RestPage::endButtonFollowsThePhase_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<qsizetype>("sessions");
    QTest::addColumn<bool>("completed");
    // The session columns are read only when a session is expected, so the values in the ready row
    // are placeholders.
    QTest::addColumn<qint64>("elapsed");

    // Ready records nothing; a break under way is recorded as ended early; a completed break
    // was recorded when it completed and is only finished.
    QTest::newRow("ready") << Phase::ready << qsizetype(0) << false << qint64(0);
    // Thirty seconds are expected even though the test moves the clock 5 seconds further before
    // the click.
    QTest::newRow("running") << Phase::running << qsizetype(1) << false << qint64(30);
    QTest::newRow("paused") << Phase::paused << qsizetype(1) << false << qint64(30);
    QTest::newRow("completed") << Phase::completed << qsizetype(1) << true << qint64(300);
}

void tst_RestPage::endButtonFollowsThePhase()
{
    QFETCH(Phase, phase);
    QFETCH(qsizetype, sessions);
    RestPageFixture rest;
    rest.fixture.reach(phase);
    // Taken before the click, because the completed case must find this very date unchanged
    // afterwards.
    const Date plannedBefore = rest.fixture.model().nextBreakDate();
    // Separates the time of the press from the time the phase was reached. Without this gap, a
    // reminder planned from the wrong moment could give the same date and go unnoticed.
    rest.fixture.harness.clock.advance(5);

    RestPageFixture::click(rest.end());

    AppModel &model = rest.fixture.model();
    QCOMPARE(rest.fixture.phase(), Phase::ready);
    QCOMPARE(model.section(), AppSection::today);
    QCOMPARE(model.sessions().size(), sessions);
    // Guards first(), which must not be called on the empty list that the ready row leaves.
    if (sessions > 0) {
        QTEST(model.sessions().first().completed, "completed");
        QTEST(model.sessions().first().elapsedSeconds, "elapsed");
    }
    // Ending plans the next reminder from the press; finishing leaves the one the completion planned.
    const Date planned =
        phase == Phase::completed
            ? plannedBefore
            : rest.fixture.harness.clock.now() + double(model.settings().reminderIntervalMinutes * 60);
    // Dates count in seconds, so the interval in minutes is multiplied by 60. An interval of 90
    // minutes puts the next reminder 5400 seconds after the press.
    QCOMPARE(model.nextBreakDate(), planned);
    // The button is back to its ready text, also after a completed break, where it read Done.
    QCOMPARE(rest.end()->text(), QStringLiteral("End"));
}

void tst_RestPage::toggleDrivesTheTimer_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<Phase>("after");
    QTest::addColumn<double>("remaining");

    QTest::newRow("ready starts") << Phase::ready << Phase::running << 300.0;
    // No time passes between reaching the phase and the click, so pausing and resuming both keep
    // 270 seconds. Starting from ready or completed gives the full 300.
    QTest::newRow("running pauses") << Phase::running << Phase::paused << 270.0;
    QTest::newRow("paused resumes") << Phase::paused << Phase::running << 270.0;
    QTest::newRow("completed starts again") << Phase::completed << Phase::running << 300.0;
}

void tst_RestPage::toggleDrivesTheTimer()
{
    QFETCH(Phase, phase);
    RestPageFixture rest;
    rest.fixture.reach(phase);
    // Kept as a baseline, since the completed phase already comes with one recorded session.
    const qsizetype recorded = rest.fixture.model().sessions().size();
    // Moves the model away from the rest section first. Otherwise the section check below could
    // pass without the click having done anything.
    rest.fixture.model().setSection(AppSection::today);

    RestPageFixture::click(rest.toggle());

    QTEST(rest.fixture.phase(), "after");
    QTEST(rest.fixture.model().timer().state().remaining, "remaining");
    QCOMPARE(rest.fixture.model().section(), AppSection::rest);
    // Starting again does not record the finished break a second time.
    QCOMPARE(rest.fixture.model().sessions().size(), recorded);
    // Compares with the model's own wording, so the button must have refreshed after the phase
    // change.
    QCOMPARE(rest.toggle()->text(), rest.fixture.model().timerActionText());
}

void tst_RestPage::fullScreenOnlyDuringABreak_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("fullScreenReminder");
    QTest::addColumn<int>("presentations");

    // The button is disabled in this phase, so the click must not lead to a presentation.
    QTest::newRow("ready") << Phase::ready << true << 0;
    QTest::newRow("running") << Phase::running << true << 1;
    QTest::newRow("paused") << Phase::paused << true << 1;
    QTest::newRow("completed") << Phase::completed << true << 1;
    // The full-screen reminder setting is about the reminder overlay, not this button.
    QTest::newRow("running, full-screen reminder off") << Phase::running << false << 1;
}

void tst_RestPage::fullScreenOnlyDuringABreak()
{
    QFETCH(Phase, phase);
    QFETCH(bool, fullScreenReminder);
    AppSettings settings = ModelHarness::englishDefaults();
    // Has to be set before the page and its model are built from these settings.
    settings.fullScreenReminderEnabled = fullScreenReminder;
    RestPageFixture rest(settings);
    rest.fixture.reach(phase);

    RestPageFixture::click(rest.fullScreen());

    QTEST(rest.fixture.harness.rest.presentations, "presentations");
    // Opening full screen must not start, pause or end the break.
    QCOMPARE(rest.fixture.phase(), phase);
}

void tst_RestPage::finishReturnsToToday()
{
    RestPageFixture rest;
    rest.fixture.reach(Phase::completed);
    // Opens the full-screen view first, so the test can show that finishing on the page closes it
    // too.
    rest.fixture.model().enterFullScreenRest();
    QVERIFY(rest.fixture.harness.rest.shown);

    RestPageFixture::click(rest.finish());

    QCOMPARE(rest.fixture.phase(), Phase::ready);
    QCOMPARE(rest.fixture.model().section(), AppSection::today);
    // The completed break was recorded when it ran out, and finishing must not add a second
    // session.
    QCOMPARE(rest.fixture.model().sessions().size(), 1);
    QVERIFY(!rest.fixture.harness.rest.shown);
    QVERIFY(!rest.finish()->isVisibleTo(rest.fixture.page.get()));
}

void tst_RestPage::breakCompletingOnThePageTurnsEndIntoDone()
{
    RestPageFixture rest;
    rest.fixture.reach(Phase::running);
    QCOMPARE(rest.end()->text(), QStringLiteral("End"));

    // The break is already 30 seconds in, so a whole break length carries the clock past the end
    // and not exactly onto it. It must still complete once and leave a single session.
    rest.fixture.harness.tick(AppModel::breakDuration);

    QCOMPARE(rest.end()->text(), QStringLiteral("Done"));
    QVERIFY(rest.finish()->isVisibleTo(rest.fixture.page.get()));
    // Done has to act as finishing here: the session stays marked as completed and the page gives
    // way to today.
    RestPageFixture::click(rest.end());
    const QList<BreakSession> &sessions = rest.fixture.model().sessions();
    QCOMPARE(sessions.size(), 1);
    QVERIFY(sessions.first().completed);
    QCOMPARE(rest.fixture.model().section(), AppSection::today);
}

void tst_RestPage::showsTheCurrentPractice_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("ready, eyes") << "eyes" << Phase::ready << "Eyes 20-20-20"
                                 << "eye";
    QTest::newRow("running, window") << "window" << Phase::running << "Walk to the window"
                                     << "window.vertical.open";
    QTest::newRow("completed, shoulders") << "shoulders" << Phase::completed << "Release shoulders"
                                          << "figure.mind.and.body";
    // An unknown choice falls back to the first practice, and the break keeps that one.
    QTest::newRow("paused, unknown") << "stretch" << Phase::paused << "Breathing 4–6"
                                     << "wind";
}

void tst_RestPage::showsTheCurrentPractice()
{
    QFETCH(QString, selected);
    QFETCH(Phase, phase);
    AppSettings settings = ModelHarness::englishDefaults();
    settings.selectedPracticeID = selected;
    RestPageFixture rest(settings);
    rest.fixture.reach(phase);

    // Read from the model and not from the selected column, because in the unknown row "stretch"
    // has no texts of its own and the practice in use is a different one.
    const QString id = rest.fixture.model().currentPractice().id;
    QTEST(rest.chip()->title(), "title");
    QTEST(rest.chip()->symbol(), "symbol");
    // The chip and the practice name must agree, so both are checked against the same title
    // column.
    QTEST(rest.practiceName()->text(), "title");
    QCOMPARE(rest.practiceDetail()->text(),
             Localization::text(QStringLiteral("practice.") + id + QStringLiteral(".detail"),
                                AppLanguage::english));
    // Ready and completed show their own guidance, which showsEachPhase covers. Only a break under
    // way shows the text of the practice.
    if (phase == Phase::running || phase == Phase::paused)
        QCOMPARE(rest.guidance()->text(),
                 Localization::text(QStringLiteral("practice.") + id + QStringLiteral(".guidance"),
                                    AppLanguage::english));
}

void tst_RestPage::followsTheLanguage_data()
{
    QTest::addColumn<AppLanguage>("language");
    QTest::newRow("Simplified Chinese") << AppLanguage::simplifiedChinese;
    QTest::newRow("Japanese") << AppLanguage::japanese;
    QTest::newRow("French") << AppLanguage::french;
}

void tst_RestPage::followsTheLanguage()
{
    QFETCH(AppLanguage, language);
    RestPageFixture rest;
    rest.fixture.reach(Phase::running);

    // Switched after the page was built and the break started, so what is tested is an open page
    // updating its texts, not a page created in that language.
    rest.fixture.model().setLanguage(language);

    // Expected texts come from the same table the page uses. The test proves that the right key is
    // shown in the right language, not that a translation is good.
    const auto text = [language](QStringView key) { return Localization::text(key, language); };
    QWidget *page = rest.fixture.page.get();
    // These labels are looked for by text among all labels of the page, so their position and
    // object names do not matter.
    QStringList shown;
    for (const ThemedLabel *label : page->findChildren<ThemedLabel *>())
        shown.append(label->text());
    // Checked one key at a time, so that a failure names the key whose text was not found.
    for (const QStringView key :
         {u"rest.title", u"rest.subtitle", u"rest.practiceTitle", u"rest.practiceSubtitle", u"rest.stopTitle",
          u"rest.stopSubtitle", u"rest.tip.breath", u"rest.tip.shoulders", u"rest.tip.eyes",
          u"practice.breath.title"})
        QVERIFY2(shown.contains(text(key)), qPrintable(key.toString()));
    QCOMPARE(rest.status()->text(), text(u"status.running"));
    QCOMPARE(rest.fullScreen()->text(), text(u"rest.enterFullScreen"));
    QCOMPARE(rest.toggle()->text(), text(u"action.pause"));
    QCOMPARE(rest.end()->text(), text(u"rest.end"));
    // The finish button is hidden while a break runs, but its text must follow the language all
    // the same.
    QCOMPARE(rest.finish()->text(), text(u"rest.finish"));
    QCOMPARE(rest.chip()->title(), text(u"practice.breath.title"));
    QCOMPARE(rest.guidance()->text(), text(u"practice.breath.guidance"));
    QCOMPARE(rest.practiceDetail()->text(), text(u"practice.breath.detail"));
    QVERIFY(rest.dial()->accessibilityLabel().contains(text(u"status.running")));
}

void tst_RestPage::longDetailWrapsInTheColumn()
{
    AppSettings settings = ModelHarness::englishDefaults();
    settings.selectedPracticeID = QStringLiteral("shoulders");
    RestPageFixture rest(settings);

    ThemedLabel *detail = rest.practiceDetail();
    // The column is reached as the grandparent of the label. Adding or removing a container around
    // the label in the page breaks this line.
    QCOMPARE(detail->parentWidget()->parentWidget()->width(), RestPage::columnWidth);
    // The card's padding is taken off on both sides, hence twice.
    QVERIFY(detail->width() <= RestPage::columnWidth - 2 * int(RestPage::sideCardPadding));
    // Wrapped onto more lines than its two, and given all the height they take.
    QVERIFY(detail->sizeHint().width() > detail->width());
    QVERIFY(detail->height() >= detail->heightForWidth(detail->width()));
    // Compares the height at the actual width with the height at the preferred width. A larger
    // value means the narrow column forced at least one extra line.
    QVERIFY(detail->heightForWidth(detail->width()) > detail->heightForWidth(detail->sizeHint().width()));
}

void tst_RestPage::screenshots_data()
{
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<Phase>("phase");
    // The row name becomes part of the saved name, as in "rest-en", so names must stay unique and
    // fit for a file name.
    QTest::newRow("en") << AppLanguage::english << Phase::ready;
    QTest::newRow("en-running") << AppLanguage::english << Phase::running;
    QTest::newRow("ja-completed") << AppLanguage::japanese << Phase::completed;
}

void tst_RestPage::screenshots()
{
    // Skips when the variable is unset or empty, so an ordinary run writes no images.
    if (qEnvironmentVariableIsEmpty("OSTREL_SCREENSHOTS"))
        QSKIP("set OSTREL_SCREENSHOTS to a folder to render the page");
    QFETCH(AppLanguage, language);
    QFETCH(Phase, phase);
    RestPageFixture rest(PageTestSupport::settingsWith([&](AppSettings &s) { s.language = language; }));
    rest.fixture.reach(phase);
    PageTestSupport::saveScreenshots(*rest.fixture.page, QStringLiteral("rest-") + QTest::currentDataTag());
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_RestPage)
#include "tst_RestPage.moc"
