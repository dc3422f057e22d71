/*
 * Checks the tray's menu and label against the model they follow: texts, which entries show or can
 * be chosen, countdowns, and how well the mark stands out from a panel. A test starts a model,
 * attaches the menu and, where needed, the label, moves the clock or triggers entries, and reads
 * the results back. Whether the menu counts as open matters, because a closed one does not follow
 * the seconds. The icon tests render the mark to pixels, and those that switch between light and
 * dark change a setting shared by the whole process, so they end on light.
 */
#include "Appearance.h"
#include "Localization.h"
#include "MenuBarContent.h"
#include "MenuBarLabel.h"
#include "PanelContrast.h"
#include "ShellFixture.h"
#include "Theme.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>

using Phase = BreakTimer::Phase;

namespace {
/// The tray host asks for the menu's contents as it opens it.
void open(MenuBarContent &menu)
{
    // No popup appears. The signal alone makes the menu refresh, and it counts as open until
    // aboutToHide().
    Q_EMIT menu.aboutToShow();
}
} // namespace

class tst_MenuBarContent final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }
    void rows_data();
    void rows();
    void entriesInOrder();
    void countdownsFollowTheClock();
    void catchesUpAsItOpens();
    void actions();
    void completedBreakStartsAgainOrEnds();
    void french();
    void longCountdownsKeepTheirMinutes();
    void icon();
    void panelIconReadsOnDarkAndLightPanels_data();
    void panelIconReadsOnDarkAndLightPanels();
    void aSwitchLeavesTheTrayMarkAsItIs();
};

void tst_MenuBarContent::rows_data()
{
    QTest::addColumn<bool>("remindersOn");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("remaining");
    // Reset belongs to the reminder countdown, so it is enabled only in the row with reminders on
    // and no break.
    QTest::addColumn<bool>("resetEnabled");
    QTest::addColumn<QString>("toggle");

    // Nothing has elapsed yet, so the whole reminder interval of 90 minutes shows.
    QTest::newRow("reminders on") << true << Phase::ready << "90:00"
                                  << "Next reminder in 90:00"
                                  << "" << true << "Start a five-minute break";
    // The empty label stands for no label at all, which rows() checks separately.
    QTest::newRow("reminders off") << false << Phase::ready << ""
                                   << "Break reminders are off"
                                   << "" << false << "Start a five-minute break";
    // Seconds are rounded up: 299.2 becomes 300 and reads 05:00, where rounding to the nearest
    // would give 04:59.
    QTest::newRow("running, 299.2 s left") << true << Phase::running << "05:00"
                                           << "Ostrel · In progress"
                                           << "Remaining 5 min 0 sec" << false << "Pause";
    QTest::newRow("paused") << true << Phase::paused << "04:50"
                            << "Ostrel · Paused"
                            << "Remaining 4 min 50 sec" << false << "Resume";
    // A completed break still has a label, 00:00, and its own status. The reminder countdown comes
    // back only when the phase is ready again.
    QTest::newRow("completed") << true << Phase::completed << "00:00"
                               << "Ostrel · Completed"
                               << "Remaining 0 min 0 sec" << false << "Again";
    // During a break, label and status come from the break, whatever the reminder setting.
    QTest::newRow("break with reminders off") << false << Phase::running << "05:00"
                                              << "Ostrel · In progress"
                                              << "Remaining 5 min 0 sec" << false << "Pause";
}

