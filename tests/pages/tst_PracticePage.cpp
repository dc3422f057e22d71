/*
 * Checks the practice page: the list of practices, the detail beside it, the status and note, and
 * the start button. A fixture opens the page, reach() brings the model into a break phase, and the
 * tests then click rows or the button. A click passes through the model, whose settings, section
 * and timer are compared with what the widgets show. The main rule is that a practice can be
 * chosen only while no break is in progress, and a completed break counts as in progress until it
 * is ended.
 */
#include "Localization.h"
#include "PageTestSupport.h"
#include "PhasedPageFixture.h"
#include "PracticeOptionRow.h"
#include "PracticePage.h"
#include "PrimaryButton.h"
#include "StatusPill.h"
#include "SymbolLabel.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QTest>

using Phase = BreakTimer::Phase;

// An opened page with short names for its widgets. The accessors search by type or object name on
// each call, so no pointers are stored that could go stale.
class PracticePageFixture final
{
public:
    // The settings go in before the page opens, so a test that needs another practice or language
    // has it from the start. The accessors can be used as soon as the constructor returns.
    explicit PracticePageFixture(const AppSettings &settings = ModelHarness::englishDefaults())
        : fixture(settings)
    {
        fixture.open();
    }

    // A row's object name is the id of its practice, such as "eyes".
    PracticeOptionRow *row(const QString &id) const { return fixture.find<PracticeOptionRow>(id); }
    QList<PracticeOptionRow *> rows() const { return fixture.page->findChildren<PracticeOptionRow *>(); }
    StatusPill *status() const { return fixture.find<StatusPill>(QStringLiteral("status")); }
    ThemedLabel *note() const { return fixture.find<ThemedLabel>(QStringLiteral("note")); }
    ThemedLabel *detailTitle() const { return fixture.find<ThemedLabel>(QStringLiteral("detailTitle")); }
    ThemedLabel *detailGuidance() const
    {
        return fixture.find<ThemedLabel>(QStringLiteral("detailGuidance"));
    }
    ThemedLabel *instructions() const
    {
        return fixture.find<ThemedLabel>(QStringLiteral("detailInstructions"));
    }
    SymbolLabel *detailSymbol() const { return fixture.find<SymbolLabel>(QStringLiteral("detailSymbol")); }
    PrimaryButton *start() const { return fixture.find<PrimaryButton>(QStringLiteral("start")); }

    // Returns a list instead of a single id, so a test that expects one selected row also fails
    // when there are none or two.
    QStringList selectedRows() const
    {
        QStringList ids;
        for (const PracticeOptionRow *row : rows()) {
            if (row->isSelected())
                ids.append(row->practice().id);
        }
        return ids;
    }

    // Sends a real press and release at the centre, so the widget's own mouse handling is tested
    // too. It takes any QAbstractButton, which covers both the rows and the start button.
    static void click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Public, so that tests can reach the model, the harness and the phase control behind the
    // page.
    PhasedPageFixture<PracticePage> fixture;
};

class tst_PracticePage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs ahead of any fixture, because choosing a practice writes the settings file.
    void initTestCase() { ModelHarness::isolateStores(); }

    void listsThePractices();
    void showsEachPhase_data();
    void showsEachPhase();
    void clickingARowChoosesIt_data();
    void clickingARowChoosesIt();
    void choiceIsLockedDuringABreak_data();
    void choiceIsLockedDuringABreak();
    void hoverLook_data();
    void hoverLook();
    void startButtonStartsOrReturns_data();
    void startButtonStartsOrReturns();
    void followsTheLanguage();
    void screenshots_data();
    void screenshots();
};

void tst_PracticePage::listsThePractices()
{
    PracticePageFixture practice;
    const QList<PracticeOptionRow *> rows = practice.rows();
    // The sizes are compared first, which keeps the index into Practice::all() in range. Comparing
    // by position then proves the order as well as the content.
    QCOMPARE(rows.size(), Practice::all().size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i]->practice(), Practice::all()[i]);
        // The text keys are built from the id: "eyes" gives practice.eyes.title and
        // practice.eyes.guidance.
        const QString key = QStringLiteral("practice.") + rows[i]->practice().id;
        QCOMPARE(rows[i]->title(), Localization::text(key + QStringLiteral(".title"), AppLanguage::english));
        QCOMPARE(rows[i]->guidance(),
                 Localization::text(key + QStringLiteral(".guidance"), AppLanguage::english));
    }
    // Rows follow one another down the list.
    for (qsizetype i = 1; i < rows.size(); ++i)
        QVERIFY(rows[i]->y() > rows[i - 1]->y());
}

