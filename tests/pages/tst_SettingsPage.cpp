/*
 * Drives the settings page as a user would and checks that each change reaches the model and comes
 * back to the screen. A test builds a SettingsPageFixture, optionally with altered settings, opens
 * the page, finds controls by object name and clicks them; then it compares the model's settings
 * with what the controls show. The harness behind the fixture stands in for the outside: clock,
 * notifications, login item, overlay and appearance, which a test can set or read. Values the page
 * reads while opening are set before open(), and work posted by the two test buttons is run with
 * runPostedTasks().
 */
#include "Appearance.h"
#include "Localization.h"
#include "PageTestSupport.h"
#include "ReminderIntervalCard.h"
#include "ReminderStyleCard.h"
#include "SettingPresetPill.h"
#include "SettingToggleRow.h"
#include "SettingsPageFixture.h"
#include "StartupCard.h"
#include "StatusDot.h"
#include "Stepper.h"
#include "ToggleSwitch.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using PageTestSupport::settingsWith;

namespace {

// Texts every settings page shows, whatever the settings (the status text aside).
const QStringList pageKeys{
    QStringLiteral("settings.title"),
    QStringLiteral("settings.subtitle"),
    QStringLiteral("settings.intervalTitle"),
    QStringLiteral("settings.intervalSubtitle"),
    QStringLiteral("settings.testReminder"),
    QStringLiteral("settings.custom"),
    QStringLiteral("settings.intervalHint"),
    QStringLiteral("settings.theme"),
    QStringLiteral("settings.theme.system"),
    QStringLiteral("settings.theme.light"),
    QStringLiteral("settings.theme.dark"),
    QStringLiteral("settings.language"),
    QStringLiteral("settings.quietTitle"),
    QStringLiteral("settings.quietToggle"),
    QStringLiteral("settings.quietDescription"),
    QStringLiteral("settings.quietPresets"),
    QStringLiteral("settings.quietCustom"),
    QStringLiteral("settings.quietAdd"),
    QStringLiteral("settings.reminderWays"),
    QStringLiteral("settings.reminderToggle"),
    QStringLiteral("settings.reminderDescription"),
    QStringLiteral("settings.fullscreenToggle"),
    QStringLiteral("settings.fullscreenDescription"),
    QStringLiteral("settings.soundToggle"),
    QStringLiteral("settings.soundDescription"),
    QStringLiteral("settings.permission"),
    QStringLiteral("settings.testNotification"),
    QStringLiteral("settings.widgetTitle"),
    QStringLiteral("settings.widgetSubtitle"),
    QStringLiteral("settings.widgetToggle"),
    QStringLiteral("settings.widgetDescription"),
    QStringLiteral("settings.widgetInstructions"),
    QStringLiteral("settings.startup"),
    QStringLiteral("settings.launch"),
    QStringLiteral("settings.launchDescription"),
    QStringLiteral("settings.privacy"),
};

// Order matters: the names are compared with five consecutive texts on the page and, by index,
// with the items of the language menu.
const QStringList languageNames{QStringLiteral("English"), QStringLiteral("简体中文"),
                                QStringLiteral("繁體中文"), QStringLiteral("日本語"),
                                QStringLiteral("Français")};

// Goes through the card's own formatter so that expected texts follow each language. In
// intervalPillSelectsAndReplans a local variable of the same name hides this helper, so that test
// spells its text out.
QString minutes(qint64 value, AppLanguage language)
{
    return ReminderIntervalCard::minutesText(value, language);
}

} // namespace