void tst_MenuBarContent::rows()
{
    QFETCH(bool, remindersOn);
    QFETCH(Phase, phase);
    QFETCH(QString, label);
    QFETCH(QString, status);
    QFETCH(QString, remaining);
    QFETCH(bool, resetEnabled);
    QFETCH(QString, toggle);

    AppSettings settings = ModelHarness::englishDefaults();
    settings.remindersEnabled = remindersOn;
    ModelHarness harness(settings);
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    // Opened before the phase is reached, so the checks below see an open menu following the model
    // and not just its first filling.
    open(menu);
    MenuBarLabel tray(model, menu);
    reachPhase(harness, phase);

    QCOMPARE(MenuBarLabel::text(model).value_or(QString()), label);
    // A missing label and an empty one look the same in the line above, so its absence is checked
    // separately.
    QCOMPARE(MenuBarLabel::text(model).has_value(), !label.isEmpty());
    QCOMPARE(tray.trayIcon().toolTip(), label);
    QCOMPARE(menu.statusLine()->text(), status);
    // The status line is there to be read, so it stays disabled in every phase.
    QVERIFY(!menu.statusLine()->isEnabled());
    // Without a break the line is hidden, not left blank.
    QCOMPARE(menu.remainingLine()->isVisible(), !remaining.isEmpty());
    if (!remaining.isEmpty())
        QCOMPARE(menu.remainingLine()->text(), remaining);
    QCOMPARE(menu.resetAction()->text(), QStringLiteral("Reset"));
    QCOMPARE(menu.resetAction()->isEnabled(), resetEnabled);
    QCOMPARE(menu.toggleAction()->text(), toggle);
    QVERIFY(menu.toggleAction()->isEnabled());
    // A completed break can still be ended, so the entry is hidden only when the phase is ready.
    QCOMPARE(menu.endAction()->isVisible(), phase != Phase::ready);
    QCOMPARE(menu.endAction()->text(), QStringLiteral("End break"));
    QCOMPARE(menu.openAction()->text(), QStringLiteral("Open Ostrel"));
    QCOMPARE(menu.quitAction()->text(), QStringLiteral("Quit Ostrel"));
    // The tray's entries carry no shortcuts, unlike the main window's menus, where Ctrl+Q quits.
    for (QAction *action : menu.actions())
        QVERIFY(action->shortcut().isEmpty());
}

void tst_MenuBarContent::entriesInOrder()
{
    ModelHarness harness;
    MenuBarContent menu(harness.start());
    open(menu);
    const QList<QAction *> entries = menu.actions();
    // The list includes hidden entries, so the remaining time and the end of the break count among
    // the ten although no break is active.
    QCOMPARE(entries.size(), 10);
    QCOMPARE(entries[0], menu.statusLine());
    QCOMPARE(entries[1], menu.remainingLine());
    QVERIFY(entries[2]->isSeparator());
    QCOMPARE(entries[3], menu.resetAction());
    QCOMPARE(entries[4], menu.toggleAction());
    QCOMPARE(entries[5], menu.endAction());
    QVERIFY(entries[6]->isSeparator());
    QCOMPARE(entries[7], menu.openAction());
    QVERIFY(entries[8]->isSeparator());
    QCOMPARE(entries[9], menu.quitAction());
}

void tst_MenuBarContent::countdownsFollowTheClock()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    open(menu);
    MenuBarLabel tray(model, menu);
    // Without an argument the clock moves on by one second, from 90:00 to 89:59.
    harness.fireClock();
    QCOMPARE(tray.trayIcon().toolTip(), QStringLiteral("89:59"));
    QCOMPARE(menu.statusLine()->text(), QStringLiteral("Next reminder in 89:59"));

    reachPhase(harness, Phase::paused);
    QCOMPARE(tray.trayIcon().toolTip(), QStringLiteral("04:50"));
    // A paused break's time stands still while the clock goes on.
    harness.fireClock(30);
    QCOMPARE(tray.trayIcon().toolTip(), QStringLiteral("04:50"));
    QCOMPARE(menu.remainingLine()->text(), QStringLiteral("Remaining 4 min 50 sec"));
}

void tst_MenuBarContent::catchesUpAsItOpens()
{
    ModelHarness harness(ModelHarness::englishDefaults());
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    open(menu);
    // The menu counts as closed from here until open() is called again.
    Q_EMIT menu.aboutToHide();

    // Closed, it follows a new phase at once, but not the seconds of the countdown.
    model.startBreak();
    QCOMPARE(menu.statusLine()->text(), QStringLiteral("Ostrel · In progress"));
    QCOMPARE(menu.toggleAction()->text(), QStringLiteral("Pause"));
    QCOMPARE(menu.remainingLine()->text(), QStringLiteral("Remaining 5 min 0 sec"));
    harness.tick(10.5);
    // 289.5 seconds are left by now, but the closed menu still shows the text from the start of
    // the break.
    QCOMPARE(menu.remainingLine()->text(), QStringLiteral("Remaining 5 min 0 sec"));
    // Opening brings the text up to date before the menu is seen: 289.5 rounds up to 290, which is
    // 4 min 50 sec.
    open(menu);
    QCOMPARE(menu.remainingLine()->text(), QStringLiteral("Remaining 4 min 50 sec"));
    // Open again, it follows each tick: 288.5 seconds round up to 289, which is 4 min 49 sec.
    harness.tick(1);
    QCOMPARE(menu.remainingLine()->text(), QStringLiteral("Remaining 4 min 49 sec"));
}

