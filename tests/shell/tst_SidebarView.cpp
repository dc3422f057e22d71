/*
 * Checks the sidebar against a model driven by a harness, mostly by changing the model and reading
 * back what the rows, the card and the labels then show. Clicks go the other way, from a row to
 * the model's section. Each test builds a harness of its own, and the sidebar exists before the
 * changes under test, so it has to follow them and not merely start out right. Time passes only
 * through the harness, which lets a whole break or midnight go by at once.
 */
#include "HoverState.h"
#include "Localization.h"
#include "ShellFixture.h"
#include "SidebarNavRow.h"
#include "SidebarPromise.h"
#include "SidebarTodayCard.h"
#include "SidebarView.h"
#include "ThemedLabel.h"

#include <QSignalSpy>

using Phase = BreakTimer::Phase;
using Marker = SidebarNavRow::Marker;
Q_DECLARE_METATYPE(SidebarNavRow::Marker)

class tst_SidebarView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ModelHarness::isolateStores();
        useHarnessZone();
    }
    void rowsInSectionOrder();
    void selectionFollowsTheSection();
    void clickingARowSetsTheSection();
    void restMarker_data();
    void restMarker();
    void todayCard();
    void todayCardDropsAtMidnight();
    void languageSwitchRenamesEverything();
    void sizes();
};

void tst_SidebarView::rowsInSectionOrder()
{
    ModelHarness harness;
    SidebarView sidebar(harness.start());
    const QList<std::tuple<AppSection, QString, QString>> expected{
        {AppSection::today, "Today", "dial.low"},        {AppSection::rest, "Resting", "pause.circle"},
        {AppSection::schedule, "Schedule", "calendar"},  {AppSection::practice, "Practices", "figure.walk"},
        {AppSection::settings, "Settings", "gearshape"}, {AppSection::about, "About", "info.circle"}};
    // Compared first, so that the indexes below stay within the rows.
    QCOMPARE(sidebar.rows().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto &[section, title, symbol] = expected[i];
        SidebarNavRow *row = sidebar.rows()[i];
        QCOMPARE(row->section(), section);
        QCOMPARE(row->title(), title);
        QCOMPARE(SidebarNavRow::symbolName(section), symbol);
        // Looking a row up by its section must give the very object in the list, as the other
        // tests use both ways.
        QCOMPARE(sidebar.row(section), row);
    }
    QCOMPARE(sidebar.tagline().text(), QStringLiteral("5-Min Quiet Break"));
    QCOMPARE(sidebar.promise().text(), QStringLiteral("One thing at a time.\nBack to work in 5 minutes."));
}

void tst_SidebarView::selectionFollowsTheSection()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    SidebarView sidebar(model);
    for (const AppSection current : allCases<AppSection>()) {
        model.setSection(current);
        // Checking every row after each change also shows that the row selected before has let go.
        for (SidebarNavRow *row : sidebar.rows())
            QCOMPARE(row->isSelected(), row->section() == current);
    }
    // A selected row keeps its look under the pointer.
    SidebarNavRow *row = sidebar.row(AppSection::about);
    // Set directly on the hover state, so no pointer and no shown window are needed.
    row->hover().setHovered(true);
    QVERIFY(row->isSelected());
}

void tst_SidebarView::clickingARowSetsTheSection()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    SidebarView sidebar(model);
    sidebar.resize(SidebarView::sidebarWidth, 700);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    // Ends on today, which the click on the corner below relies on.
    for (const AppSection section : {AppSection::practice, AppSection::about, AppSection::today}) {
        SidebarNavRow *row = sidebar.row(section);
        // The whole row is the target, also its empty right end.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 14, row->height() / 2));
        QCOMPARE(model.section(), section);
        QVERIFY(row->isSelected());
    }
    // The rounded corner itself is outside the row's shape.
    SidebarNavRow *schedule = sidebar.row(AppSection::schedule);
    // The point lies inside the row's rectangle, yet the click must leave the section as the loop
    // left it.
    QTest::mouseClick(schedule, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(model.section(), AppSection::today);
}

void tst_SidebarView::restMarker_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<Marker>("marker");
    QTest::newRow("ready") << Phase::ready << Marker::none;
    QTest::newRow("running: dot") << Phase::running << Marker::dot;
    QTest::newRow("paused: ring") << Phase::paused << Marker::ring;
    QTest::newRow("completed") << Phase::completed << Marker::none;
}

void tst_SidebarView::restMarker()
{
    QFETCH(Phase, phase);
    QFETCH(Marker, marker);
    ModelHarness harness;
    AppModel &model = harness.start();
    SidebarView sidebar(model);
    // The phase is reached after the sidebar is built, so the marker has to change with the model.
    reachPhase(harness, phase);
    QCOMPARE(sidebar.row(AppSection::rest)->restPhase(), std::optional(phase));
    QCOMPARE(sidebar.row(AppSection::rest)->marker(), marker);
    for (SidebarNavRow *row : sidebar.rows()) {
        if (row->section() == AppSection::rest)
            continue;
        // The phase belongs to the rest row alone; the others hold none at all, not even ready.
        QCOMPARE(row->restPhase(), std::nullopt);
        QCOMPARE(row->marker(), Marker::none);
    }
}