// Each test function builds its own fixture, so changed settings and fake services do not carry
// over. The theme and the application palette are global, and the one test that changes them puts
// them back.
class tst_SettingsPage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    void showsEveryTextInTheLanguage_data()
    {
        QTest::addColumn<AppLanguage>("language");
        for (const AppLanguage language : allCases<AppLanguage>())
            QTest::newRow(qPrintable(rawValue(language))) << language;
    }

    void showsEveryTextInTheLanguage()
    {
        QFETCH(AppLanguage, language);
        SettingsPageFixture fixture(settingsWith([&](AppSettings &s) { s.language = language; }));
        fixture.open();
        const QStringList shown = fixture.shownTexts();
        for (const QString &key : pageKeys)
            QVERIFY2(shown.contains(Localization::text(key, language)), qPrintable(key));
        QVERIFY(shown.contains(Localization::text(u"notification.authorized", language)));
        for (const qint64 value : ReminderIntervalCard::presets)
            QVERIFY(shown.contains(minutes(value, language)));
        // Listed by their own names in every language.
        QCOMPARE(shown.mid(shown.indexOf(QStringLiteral("English")), 5), languageNames);
    }

    void languageMenuSwitchesThePageAtOnce()
    {
        SettingsPageFixture fixture;
        fixture.open();
        auto *menu = fixture.find<QComboBox>(QStringLiteral("languageMenu"));
        QCOMPARE(menu->currentText(), QStringLiteral("English"));

        // Japanese is the fourth item.
        menu->setFocus();
        // English is at index 0, so three presses reach index 3. Each press selects the next item
        // at once, which means the page also passes through both Chinese variants before it
        // settles on Japanese.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(fixture.model().settings().language, AppLanguage::japanese);
        QCOMPARE(menu->currentText(), QStringLiteral("日本語"));

        const QStringList shown = fixture.shownTexts();
        for (const QString &key : pageKeys) {
            QVERIFY2(shown.contains(Localization::text(key, AppLanguage::japanese)), qPrintable(key));
            const QString englishText = Localization::text(key, AppLanguage::english);
            // A key may read the same in both languages; for such a key the absence of the English
            // text would prove nothing, and the check would fail on a correct page.
            if (englishText != Localization::text(key, AppLanguage::japanese))
                QVERIFY2(!shown.contains(englishText), qPrintable(key));
        }
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("intervalStepperLabel"))->text(),
                 minutes(90, AppLanguage::japanese));
        // The names must not be translated along with the page, or a user could not find their own
        // language again.
        for (int i = 0; i < menu->count(); ++i)
            QCOMPARE(menu->itemText(i), languageNames[i]);
    }

    void intervalPillSelectsAndReplans_data()
    {
        QTest::addColumn<qint64>("minutes");
        for (const qint64 value : ReminderIntervalCard::presets)
            QTest::addRow("%lld", qlonglong(value)) << value;
    }

    void intervalPillSelectsAndReplans()
    {
        QFETCH(qint64, minutes);
        // Without quiet hours the next break is simply now plus the interval, with nothing moving
        // it out of a quiet period.
        SettingsPageFixture fixture(settingsWith([](AppSettings &s) { s.quietHoursEnabled = false; }));
        fixture.open();
        // Moves the clock off the start time, so the date below shows that the countdown begins at
        // the click and not when the page opened. For 30 minutes it must be 1800 seconds after the
        // click.
        fixture.harness.clock.advance(125);
        fixture.find<SettingPresetPill>(QStringLiteral("intervalPill%1").arg(minutes))->click();

        QCOMPARE(fixture.model().settings().reminderIntervalMinutes, minutes);
        QCOMPARE(fixture.model().nextBreakDate(), fixture.harness.clock.now() + double(minutes) * 60);
        for (const qint64 value : ReminderIntervalCard::presets) {
            const auto *pill = fixture.find<SettingPresetPill>(QStringLiteral("intervalPill%1").arg(value));
            QCOMPARE(pill->isSelected(), value == minutes);
        }
        QCOMPARE(fixture.find<Stepper>(QStringLiteral("intervalStepper"))->value(), minutes);
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("intervalStepperLabel"))->text(),
                 QStringLiteral("%1 min").arg(minutes));
    }

    // Clicking the pill that is already selected keeps it selected but still plans the break anew.
    // After 600 seconds a kept countdown would have 4800 seconds left; the test wants the full
    // 5400.
    void selectedPillClickedAgainRestartsTheCountdown()
    {
        SettingsPageFixture fixture(settingsWith([](AppSettings &s) { s.quietHoursEnabled = false; }));
        fixture.open();
        auto *pill = fixture.find<SettingPresetPill>(QStringLiteral("intervalPill90"));
        QVERIFY(pill->isSelected());
        fixture.harness.clock.advance(600);
        pill->click();
        QVERIFY(pill->isSelected());
        QCOMPARE(fixture.model().nextBreakDate(), fixture.harness.clock.now() + 90 * 60);
    }

    // The interval runs from 1 to 240 minutes. The last column says whether the result matches a
    // preset: stepping 31 down gives 30, which has a pill, while 90 up gives 91, which has none.
    void stepperStepsWithinBounds_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("pillSelected");
        // The numbers are wrapped in qint64 because a test data cell must have exactly the type of
        // its column; a bare 90 is an int.
        QTest::newRow("90 up") << qint64(90) << 1 << qint64(91) << false;
        QTest::newRow("31 down") << qint64(31) << -1 << qint64(30) << true;
        QTest::newRow("2 down") << qint64(2) << -1 << qint64(1) << true;
        QTest::newRow("1 down is not offered") << qint64(1) << -1 << qint64(1) << true;
        QTest::newRow("240 up is not offered") << qint64(240) << 1 << qint64(240) << false;
        QTest::newRow("239 up") << qint64(239) << 1 << qint64(240) << false;
    }

    void stepperStepsWithinBounds()
    {
        QFETCH(qint64, stored);
        QFETCH(int, direction);
        QFETCH(qint64, expected);
        QFETCH(bool, pillSelected);
        SettingsPageFixture fixture(
            settingsWith([&](AppSettings &s) { s.reminderIntervalMinutes = stored; }));
        fixture.open();
        auto *stepper = fixture.find<Stepper>(QStringLiteral("intervalStepper"));
        QSignalSpy steps(stepper, &Stepper::stepped);

        // The half of the stepper the user presses: the upper one steps up.
        const QPoint half(stepper->width() / 2,
                          direction > 0 ? stepper->height() / 4 : stepper->height() * 3 / 4);
        QTest::mouseClick(stepper, Qt::LeftButton, {}, half);

        // At a bound the press must be silent: no signal at all, not one that repeats the old
        // value. The rows mark this case by having expected equal to stored.
        QCOMPARE(steps.size(), expected == stored ? 0 : 1);
        QCOMPARE(fixture.model().settings().reminderIntervalMinutes, expected);
        QCOMPARE(stepper->value(), expected);
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("intervalStepperLabel"))->text(),
                 QStringLiteral("%1 min").arg(expected));
        bool anySelected = false;
        for (const qint64 value : ReminderIntervalCard::presets)
            anySelected |=
                fixture.find<SettingPresetPill>(QStringLiteral("intervalPill%1").arg(value))->isSelected();
        QCOMPARE(anySelected, pillSelected);
        // Checked against the new value: stepping 239 up to 240 must end stepping up, and stepping
        // 2 down to 1 must end stepping down.
        QCOMPARE(stepper->canStepUp(), expected < 240);
        QCOMPARE(stepper->canStepDown(), expected > 1);
    }

    void themeSegmentsCallTheAppearance_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<ThemePreference>("preference");
        QTest::newRow("light") << 1 << ThemePreference::light;
        QTest::newRow("dark") << 2 << ThemePreference::dark;
    }

    void themeSegmentsCallTheAppearance()
    {
        QFETCH(int, segment);
        QFETCH(ThemePreference, preference);
        SettingsPageFixture fixture;
        fixture.open();
        auto *segments = fixture.find<SegmentedControl>(QStringLiteral("themeSegments"));
        QCOMPARE(segments->currentIndex(), 0);
        // Opening the page may already have applied a theme, so the click is measured as one more
        // entry rather than as a fixed count.
        const int applied = int(fixture.harness.appearance.size());

        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(segment).center().toPoint());
        QCOMPARE(fixture.model().settings().themePreference, preference);
        QCOMPARE(fixture.harness.appearance.size(), applied + 1);
        QCOMPARE(fixture.harness.appearance.last(), preference);
        QCOMPARE(segments->currentIndex(), segment);

        // Back to following the system.
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->segmentRect(0).center().toPoint());
        QCOMPARE(fixture.model().settings().themePreference, ThemePreference::system);
    }

    // Pairs the object name of each switch with a function that reads its setting, so one test
    // body serves all six rows.
    void switchesCallTheirOperation_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<std::function<bool(const AppSettings &)>>("field");
        using Field = std::function<bool(const AppSettings &)>;
        // The lambda is wrapped in Field because << takes the cell's type from its argument, and a
        // bare lambda has a type of its own that does not match the column.
        QTest::newRow("reminders") << QStringLiteral("remindersToggle")
                                   << Field([](const AppSettings &s) { return s.remindersEnabled; });
        QTest::newRow("full screen") << QStringLiteral("fullScreenToggle") << Field([](const AppSettings &s) {
            return s.fullScreenReminderEnabled;
        });
        QTest::newRow("sound") << QStringLiteral("soundToggle")
                               << Field([](const AppSettings &s) { return s.soundEnabled; });
        QTest::newRow("desktop widget") << QStringLiteral("desktopWidgetToggle")
                                        << Field([](const AppSettings &s) { return s.desktopWidgetEnabled; });
        QTest::newRow("launch at login") << QStringLiteral("launchAtLoginToggle")
                                         << Field([](const AppSettings &s) { return s.launchAtLogin; });
        QTest::newRow("quiet hours") << QStringLiteral("quietHoursToggle")
                                     << Field([](const AppSettings &s) { return s.quietHoursEnabled; });
    }

    void switchesCallTheirOperation()
    {
        QFETCH(QString, row);
        QFETCH(std::function<bool(const AppSettings &)>, field);
        SettingsPageFixture fixture;
        fixture.open();
        auto *toggle = fixture.find<SettingToggleRow>(row);
        // The starting value is read rather than assumed, as the same body serves switches that
        // start on and ones that start off.
        const bool before = field(fixture.model().settings());
        QCOMPARE(toggle->isOn(), before);

        QTest::mouseClick(toggle->toggleSwitch(), Qt::LeftButton);
        QCOMPARE(field(fixture.model().settings()), !before);
        QCOMPARE(toggle->isOn(), !before);
        // Reads the settings file back, so the change must be on disk as soon as the click returns
        // and not only in memory.
        QCOMPARE(field(SettingsPersistence::load(fixture.harness.settingsPath())), !before);

        QTest::mouseClick(toggle->toggleSwitch(), Qt::LeftButton);
        QCOMPARE(field(fixture.model().settings()), before);
        QCOMPARE(toggle->isOn(), before);
    }

    // The row is disabled and dimmed while reminders are off, but its stored value is kept, so
    // turning reminders on again brings the row back as it was.
    void fullScreenRowFollowsReminders()
    {
        SettingsPageFixture fixture;
        fixture.open();
        auto *fullScreen = fixture.find<SettingToggleRow>(QStringLiteral("fullScreenToggle"));
        const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(fullScreen->graphicsEffect());
        // The dimming is done by an opacity effect on the row; the cast gives null if it is
        // missing or of another kind, so this check protects the reads below.
        QVERIFY(effect);
        QVERIFY(fullScreen->isEnabled());
        QCOMPARE(effect->opacity(), 1.0);

        QTest::mouseClick(fixture.find<SettingToggleRow>(QStringLiteral("remindersToggle"))->toggleSwitch(),
                          Qt::LeftButton);
        QCOMPARE(fixture.model().settings().remindersEnabled, false);
        QVERIFY(!fullScreen->isEnabled());
        QCOMPARE(effect->opacity(), 0.5);
        // Dimmed, it ignores clicks and keeps showing the stored value.
        QTest::mouseClick(fullScreen->toggleSwitch(), Qt::LeftButton);
        QCOMPARE(fixture.model().settings().fullScreenReminderEnabled, true);
        QVERIFY(fullScreen->isOn());

        QTest::mouseClick(fixture.find<SettingToggleRow>(QStringLiteral("remindersToggle"))->toggleSwitch(),
                          Qt::LeftButton);
        QVERIFY(fullScreen->isEnabled());
        QCOMPARE(effect->opacity(), 1.0);
        QVERIFY(fullScreen->isOn());
        QTest::mouseClick(fullScreen->toggleSwitch(), Qt::LeftButton);
        QCOMPARE(fixture.model().settings().fullScreenReminderEnabled, false);
    }

    // Each row alters one setting from the defaults. Only the first is expected to disable
    // anything; turning full screen itself off must leave its row usable, or it could not be
    // turned on again.
    void everyControlButTheFullScreenRowStaysEnabled_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::newRow("reminders off") << settingsWith([](AppSettings &s) { s.remindersEnabled = false; });
        QTest::newRow("full screen off")
            << settingsWith([](AppSettings &s) { s.fullScreenReminderEnabled = false; });
        QTest::newRow("quiet hours off") << settingsWith([](AppSettings &s) { s.quietHoursEnabled = false; });
        QTest::newRow("custom interval")
            << settingsWith([](AppSettings &s) { s.reminderIntervalMinutes = 45; });
        QTest::newRow("empty custom list")
            << settingsWith([](AppSettings &s) { s.quietHoursPeriods = QList<QuietHoursPeriod>(); });
    }

    void everyControlButTheFullScreenRowStaysEnabled()
    {
        QFETCH(AppSettings, settings);
        SettingsPageFixture fixture(settings);
        fixture.open();
        const QWidget *fullScreen = fixture.find<SettingToggleRow>(QStringLiteral("fullScreenToggle"));
        for (const QWidget *control : fixture.page->findChildren<QWidget *>()) {
            // isAncestorOf does not count the widget itself, so the row is compared separately.
            // Its children are left out with it because disabling a widget disables them as well.
            const bool inFullScreenRow = control == fullScreen || fullScreen->isAncestorOf(control);
            if (!inFullScreenRow)
                QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        }
        QCOMPARE(fullScreen->isEnabled(), settings.remindersEnabled);
    }

    // A value that is not a preset must leave all pills unselected, not mark a nearby one such as
    // 40.
    void customIntervalSelectsNoPill()
    {
        SettingsPageFixture fixture(settingsWith([](AppSettings &s) { s.reminderIntervalMinutes = 45; }));
        fixture.open();
        for (const qint64 value : ReminderIntervalCard::presets)
            QVERIFY(
                !fixture.find<SettingPresetPill>(QStringLiteral("intervalPill%1").arg(value))->isSelected());
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("intervalStepperLabel"))->text(),
                 QStringLiteral("45 min"));
    }

    void testReminderShowsTheOverlayWhateverTheSettings_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::newRow("defaults") << ModelHarness::englishDefaults();
        QTest::newRow("reminders off") << settingsWith([](AppSettings &s) { s.remindersEnabled = false; });
        QTest::newRow("full screen off")
            << settingsWith([](AppSettings &s) { s.fullScreenReminderEnabled = false; });
    }

    void testReminderShowsTheOverlayWhateverTheSettings()
    {
        QFETCH(AppSettings, settings);
        SettingsPageFixture fixture(settings);
        fixture.open();
        // The click's work is posted to the main loop, so it is run by hand before the overlay is
        // checked. The count below would catch a second presentation.
        fixture.find<QAbstractButton>(QStringLiteral("testReminderButton"))->click();
        ModelHarness::runPostedTasks();
        QVERIFY(fixture.harness.overlay.shown);
        QCOMPARE(fixture.harness.overlay.presentations, 1);
    }

    void notificationStatusRow_data()
    {
        QTest::addColumn<NotificationAuthorizationStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("authorized");
        QTest::newRow("not determined") << NotificationAuthorizationStatus::notDetermined
                                        << QStringLiteral("Not authorized yet") << false;
        QTest::newRow("denied") << NotificationAuthorizationStatus::denied
                                << Localization::text(u"notification.denied", AppLanguage::english) << false;
        QTest::newRow("authorized") << NotificationAuthorizationStatus::authorized
                                    << QStringLiteral("Authorized") << true;
        // Provisional counts as authorized for the dot, while ephemeral in the next row has no
        // text of its own and shows as Unknown with the dimmed dot.
        QTest::newRow("provisional") << NotificationAuthorizationStatus::provisional
                                     << QStringLiteral("Provisional") << true;
        QTest::newRow("4") << NotificationAuthorizationStatus::ephemeral << QStringLiteral("Unknown")
                           << false;
    }

    void notificationStatusRow()
    {
        QFETCH(NotificationAuthorizationStatus, status);
        QFETCH(QString, text);
        QFETCH(bool, authorized);
        SettingsPageFixture fixture;
        fixture.harness.notifications.status = status;
        fixture.open();
        QCOMPARE(fixture.model().notificationStatus(), status);
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("notificationStatusText"))->text(), text);
        const QColor dot = fixture.find<StatusDot>(QStringLiteral("notificationStatusDot"))->color();
        // The dot has only two looks for all the statuses: the accent colour when authorized, and
        // the secondary colour at 0.5 otherwise.
        QCOMPARE(dot, authorized ? Theme::accent.resolve() : Theme::secondary.resolve(0.5));
        QCOMPARE(ReminderStyleCard::notificationAuthorized(status), authorized);
    }

    // The answer column is the status after a permission request and is empty where the status is
    // already decided. In the last row the status starts undetermined, the request turns it into
    // authorized, and the one notification is then sent.
    void testNotificationFollowsThePermission_data()
    {
        QTest::addColumn<NotificationAuthorizationStatus>("status");
        QTest::addColumn<std::optional<NotificationAuthorizationStatus>>("answer");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("text");
        using Answer = std::optional<NotificationAuthorizationStatus>;
        QTest::newRow("authorized") << NotificationAuthorizationStatus::authorized << Answer() << 1
                                    << QStringLiteral("Authorized");
        QTest::newRow("denied") << NotificationAuthorizationStatus::denied << Answer() << 0
                                << Localization::text(u"notification.denied", AppLanguage::english);
        QTest::newRow("asked and allowed")
            << NotificationAuthorizationStatus::notDetermined
            << Answer(NotificationAuthorizationStatus::authorized) << 1 << QStringLiteral("Authorized");
    }

    void testNotificationFollowsThePermission()
    {
        QFETCH(NotificationAuthorizationStatus, status);
        QFETCH(std::optional<NotificationAuthorizationStatus>, answer);
        QFETCH(int, sent);
        QFETCH(QString, text);
        SettingsPageFixture fixture(settingsWith([](AppSettings &s) { s.remindersEnabled = false; }));
        fixture.harness.notifications.status = status;
        fixture.harness.notifications.statusAfterRequest = answer;
        fixture.open();
        auto *button = fixture.find<QAbstractButton>(QStringLiteral("testNotificationButton"));
        button->click();
        // The work runs later on the main loop; the click returns at once.
        QVERIFY(fixture.harness.notifications.tests.isEmpty());
        ModelHarness::runPostedTasks();
        QCOMPARE(fixture.harness.notifications.tests.size(), sent);
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("notificationStatusText"))->text(), text);
    }

    void loginItemFailureShowsTheBannerUntilAChangeSucceeds()
    {
        SettingsPageFixture fixture;
        fixture.open();
        auto *banner = fixture.page->findChild<StartupCard *>()->banner();
        // isVisibleTo asks whether the banner would show if the page did, so the answer does not
        // depend on the window being on screen or the card being scrolled into view.
        QVERIFY(!banner->isVisibleTo(fixture.page.get()));
        auto *toggle = fixture.find<SettingToggleRow>(QStringLiteral("launchAtLoginToggle"));

        fixture.harness.loginItem.failure = QStringLiteral("not allowed");
        QTest::mouseClick(toggle->toggleSwitch(), Qt::LeftButton);
        QVERIFY(banner->isVisibleTo(fixture.page.get()));
        QCOMPARE(banner->text(), QStringLiteral("Unable to update login item: not allowed"));
        // The switch shows what the system actually has.
        QVERIFY(!toggle->isOn());

        fixture.harness.loginItem.failure.reset();
        // The failed attempt left the switch off, so this click asks to turn it on again; success
        // both sets the switch and clears the banner.
        QTest::mouseClick(toggle->toggleSwitch(), Qt::LeftButton);
        QVERIFY(toggle->isOn());
        QVERIFY(!banner->isVisibleTo(fixture.page.get()));
    }

    void failedSaveShowsItsMessageInTheStartupCard()
    {
        SettingsPageFixture fixture;
        fixture.open();
        // Broken only after opening, so the fixture starts up normally and the click is the first
        // change here that cannot be saved.
        fixture.harness.breakDataFolder();
        fixture.find<SettingPresetPill>(QStringLiteral("intervalPill30"))->click();

        auto *banner = fixture.page->findChild<StartupCard *>()->banner();
        QVERIFY(banner->isVisibleTo(fixture.page.get()));
        // The message is optional and is dereferenced on the next line, so it is checked first. A
        // failed save uses the same message as the login item, which is why it appears in the
        // startup card.
        QVERIFY(fixture.model().loginItemMessage());
        QCOMPARE(banner->text(), *fixture.model().loginItemMessage());
        QVERIFY(banner->text().startsWith(QStringLiteral("Unable to save settings: ")));
        // The change stays in effect.
        QVERIFY(fixture.find<SettingPresetPill>(QStringLiteral("intervalPill30"))->isSelected());
    }

    // The changes go straight to the model, so the controls have to follow it without any click of
    // their own. 40 is a preset, so the new interval is visible as a selected pill.
    void changesMadeElsewhereShowAtOnce()
    {
        SettingsPageFixture fixture;
        fixture.open();
        fixture.model().setRemindersEnabled(false);
        fixture.model().setReminderInterval(40);
        fixture.model().setLanguage(AppLanguage::french);
        QVERIFY(!fixture.find<SettingToggleRow>(QStringLiteral("remindersToggle"))->isOn());
        QVERIFY(fixture.find<SettingPresetPill>(QStringLiteral("intervalPill40"))->isSelected());
        QCOMPARE(fixture.find<QComboBox>(QStringLiteral("languageMenu"))->currentText(),
                 QStringLiteral("Français"));
        QVERIFY(fixture.shownTexts().contains(Localization::text(u"settings.title", AppLanguage::french)));
    }

    void scrollsToTheEndOfItsContentAndNoFurther_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::newRow("en") << AppLanguage::english;
        QTest::newRow("ja") << AppLanguage::japanese;
    }

    void scrollsToTheEndOfItsContentAndNoFurther()
    {
        QFETCH(AppLanguage, language);
        SettingsPageFixture fixture(settingsWith([&](AppSettings &s) { s.language = language; }));
        fixture.open();
        // The smallest page area the main window gives.
        fixture.page->resize(755, 680);
        // Delivers the pending layout requests now; otherwise the sizes below could still be those
        // from before the resize.
        QCoreApplication::sendPostedEvents();
        const auto *area = fixture.page->findChild<QScrollArea *>();
        const QWidget *content = area->widget();
        // Wrapped text makes the height depend on the width, so the needed height is asked for at
        // the width the content now has. The scroll range must be exactly that height less the
        // viewport: a larger one would scroll into empty space, a smaller one would cut off the
        // end.
        const int contentHeight = content->heightForWidth(content->width());
        QCOMPARE(area->verticalScrollBar()->maximum(), contentHeight - area->viewport()->height());
        QCOMPARE(content->height(), contentHeight);
    }

    // Six rows come from three languages in two appearances, plus two for the switched-off page,
    // eight in all.
    void rendersInBothAppearances_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("switchedOff");
        for (const AppLanguage language :
             {AppLanguage::simplifiedChinese, AppLanguage::english, AppLanguage::japanese}) {
            for (const bool dark : {false, true}) {
                QTest::addRow("%s %s", qPrintable(rawValue(language)), dark ? "dark" : "light")
                    << language << dark << false;
            }
        }
        // Reminders and quiet hours off, no quiet periods, permission denied.
        QTest::newRow("en light off") << AppLanguage::english << false << true;
        QTest::newRow("en dark off") << AppLanguage::english << true << true;
    }

    /// Draws the whole page; with OSTREL_SCREENSHOTS set, saves it there as a PNG to look at.
    void rendersInBothAppearances()
    {
        QFETCH(AppLanguage, language);
        QFETCH(bool, dark);
        QFETCH(bool, switchedOff);
        // The theme is set before the page is built, so the widgets can take their colours from it
        // from the start.
        Theme::setDark(dark);
        QApplication::setPalette(Appearance::palette(dark));
        SettingsPageFixture fixture(settingsWith([&](AppSettings &s) {
            s.language = language;
            // 45 is no preset, so the page is drawn with no pill selected. The second quiet period
            // below starts at a higher value than it ends, 1320 to 420, so both orders are drawn.
            s.reminderIntervalMinutes = 45;
            s.quietHoursPeriods = QList<QuietHoursPeriod>{QuietHoursPeriod(QUuid::createUuid(), 750, 840),
                                                          QuietHoursPeriod(QUuid::createUuid(), 1320, 420)};
            if (switchedOff) {
                s.remindersEnabled = false;
                s.quietHoursEnabled = false;
                s.quietHoursPeriods = QList<QuietHoursPeriod>();
            }
        }));
        // The two variants cover different messages: the switched-off page shows the denied
        // permission, and the other shows the login item error, raised by the change made after
        // opening.
        if (switchedOff)
            fixture.harness.notifications.status = NotificationAuthorizationStatus::denied;
        else
            fixture.harness.loginItem.failure = QStringLiteral("permission denied");
        fixture.open();
        if (!switchedOff)
            fixture.model().setLaunchAtLogin(true);
        QCoreApplication::sendPostedEvents();
        const QImage image = fixture.page->grab().toImage();
        // Put back before the first check, because a failed check returns from the function at
        // once and would leave the dark theme to the rows that follow.
        Theme::setDark(false);
        QApplication::setPalette(Appearance::palette(false));

        QVERIFY(!image.isNull());
        // The point lies close to the corner, where only the page background is expected. The
        // theme is already light again, so the appearance wanted is passed to resolve explicitly.
        QCOMPARE(image.pixelColor(2, 2),
                 dark ? Theme::board.resolve(true, 1) : Theme::board.resolve(false, 1));
        // Without the variable, or with an empty one, nothing is written. Saving does not create
        // the folder, so it must exist or the test fails.
        if (const QByteArray folder = qgetenv("OSTREL_SCREENSHOTS"); !folder.isEmpty()) {
            const QString name =
                QStringLiteral("settings-%1-%2%3.png")
                    .arg(rawValue(language), dark ? QStringLiteral("dark") : QStringLiteral("light"),
                         switchedOff ? QStringLiteral("-off") : QString());
            QVERIFY(image.save(QDir(QString::fromLocal8Bit(folder)).filePath(name)));
        }
    }
};

QTEST_MAIN(tst_SettingsPage)
#include "tst_SettingsPage.moc"