void tst_MenuBarContent::actions()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    open(menu);

    // Ten minutes off the 90 leave 80:00. Reset then goes back to the full interval, not to the
    // time before the last tick.
    harness.fireClock(600);
    QCOMPARE(menu.statusLine()->text(), QStringLiteral("Next reminder in 80:00"));
    menu.resetAction()->trigger();
    QCOMPARE(menu.statusLine()->text(), QStringLiteral("Next reminder in 90:00"));

    // One entry takes the break through its phases: the first trigger starts it, the second pauses
    // it, and only the separate end entry returns to ready.
    menu.toggleAction()->trigger();
    QCOMPARE(model.timer().state().phase, Phase::running);
    QVERIFY(menu.endAction()->isVisible());
    menu.toggleAction()->trigger();
    QCOMPARE(model.timer().state().phase, Phase::paused);
    menu.endAction()->trigger();
    QCOMPARE(model.timer().state().phase, Phase::ready);
    QVERIFY(!menu.endAction()->isVisible());

    // Opening and quitting are only announced by signals. The menu does neither itself, which is
    // why the quit entry can be triggered here without ending the test.
    QSignalSpy opened(&menu, &MenuBarContent::openRequested);
    QSignalSpy quit(&menu, &MenuBarContent::quitRequested);
    menu.openAction()->trigger();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(quit.size(), 0);
    menu.quitAction()->trigger();
    QCOMPARE(quit.size(), 1);
}

void tst_MenuBarContent::completedBreakStartsAgainOrEnds()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    open(menu);
    reachPhase(harness, Phase::completed);
    // After a completed break the same entry starts a new one with the full 300 seconds and does
    // not resume the old one at zero.
    menu.toggleAction()->trigger();
    QCOMPARE(model.timer().state().phase, Phase::running);
    QCOMPARE(model.timer().state().remaining, 300.0);

    harness.tick(300);
    QCOMPARE(model.timer().state().phase, Phase::completed);
    // Ending a completed break leads back to ready, and the toggle offers a start again.
    menu.endAction()->trigger();
    QCOMPARE(model.timer().state().phase, Phase::ready);
    QCOMPARE(menu.toggleAction()->text(), QStringLiteral("Start a five-minute break"));
}

void tst_MenuBarContent::french()
{
    ModelHarness harness(settingsIn(AppLanguage::french));
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    open(menu);
    MenuBarLabel tray(model, menu);
    const auto french = [](QStringView key) { return Localization::text(key, AppLanguage::french); };

    QCOMPARE(menu.statusLine()->text(), french(u"menu.reminderRemaining").arg(u"90:00"));
    // If the French text had no placeholder, both sides above would lack the time and still be
    // equal. This line makes sure that it is there.
    QVERIFY(menu.statusLine()->text().contains(QStringLiteral("90:00")));
    QCOMPARE(menu.resetAction()->text(), french(u"today.resetCountdown"));
    QCOMPARE(menu.toggleAction()->text(), french(u"menu.startFive"));
    QCOMPARE(menu.openAction()->text(), french(u"menu.open"));
    QCOMPARE(menu.quitAction()->text(), french(u"menu.quit"));
    // The expected texts come from the same lookup as the menu's, so an English text in the French
    // file would pass above. This line shows that the text is really translated.
    QVERIFY(menu.quitAction()->text() != QStringLiteral("Quit Ostrel"));

    reachPhase(harness, Phase::running);
    QCOMPARE(tray.trayIcon().toolTip(), QStringLiteral("05:00"));
    QCOMPARE(menu.statusLine()->text(), french(u"menu.restStatus").arg(french(u"status.running")));
    // Two texts are nested: the spoken time takes 5 and 0 as plain numbers, and the result fills
    // the place in the remaining line. Only the label pads its digits, as in 05:00.
    QCOMPARE(menu.remainingLine()->text(),
             french(u"menu.remaining").arg(french(u"time.spoken").arg(5).arg(0)));
    QCOMPARE(menu.toggleAction()->text(), french(u"action.pause"));
    QCOMPARE(menu.endAction()->text(), french(u"menu.end"));
}

