/*
 * Checks the menu of break commands against a live model: its items and shortcuts, the text and
 * state of the break items in each timer phase, and what triggering them does to the model. The
 * harness starts a model, the menu is built on it, and only then is the phase or the language
 * changed, so the menu has to follow changes rather than read the model once. Actions are
 * triggered directly, without showing the menu.
 */
#include "CommandMenu.h"
#include "Localization.h"
#include "ShellFixture.h"

#include <QApplication>

using Phase = BreakTimer::Phase;

class tst_CommandMenu final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, as the stores must be isolated before the first harness starts a
    // model.
    void initTestCase() { ModelHarness::isolateStores(); }
    void itemsAndShortcuts();
    void byPhase_data();
    void byPhase();
    void toggleMovesThroughThePhases_data();
    void toggleMovesThroughThePhases();
    void endEndsAnActiveBreak_data();
    void endEndsAnActiveBreak();
    void sectionItemsOnlySetTheSection();
    void textsFollowTheLanguage();
};

void tst_CommandMenu::itemsAndShortcuts()
{
    ModelHarness harness;
    CommandMenu menu(harness.start());
    QCOMPARE(menu.objectName(), QStringLiteral("commands.menu"));
    QCOMPARE(menu.title(), QStringLiteral("Break"));

    const QList<QAction *> items = menu.actions();
    // Two break items, one separator and five sections make eight, so the sections begin at index
    // 3 and the last, settings, is at 3 + 4 = 7.
    QCOMPARE(items.size(), 8);
    QCOMPARE(items[0], menu.toggleAction());
    QCOMPARE(items[1], menu.endAction());
    QVERIFY(items[2]->isSeparator());
    const QList<std::pair<AppSection, QString>> sections{{AppSection::today, QStringLiteral("Today")},
                                                         {AppSection::rest, QStringLiteral("Resting")},
                                                         {AppSection::schedule, QStringLiteral("Schedule")},
                                                         {AppSection::practice, QStringLiteral("Practices")},
                                                         {AppSection::settings, QStringLiteral("Settings")}};
    for (qsizetype i = 0; i < sections.size(); ++i) {
        QCOMPARE(items[3 + i], menu.sectionAction(sections[i].first));
        QCOMPARE(items[3 + i]->text(), sections[i].second);
    }
    // The about section has no item in this menu, and asking for it gives a null pointer instead
    // of creating one.
    QCOMPARE(menu.sectionAction(AppSection::about), nullptr);

    QCOMPARE(menu.toggleAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Space")));
    QCOMPARE(menu.endAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(menu.sectionAction(AppSection::today)->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    QCOMPARE(menu.sectionAction(AppSection::rest)->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    QCOMPARE(menu.sectionAction(AppSection::schedule)->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    QCOMPARE(menu.sectionAction(AppSection::practice)->shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    QCOMPARE(menu.sectionAction(AppSection::settings)->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    // The end item is left out because no break is active yet, and then it is disabled; byPhase
    // checks it in each phase.
    for (QAction *item : items)
        QVERIFY(item->isSeparator() || item == menu.endAction() || item->isEnabled());
}

void tst_CommandMenu::byPhase_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("toggleText");
    QTest::addColumn<bool>("endEnabled");
    QTest::newRow("ready") << Phase::ready << "Start" << false;
    QTest::newRow("running") << Phase::running << "Pause" << true;
    QTest::newRow("paused") << Phase::paused << "Resume" << true;
    // A completed break still counts as one to end, so the end item stays enabled until the phase
    // is back to ready.
    QTest::newRow("completed") << Phase::completed << "Again" << true;
}

void tst_CommandMenu::byPhase()
{
    QFETCH(Phase, phase);
    QFETCH(QString, toggleText);
    QFETCH(bool, endEnabled);
    ModelHarness harness;
    CommandMenu menu(harness.start());
    // The menu already exists when the phase changes, so its text and state must come from an
    // update.
    reachPhase(harness, phase);
    QCOMPARE(menu.toggleAction()->text(), toggleText);
    QCOMPARE(menu.endAction()->text(), QStringLiteral("End break"));
    QCOMPARE(menu.endAction()->isEnabled(), endEnabled);
    QVERIFY(menu.toggleAction()->isEnabled());
}

void tst_CommandMenu::toggleMovesThroughThePhases_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<Phase>("after");
    QTest::addColumn<double>("remainingAfter");
    // A new start always has the full 300 seconds. Pausing keeps the 299.2 that were left and
    // resuming goes on from 290, so a toggle that restarted the break would be caught by either
    // row.
    QTest::newRow("ready starts") << Phase::ready << Phase::running << 300.0;
    QTest::newRow("running pauses") << Phase::running << Phase::paused << 299.2;
    QTest::newRow("paused resumes") << Phase::paused << Phase::running << 290.0;
    QTest::newRow("completed starts again") << Phase::completed << Phase::running << 300.0;
}

void tst_CommandMenu::toggleMovesThroughThePhases()
{
    QFETCH(Phase, phase);
    QFETCH(Phase, after);
    QFETCH(double, remainingAfter);
    ModelHarness harness;
    AppModel &model = harness.start();
    CommandMenu menu(model);
    reachPhase(harness, phase);
    menu.toggleAction()->trigger();
    QCOMPARE(model.timer().state().phase, after);
    // Compared with a tolerance, since the remaining time comes from floating-point subtraction.
    QVERIFY(qAbs(model.timer().state().remaining - remainingAfter) < 1e-6);
    // In all four phases the toggle also leads to the resting section.
    QCOMPARE(model.section(), AppSection::rest);
}

void tst_CommandMenu::endEndsAnActiveBreak_data()
{
    QTest::addColumn<Phase>("phase");
    // QAction::trigger does nothing on a disabled action, which is what this row relies on.
    QTest::newRow("ready: disabled, nothing happens") << Phase::ready;
    QTest::newRow("running") << Phase::running;
    QTest::newRow("paused") << Phase::paused;
    QTest::newRow("completed") << Phase::completed;
}

void tst_CommandMenu::endEndsAnActiveBreak()
{
    QFETCH(Phase, phase);
    ModelHarness harness;
    AppModel &model = harness.start();
    CommandMenu menu(model);
    reachPhase(harness, phase);
    // Set to a section that is neither the resting one nor today, so that the move to today is
    // visible and, for the ready phase, so is the absence of a move.
    model.setSection(AppSection::schedule);
    // Used only in the ready branch, where no session may be added.
    const qsizetype sessions = model.sessions().size();

    menu.endAction()->trigger();
    QCOMPARE(model.timer().state().phase, Phase::ready);
    if (phase == Phase::ready) {
        QCOMPARE(model.section(), AppSection::schedule);
        QCOMPARE(model.sessions().size(), sessions);
        QCOMPARE(harness.activations, 0);
    } else {
        QCOMPARE(model.section(), AppSection::today);
        // Ending the break also has to bring the menu back to its ready state, with nothing to end
        // and a toggle that starts.
        QVERIFY(!menu.endAction()->isEnabled());
        QCOMPARE(menu.toggleAction()->text(), QStringLiteral("Start"));
    }
}

void tst_CommandMenu::sectionItemsOnlySetTheSection()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    CommandMenu menu(model);
    // Today comes last, after settings, so that its item has a change to make as well.
    for (const AppSection section : {AppSection::rest, AppSection::schedule, AppSection::practice,
                                     AppSection::settings, AppSection::today}) {
        menu.sectionAction(section)->trigger();
        QCOMPARE(model.section(), section);
    }
    // No window was opened or activated on the way.
    QCOMPARE(harness.activations, 0);
    // The list also holds hidden widgets, so visibility is what counts, not whether the list is
    // empty.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(
        std::none_of(windows.begin(), windows.end(), [](QWidget *window) { return window->isVisible(); }));
    QCOMPARE(model.timer().state().phase, Phase::ready);
}

void tst_CommandMenu::textsFollowTheLanguage()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    CommandMenu menu(model);
    // Changed after the menu was built, so the existing actions have to take new texts.
    model.setLanguage(AppLanguage::french);
    const auto french = [](QStringView key) { return Localization::text(key, AppLanguage::french); };
    QCOMPARE(menu.title(), french(u"commands.menu"));
    QCOMPARE(menu.toggleAction()->text(), french(u"action.start"));
    QCOMPARE(menu.endAction()->text(), french(u"commands.end"));
    QCOMPARE(menu.sectionAction(AppSection::today)->text(), french(u"commands.today"));
    QCOMPARE(menu.sectionAction(AppSection::rest)->text(), french(u"commands.rest"));
    QCOMPARE(menu.sectionAction(AppSection::schedule)->text(), french(u"commands.schedule"));
    QCOMPARE(menu.sectionAction(AppSection::practice)->text(), french(u"commands.practice"));
    QCOMPARE(menu.sectionAction(AppSection::settings)->text(), french(u"commands.settings"));
    // Guards the comparisons above: if the French lookup fell back to English, they would hold
    // without any translation.
    QVERIFY(menu.title() != QStringLiteral("Break"));
}

// Menus and actions are widgets code and need a QApplication, so the guiless main of the service
// tests would not do here.
QTEST_MAIN(tst_CommandMenu)
#include "tst_CommandMenu.moc"