void tst_PracticePage::showsEachPhase_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("button");

    const QString lockedNote = QStringLiteral("You can change practices after this break.");
    // Only this phase leaves the choice open. The other three share the same status, note and
    // button text.
    QTest::newRow("ready") << Phase::ready << "Four practices" << false
                           << "Your choice syncs to today's breaks."
                           << "Start with this practice";
    QTest::newRow("running") << Phase::running << "Locked for this break" << true << lockedNote
                             << "Return to these 5 minutes";
    QTest::newRow("paused") << Phase::paused << "Locked for this break" << true << lockedNote
                            << "Return to these 5 minutes";
    // A completed break still locks the choice; it is freed once the break is ended.
    QTest::newRow("completed") << Phase::completed << "Locked for this break" << true << lockedNote
                               << "Return to these 5 minutes";
}

void tst_PracticePage::showsEachPhase()
{
    QFETCH(Phase, phase);
    QFETCH(bool, active);
    PracticePageFixture practice;
    // The page is already open when the phase changes, so its widgets have to follow the model.
    practice.fixture.reach(phase);

    QTEST(practice.status()->text(), "status");
    QCOMPARE(practice.status()->isActive(), active);
    QTEST(practice.note()->text(), "note");
    QTEST(practice.start()->text(), "button");
    // The button stays enabled in every phase, since during a break it leads back to it.
    QVERIFY(practice.start()->isEnabled());
    // The default settings select "breath", and reaching a phase does not change that.
    QCOMPARE(practice.selectedRows(), QStringList{QStringLiteral("breath")});
    for (PracticeOptionRow *row : practice.rows()) {
        // The opacity check below groups as (!active || selected) ? 1.0 : lockedOpacity. With no
        // break every row is at full strength; during one, the rows that are not selected are
        // dimmed.
        QCOMPARE(row->canChange(), !active);
        // Only the break's own practice stays at full strength while the choice is locked.
        QCOMPARE(row->opacity(), !active || row->isSelected() ? 1.0 : PracticeOptionRow::lockedOpacity);
    }
}

void tst_PracticePage::clickingARowChoosesIt_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("guidance");
    QTest::addColumn<QString>("symbol");

    // The expected texts are written out in English, so a wrong translation key shows up here as
    // well.
    QTest::newRow("eyes") << "eyes"
                          << "Eyes 20-20-20"
                          << "Look far away and let your gaze soften"
                          << "eye";
    QTest::newRow("shoulders") << "shoulders"
                               << "Release shoulders"
                               << "Lift on the inhale, lower on the exhale"
                               << "figure.mind.and.body";
    QTest::newRow("window") << "window"
                            << "Walk to the window"
                            << "Leave the screen and look into the distance"
                            << "window.vertical.open";
    // The selected row again changes nothing.
    QTest::newRow("breath again") << "breath"
                                  << "Breathing 4–6"
                                  << "Soften your jaw and let your shoulders drop"
                                  << "wind";
}

void tst_PracticePage::clickingARowChoosesIt()
{
    QFETCH(QString, id);
    PracticePageFixture practice;

    // The page starts with "breath" selected, so the first three rows of data really change the
    // selection.
    PracticePageFixture::click(practice.row(id));

    // The click has to reach the model's settings; the rows and the detail are then checked
    // against the same id.
    QCOMPARE(practice.fixture.model().settings().selectedPracticeID, id);
    QCOMPARE(practice.selectedRows(), QStringList{id});
    QTEST(practice.detailTitle()->text(), "title");
    QTEST(practice.detailGuidance()->text(), "guidance");
    QTEST(practice.detailSymbol()->symbol(), "symbol");
    QCOMPARE(practice.instructions()->text(),
             Localization::text(QStringLiteral("practice.") + id + QStringLiteral(".detail"),
                                AppLanguage::english));
    // The choice is saved with the settings.
    QCOMPARE(SettingsPersistence::load(practice.fixture.harness.settingsPath()).selectedPracticeID, id);
    // Choosing a practice does not start a break.
    QCOMPARE(practice.fixture.phase(), Phase::ready);
}