void tst_MenuBarContent::longCountdownsKeepTheirMinutes()
{
    QCOMPARE(MenuBarContent::reminderCountdown(0), QStringLiteral("00:00"));
    QCOMPARE(MenuBarContent::reminderCountdown(5399), QStringLiteral("89:59"));
    // 550 seconds are 9 minutes and 10 seconds, and the minutes are padded to two digits.
    QCOMPARE(MenuBarContent::reminderCountdown(9 * 60 + 10), QStringLiteral("09:10"));
    // Minutes are never turned into hours: 14400 seconds read 240:00. Two digits are the least
    // width and not a limit, as 1000:07 shows.
    QCOMPARE(MenuBarContent::reminderCountdown(240 * 60), QStringLiteral("240:00"));
    QCOMPARE(MenuBarContent::reminderCountdown(1000 * 60 + 7), QStringLiteral("1000:07"));
}

void tst_MenuBarContent::icon()
{
    // The build tree lays the images out as they are installed.
    const QIcon &mark = MenuBarLabel::icon();
    QVERIFY(!mark.isNull());
    const QList<QSize> sizes = mark.availableSizes();
    // The image of 36 pixels serves the same mark of 18 on a screen with a scale of two.
    QVERIFY(sizes.contains(QSize(18, 18)));
    QVERIFY(sizes.contains(QSize(36, 36)));
    // Compares addresses: both calls must return the same icon object, not an equal copy.
    QCOMPARE(&MenuBarLabel::icon(), &mark);
}

void tst_MenuBarContent::panelIconReadsOnDarkAndLightPanels_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("darkAppearance");
    const QList<std::pair<const char *, QColor>> panels{{"Xfce dark", QColor(0x35, 0x35, 0x35)},
                                                        {"light", QColor(0xF0, 0xF0, 0xF0)},
                                                        {"black", Qt::black},
                                                        {"white", Qt::white}};
    // Four panels, four sizes and two appearances give 32 rows.
    for (const auto &[name, panel] : panels) {
        for (const int side : {16, 18, 22, 36}) {
            QTest::addRow("%s, %d px", name, side) << panel << side << false;
            QTest::addRow("%s, %d px, dark appearance", name, side) << panel << side << true;
        }
    }
}

/// Whatever the application's own appearance, the tray mark stands out by at least 3:1 from a
/// dark and a light panel, at the sizes trays ask for.
void tst_MenuBarContent::panelIconReadsOnDarkAndLightPanels()
{
    QFETCH(QColor, panel);
    QFETCH(int, side);
    QFETCH(bool, darkAppearance);
    // Set before the label is created, so that a mark depending on the theme would be drawn in the
    // wrong colours and show up in the reading.
    Theme::setDark(darkAppearance);
    ModelHarness harness;
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    MenuBarLabel tray(model, menu);
    const QImage icon = tray.trayIcon().icon().pixmap(side, side).toImage();
    // Put back before the first check, because a failing check returns at once and would leave the
    // dark theme to the tests that follow.
    Theme::setDark(false);
    QVERIFY(!icon.isNull());

    // The mark is laid over the panel's colour first, since its transparent pixels have no
    // contrast of their own.
    const PanelContrast::Reading reading = PanelContrast::read(PanelContrast::onPanel(icon, panel), panel);
    // What stands out may be the fill inside the outline: allow for the outline's width.
    const int slack = int(std::ceil(side * MenuBarLabel::outlinePerSide)) + 1;
    QVERIFY2(reading.reads(slack), qPrintable(reading.describe()));
}

/// The panel's colour does not follow the application's appearance, so neither does the mark: a
/// switch between light and dark leaves it as it was.
void tst_MenuBarContent::aSwitchLeavesTheTrayMarkAsItIs()
{
    ModelHarness harness(ModelHarness::englishDefaults());
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    MenuBarLabel tray(model, menu);
    // No connection is registered under this name, so the object is not connected and the
    // desktop's own settings cannot reach the test over the bus.
    Appearance appearance(QDBusConnection(QStringLiteral("no bus")));
    // Asks the tray icon anew at each call, so a replaced icon would be noticed.
    const auto mark = [&tray] { return tray.trayIcon().icon().pixmap(QSize(18, 18)).toImage(); };
    const QImage before = mark();
    // Going to dark and then to light makes at least one real switch, whatever the appearance was
    // before, and leaves light for later tests.
    for (const bool dark : {true, false}) {
        appearance.apply(dark ? ThemePreference::dark : ThemePreference::light);
        // Compares the images by their pixels, so a recoloured mark of the same size would fail.
        QCOMPARE(mark(), before);
    }
}

QTEST_MAIN(tst_MenuBarContent)
#include "tst_MenuBarContent.moc"