void tst_SidebarView::todayCard()
{
    ModelHarness harness;
    // Yesterday's break and one ended early this morning do not count.
    const Date morning = ModelHarness::morning();
    // Written before the model starts, so that it begins with this history. Taking 86400 seconds
    // off the morning puts the completed break a day back, while 3600 leaves the unfinished one on
    // the same day.
    harness.writeHistory(
        {ModelHarness::pastBreak(morning - 3600, false), ModelHarness::pastBreak(morning - 86400, true)});
    AppModel &model = harness.start();
    SidebarView sidebar(model);
    SidebarTodayCard &card = sidebar.todayCard();
    QCOMPARE(card.caption(), QStringLiteral("Rested today"));
    QCOMPARE(card.figures(), QStringLiteral("0 times · 0 min"));
    QVERIFY(!card.restedToday());

    model.startBreak();
    // 30 seconds of a break of 300, so ending it now leaves it incomplete and the figures
    // unchanged.
    harness.tick(30);
    model.endBreak();
    QCOMPARE(card.figures(), QStringLiteral("0 times · 0 min"));

    model.startBreak();
    // The full 300 seconds complete the break by themselves: one more time and 300 / 60 = 5
    // minutes. The card counts it at once, before finishCompletedBreak is called.
    harness.tick(300);
    QCOMPARE(model.timer().state().phase, Phase::completed);
    QCOMPARE(card.figures(), QStringLiteral("1 times · 5 min"));
    QVERIFY(card.restedToday());
}

void tst_SidebarView::todayCardDropsAtMidnight()
{
    // The break runs from 23:50 to 23:55, which leaves five minutes of the same day to check.
    ModelHarness harness(ModelHarness::englishDefaults(),
                         ModelHarness::at(QDate(2024, 3, 12), QTime(23, 50)));
    AppModel &model = harness.start();
    SidebarView sidebar(model);
    model.startBreak();
    harness.tick(300);
    QCOMPARE(sidebar.todayCard().figures(), QStringLiteral("1 times · 5 min"));
    // Leaving the completed phase must not take the break out of the day's figures.
    model.finishCompletedBreak();

    // 299 seconds after 23:55:00 it is 23:59:59, still the same day.
    harness.fireClock(4 * 60 + 59);
    QCOMPARE(sidebar.todayCard().figures(), QStringLiteral("1 times · 5 min"));
    // Two more seconds make it 00:00:01. No break starts or ends here, so the passing of the day
    // alone has to clear the figures.
    harness.fireClock(2);
    QCOMPARE(sidebar.todayCard().figures(), QStringLiteral("0 times · 0 min"));
    QVERIFY(!sidebar.todayCard().restedToday());
}

void tst_SidebarView::languageSwitchRenamesEverything()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    SidebarView sidebar(model);
    QSignalSpy changes(&model, &AppModel::changed);
    model.setLanguage(AppLanguage::japanese);
    QVERIFY(!changes.isEmpty());

    const AppLanguage ja = AppLanguage::japanese;
    // Expected texts come from the same table the application uses, so this checks that each label
    // was renewed, not how it is worded.
    for (SidebarNavRow *row : sidebar.rows())
        QCOMPARE(row->title(), Localization::text(titleKey(row->section()), ja));
    QCOMPARE(sidebar.tagline().text(), Localization::text(u"app.tagline", ja));
    QCOMPARE(sidebar.todayCard().caption(), Localization::text(u"sidebar.todayBreaks", ja));
    // With no break in the history both numbers are 0, each put into its own translated pattern.
    QCOMPARE(sidebar.todayCard().figures(), Localization::text(u"sidebar.times", ja).arg(0) +
                                                QStringLiteral(" · ") +
                                                Localization::text(u"settings.minutes", ja).arg(0));
    QCOMPARE(sidebar.promise().text(), Localization::text(u"sidebar.promise", ja));
    // The comparisons above would also hold if the table answered in English; this one would not.
    QVERIFY(sidebar.row(AppSection::today)->title() != QStringLiteral("Today"));
    // The product name is not translated.
    const QList<ThemedLabel *> labels = sidebar.findChildren<ThemedLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [](ThemedLabel *label) { return label->text() == QStringLiteral("Ostrel"); }));
}

void tst_SidebarView::sizes()
{
    ModelHarness harness;
    SidebarView sidebar(harness.start());
    // The width asked for is larger than the sidebar allows and must not be taken.
    sidebar.resize(400, 680);
    QCOMPARE(sidebar.width(), SidebarView::sidebarWidth);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    // 18 points each side: every row and the card are 188 points wide, the first row 42 + brand below the
    // top.
    for (SidebarNavRow *row : sidebar.rows()) {
        QCOMPARE(row->x(), 18);
        QCOMPARE(row->width(), SidebarView::sidebarWidth - 36);
    }
    QCOMPARE(sidebar.todayCard().width(), SidebarView::sidebarWidth - 36);
    // bottom() is the last row of pixels inside the rectangle, y + height - 1, so the 1 is added
    // to get the edge. 20 points stay free below the promise.
    QCOMPARE(sidebar.promise().geometry().bottom() + 1, sidebar.height() - 20);
    // The gap between two neighbouring rows. With the upper one at y 100 and 36 high, bottom() is
    // 135, and a lower one at 140 gives 140 - 135 - 1 = 4.
    QCOMPARE(sidebar.row(AppSection::rest)->y() - sidebar.row(AppSection::today)->geometry().bottom() - 1, 4);
}

QTEST_MAIN(tst_SidebarView)
#include "tst_SidebarView.moc"