void tst_PracticePage::choiceIsLockedDuringABreak_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::newRow("running") << Phase::running;
    QTest::newRow("paused") << Phase::paused;
    QTest::newRow("completed") << Phase::completed;
}

void tst_PracticePage::choiceIsLockedDuringABreak()
{
    QFETCH(Phase, phase);
    AppSettings settings = ModelHarness::englishDefaults();
    // Neither of the rows clicked below is the selected one, so a click that got through would
    // change the selection.
    settings.selectedPracticeID = QStringLiteral("window");
    PracticePageFixture practice(settings);
    practice.fixture.reach(phase);

    for (const QString &id : {QStringLiteral("eyes"), QStringLiteral("breath")}) {
        PracticeOptionRow *row = practice.row(id);
        PracticePageFixture::click(row);
        // Hover is set directly here, so the colours are tested with the row certainly counting as
        // hovered.
        row->hover().setHovered(true);
        // A locked row shows no hover colours.
        QCOMPARE(row->background(), Theme::app.resolve());
        QCOMPARE(row->borderColor(), Theme::line.resolve());
    }
    // The lock has to hold in the settings, in the list and in the detail, so a change in just one
    // of them fails too.
    QCOMPARE(practice.fixture.model().settings().selectedPracticeID, QStringLiteral("window"));
    QCOMPARE(practice.selectedRows(), QStringList{QStringLiteral("window")});
    QCOMPARE(practice.detailTitle()->text(), QStringLiteral("Walk to the window"));

    // Once the break is over the choice is free again.
    practice.fixture.model().endBreak();
    // The same row that refused the click above now accepts it, without the page being opened
    // again.
    PracticePageFixture::click(practice.row(QStringLiteral("eyes")));
    QCOMPARE(practice.selectedRows(), QStringList{QStringLiteral("eyes")});
}

// The order of precedence is selected, then locked, then hovered. A selected row keeps its colours
// whatever the other two are, and hover shows only on a row that is neither selected nor locked.
void tst_PracticePage::hoverLook_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("border");

    const QColor pale = Theme::pale.resolve();
    const QColor selectedBorder = Theme::accent.resolve(0.45);
    QTest::newRow("resting") << false << false << false << Theme::app.resolve() << Theme::line.resolve();
    QTest::newRow("hovered") << false << false << true << Theme::soft.resolve()
                             << Theme::secondary.resolve(0.35);
    QTest::newRow("selected") << true << false << false << pale << selectedBorder;
    QTest::newRow("selected, hovered") << true << false << true << pale << selectedBorder;
    QTest::newRow("locked, hovered") << false << true << true << Theme::app.resolve()
                                     << Theme::line.resolve();
    QTest::newRow("locked selected, hovered") << true << true << true << pale << selectedBorder;
}

void tst_PracticePage::hoverLook()
{
    QFETCH(bool, selected);
    QFETCH(bool, active);
    QFETCH(bool, hovered);
    PracticePageFixture practice;
    if (active)
        practice.fixture.reach(Phase::running);
    // "breath" is the default selection, so the choice of row gives the wanted state without a
    // click. During a break a click could not select anything.
    PracticeOptionRow *row = practice.row(selected ? QStringLiteral("breath") : QStringLiteral("eyes"));
    QCOMPARE(row->isSelected(), selected);

    // The pointer entering the row, as the window delivers it.
    if (hovered) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), row->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(row, &enter);
    }

    // A locked row still records that the pointer is over it; only its colours ignore this.
    QCOMPARE(row->hover().isHovered(), hovered);
    QTEST(row->background(), "background");
    QTEST(row->borderColor(), "border");
}

void tst_PracticePage::startButtonStartsOrReturns_data()
{
    // "remaining" is the time left after the click. 300 is a full break, and 270 shows that the 30
    // seconds already used are kept, so going back does not restart the break.
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<double>("remaining");
    QTest::newRow("ready starts a break") << Phase::ready << 300.0;
    QTest::newRow("running goes back to it") << Phase::running << 270.0;
    // A paused break goes on from where it stopped, and the phase becomes running again.
    QTest::newRow("paused resumes it") << Phase::paused << 270.0;
    // Nothing is left to return to, so a new break begins with the full 300 seconds.
    QTest::newRow("completed starts another") << Phase::completed << 300.0;
}

void tst_PracticePage::startButtonStartsOrReturns()
{
    QFETCH(Phase, phase);
    AppSettings settings = ModelHarness::englishDefaults();
    // Differs from the default "breath", so the last check proves that the break uses the chosen
    // practice.
    settings.selectedPracticeID = QStringLiteral("eyes");
    PracticePageFixture practice(settings);
    practice.fixture.reach(phase);
    // Set after reach(), so the rest section seen at the end can only come from the click.
    practice.fixture.model().setSection(AppSection::practice);

    PracticePageFixture::click(practice.start());

    QCOMPARE(practice.fixture.phase(), Phase::running);
    QTEST(practice.fixture.model().timer().state().remaining, "remaining");
    QCOMPARE(practice.fixture.model().section(), AppSection::rest);
    QCOMPARE(practice.fixture.model().currentPractice().id, QStringLiteral("eyes"));
}

void tst_PracticePage::followsTheLanguage()
{
    PracticePageFixture practice;
    // Switched while the page is open, so each widget has to replace the English text it already
    // shows.
    practice.fixture.model().setLanguage(AppLanguage::japanese);

    const auto text = [](QStringView key) { return Localization::text(key, AppLanguage::japanese); };
    // Collects the labels whether they are visible or not. The status, note and button are checked
    // through their own accessors below.
    QStringList shown;
    for (const ThemedLabel *label : practice.fixture.page->findChildren<ThemedLabel *>())
        shown.append(label->text());
    for (const QStringView key : {u"practice.title", u"practice.subtitle", u"practice.choose",
                                  u"practice.breath.title", u"practice.breath.guidance"})
        QVERIFY2(shown.contains(text(key)), qPrintable(key.toString()));
    QCOMPARE(practice.status()->text(), text(u"practice.four"));
    QCOMPARE(practice.note()->text(), text(u"practice.canChange"));
    QCOMPARE(practice.start()->text(), text(u"practice.start"));
    QCOMPARE(practice.instructions()->text(), text(u"practice.breath.detail"));
    // The key is made into a QString first because the lambda takes a view. The temporary lives
    // until the end of the whole call, long enough for the lookup.
    for (const PracticeOptionRow *row : practice.rows())
        QCOMPARE(row->title(),
                 text(QString(QStringLiteral("practice.") + row->practice().id + QStringLiteral(".title"))));
}

void tst_PracticePage::screenshots_data()
{
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<Phase>("phase");
    // The row name ends the picture's name, as in "practice-en", so it has to be unique among the
    // rows.
    QTest::newRow("en") << AppLanguage::english << Phase::ready;
    QTest::newRow("ja-running") << AppLanguage::japanese << Phase::running;
}

void tst_PracticePage::screenshots()
{
    // Also true for a variable that is set but empty; then no page is built at all.
    if (qEnvironmentVariableIsEmpty("OSTREL_SCREENSHOTS"))
        QSKIP("set OSTREL_SCREENSHOTS to a folder to render the page");
    QFETCH(AppLanguage, language);
    QFETCH(Phase, phase);
    PracticePageFixture practice(
        PageTestSupport::settingsWith([&](AppSettings &s) { s.language = language; }));
    // The phase has to be reached before the picture is taken, so the running row shows the locked
    // look.
    practice.fixture.reach(phase);
    PageTestSupport::saveScreenshots(*practice.fixture.page,
                                     QStringLiteral("practice-") + QTest::currentDataTag());
}

// Creates the QApplication that the widgets and their mouse events need.
QTEST_MAIN(tst_PracticePage)
#include "tst_PracticePage.moc"
