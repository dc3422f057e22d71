/*
 * Checks what happens when a setting is changed through the app model. A change can reach several
 * places, and the tests look at those that matter for it: the settings in memory, the settings
 * file read back from disk, the planned reminder with its timer and notifications, and the widget
 * snapshot. Some work is queued and runs only when a test lets the posted tasks run, so the state
 * before and after can be compared. Later tests make a save fail or spoil the stored file, and
 * check that the value survives and the user gets a message.
 */
#include "Localization.h"
#include "ModelHarness.h"
#include "UnreadableFile.h"

#include <QSignalSpy>

namespace {
const QString reminderID = QStringLiteral("app.kemb.ostrel.break.reminder");
const QString completionID = QStringLiteral("app.kemb.ostrel.break.completion");

// Keeps the expected dates plain sums. The longest interval, 240 minutes from 09:00, ends just
// after 13:00, where the default quiet hours could push the reminder out.
AppSettings withoutQuietHours()
{
    AppSettings settings = ModelHarness::englishDefaults();
    settings.quietHoursEnabled = false;
    return settings;
}

// A file that can't be opened gives the same empty result as an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_AppModelSettings final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    void reminderIntervalIsClampedSavedAndPlanned_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("stored");
        // The accepted range is 1 to 240 minutes: 0 becomes 1, 500 becomes 240, and 45 passes
        // unchanged.
        QTest::newRow("0") << qint64(0) << qint64(1);
        QTest::newRow("45") << qint64(45) << qint64(45);
        QTest::newRow("500") << qint64(500) << qint64(240);
    }

    void reminderIntervalIsClampedSavedAndPlanned()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, stored);
        ModelHarness harness(withoutQuietHours());
        AppModel &model = harness.start();
        // Moves the clock off the start time, so the date below shows that the new interval counts
        // from the change.
        harness.clock.advance(77);

        model.setReminderInterval(minutes);
        QCOMPARE(model.settings().reminderIntervalMinutes, stored);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).reminderIntervalMinutes, stored);
        // Uses the clamped value: an input of 500 plans 240 minutes ahead, not 500.
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + double(stored) * 60);
        QCOMPARE(ModelHarness::snapshot()->intervalMinutes, stored);
    }

    void presetsOutsideTheListChangeNothing_data()
    {
        QTest::addColumn<qsizetype>("index");
        QTest::newRow("3") << qsizetype(3);
        // The index is signed, so a negative one has to be refused as well as one past the end.
        QTest::newRow("-1") << qsizetype(-1);
    }

    void presetsOutsideTheListChangeNothing()
    {
        QFETCH(qsizetype, index);
        ModelHarness harness;
        AppModel &model = harness.start();
        const QByteArray before = fileBytes(harness.settingsPath());
        QSignalSpy changes(&model, &AppModel::changed);

        model.selectQuietHoursPreset(index);
        // A refused index must neither notify listeners nor alter the stored file.
        QCOMPARE(changes.size(), 0);
        QCOMPARE(fileBytes(harness.settingsPath()), before);
    }

    void choosingAPresetMakesItTheCustomList()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.selectQuietHoursPreset(1);
        // Index and periods are both stored. Later edits work on the copied periods, so the preset
        // itself stays as it is.
        QCOMPARE(model.settings().quietHoursPresetIndex, 1);
        QCOMPARE(model.settings().quietHoursPeriods, QuietHours::presets()[1].periods);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).quietHoursPeriods,
                 QuietHours::presets()[1].periods);
    }

    void addingAPeriodToThePresetInUse()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // No custom list exists yet, so the model first takes over the preset's period and then
        // appends the new one.
        model.addQuietHoursPeriod();

        const auto periods = model.settings().quietHoursPeriods;
        // The list is optional and has to be present before it is dereferenced below.
        QVERIFY(periods);
        QCOMPARE(periods->size(), 2);
        QCOMPARE(periods->at(0), QuietHours::presets()[0].periods[0]);
        // Minutes since midnight: a new period runs from 12:00 to 13:00.
        QCOMPARE(periods->at(1).startMinute, 720);
        QCOMPARE(periods->at(1).endMinute, 780);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).quietHoursPeriods, periods);
    }

    void editingCustomPeriods()
    {
        // 10:00 to 11:00 catches the 10:30 reminder.
        AppSettings settings = ModelHarness::englishDefaults();
        const QuietHoursPeriod period(QUuid::createUuid(), 600, 660);
        settings.quietHoursPeriods = QList<QuietHoursPeriod>{period};
        ModelHarness harness(settings);
        AppModel &model = harness.start();
        QVERIFY(model.reminderDeferredByQuietHours());
        QSignalSpy changes(&model, &AppModel::changed);

        // Periods are matched by identifier, not by position; with an unknown one nothing changes
        // and no signal is sent.
        model.updateQuietHoursPeriod(QuietHoursPeriod(QUuid::createUuid(), 0, 60));
        QCOMPARE(changes.size(), 0);

        // The same identifier with new times, 11:00 to 12:00, replaces the period. The 10:30
        // reminder is now outside it, so the deferral has to be lifted at once.
        model.updateQuietHoursPeriod(QuietHoursPeriod(period.id, 660, 720));
        QCOMPARE(model.settings().quietHoursPeriods,
                 QList<QuietHoursPeriod>{QuietHoursPeriod(period.id, 660, 720)});
        QVERIFY(!model.reminderDeferredByQuietHours());
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).quietHoursPeriods,
                 model.settings().quietHoursPeriods);

        // An unknown identifier still saves and plans.
        const qsizetype planned = harness.notifications.scheduled.count(reminderID);
        model.removeQuietHoursPeriod(QUuid::createUuid());
        QCOMPARE(model.settings().quietHoursPeriods->size(), 1);
        QCOMPARE(harness.notifications.scheduled.count(reminderID), planned + 1);

        // The last one gone: an empty custom list, which means no quiet hours at all.
        model.removeQuietHoursPeriod(period.id);
        // An empty list must stay distinct from no list at all. Without a list the preset would
        // apply and push the 13:00 expected below to 14:00.
        QCOMPARE(model.settings().quietHoursPeriods, QList<QuietHoursPeriod>{});
        QVERIFY(model.settings().quietHoursEnabled);
        harness.clock.set(ModelHarness::at(QDate(2024, 3, 12), QTime(11, 30)));
        model.resetReminderCountdown();
        QCOMPARE(model.nextBreakDate(), ModelHarness::at(QDate(2024, 3, 12), QTime(13, 0)));
        QVERIFY(!model.reminderDeferredByQuietHours());
    }

    void practiceIsChosenOnlyBetweenBreaks()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.selectPractice(Practice::with(u"window"));
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).selectedPracticeID,
                 QStringLiteral("window"));

        model.startBreak();
        // The choice is ignored while a break runs, so the break and the saved setting keep the
        // same practice.
        model.selectPractice(Practice::with(u"eyes"));
        QCOMPARE(model.settings().selectedPracticeID, QStringLiteral("window"));
        QCOMPARE(model.currentPractice().id, QStringLiteral("window"));
    }

    void turningRemindersOffDuringABreak()
    {
        // Planned at 11:30, the reminder is pushed out of the quiet hours.
        ModelHarness harness(ModelHarness::englishDefaults(),
                             ModelHarness::at(QDate(2024, 3, 12), QTime(11, 30)));
        AppModel &model = harness.start();
        model.startBreak();
        ModelHarness::runPostedTasks();
        // Puts up the overlay so that switching reminders off can be seen to close it.
        model.previewBreakReminder();
        QVERIFY(model.reminderDeferredByQuietHours());
        const Date next = model.nextBreakDate();
        // Read last, so that reloads caused by the break and the queued work are not counted.
        const qsizetype reloads = harness.reloads.size();

        model.setRemindersEnabled(false);
        QVERIFY(!model.reminderDeferredByQuietHours());
        QVERIFY(!harness.notifications.pending.contains(reminderID));
        // The completion notification goes as well, although the break itself keeps running.
        QVERIFY(!harness.notifications.pending.contains(completionID));
        QVERIFY(!harness.reminderTimer()->isActive());
        QVERIFY(!harness.overlay.shown);
        // The date stays as it was although nothing is armed for it any more, so a date alone does
        // not mean that a reminder will come.
        QCOMPARE(model.nextBreakDate(), next);
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::running);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).remindersEnabled, false);
        // Published once, by the save, before the deferred flag was cleared.
        QCOMPARE(harness.reloads.size(), reloads + 1);
        const auto snapshot = ModelHarness::snapshot();
        QCOMPARE(snapshot->remindersEnabled, false);
        // The snapshot still says deferred while the model no longer does. This follows from the
        // order of save and clearing; swapping the two would change the published value.
        QCOMPARE(snapshot->reminderDeferredByQuietHours, true);
        QCOMPARE(snapshot->nextBreakDate, next);

        harness.tick(20);
        model.toggleTimer();
        model.toggleTimer();
        // Pausing and resuming schedules the completion notification again: it belongs to the
        // break and does not depend on the reminder setting.
        QVERIFY(harness.notifications.pending.contains(completionID));
    }

    void turningRemindersOnAsksOnlyIfUndecided_data()
    {
        QTest::addColumn<NotificationAuthorizationStatus>("status");
        QTest::addColumn<int>("requests");
        // Only an undecided status leads to a question; a given answer, yes or no, is not asked
        // for again.
        QTest::newRow("not determined") << NotificationAuthorizationStatus::notDetermined << 1;
        QTest::newRow("authorized") << NotificationAuthorizationStatus::authorized << 0;
        QTest::newRow("denied") << NotificationAuthorizationStatus::denied << 0;
    }

    void turningRemindersOnAsksOnlyIfUndecided()
    {
        QFETCH(NotificationAuthorizationStatus, status);
        QFETCH(int, requests);
        AppSettings settings = withoutQuietHours();
        settings.remindersEnabled = false;
        ModelHarness harness(settings);
        harness.notifications.status = status;
        // The status the harness reports once permission has been requested.
        harness.notifications.statusAfterRequest = NotificationAuthorizationStatus::authorized;
        AppModel &model = harness.start();
        harness.clock.advance(10);

        model.setRemindersEnabled(true);
        // The reminder is planned at once, before the queued permission work has run.
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + 90 * 60);
        QVERIFY(harness.reminderTimer()->isActive());
        // Separates the two plannings: the first date is 90 minutes after the switch, the second
        // 90 minutes after this later reading. The last comparison fails if the refresh does not
        // plan again.
        harness.clock.advance(10);
        ModelHarness::runPostedTasks();
        QCOMPARE(harness.notifications.permissionRequests, requests);
        QCOMPARE(model.notificationStatus(), requests ? NotificationAuthorizationStatus::authorized : status);
        // The refresh plans once more when it completes.
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + 90 * 60);
    }

    void fullScreenReminderOff()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.previewBreakReminder();
        model.setFullScreenReminderEnabled(false);
        // Switching off closes an overlay that is already up and stops the timer, but leaves the
        // notification as the remaining outlet.
        QVERIFY(!harness.overlay.shown);
        QVERIFY(!harness.reminderTimer()->isActive());
        QVERIFY(harness.notifications.pending.contains(reminderID));
        model.setFullScreenReminderEnabled(true);
        QVERIFY(harness.reminderTimer()->isActive());
    }

    void soundRebuildsTheNotificationsAndPreviews()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();
        harness.sounds.played.clear();

        model.setSoundEnabled(false);
        QVERIFY(harness.sounds.played.isEmpty());
        // The sound choice is part of a notification's content, so those already pending have to
        // be scheduled again for the change to reach them.
        QCOMPARE(harness.notifications.pending.value(reminderID).content.sound, false);
        QCOMPARE(harness.notifications.pending.value(completionID).content.sound, false);

        model.setSoundEnabled(true);
        // Setting the same value again still plays the preview, hence two ticks. The clock does
        // not move, so no break cue mixes in.
        model.setSoundEnabled(true);
        QCOMPARE(harness.sounds.played,
                 (QList<SoundPlayer::Sound>{SoundPlayer::Sound::tick, SoundPlayer::Sound::tick}));
        QCOMPARE(harness.notifications.pending.value(completionID).content.sound, true);
    }

    void languageRebuildsTheNotifications()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.startBreak();

        const AppLanguage french = AppLanguage::french;
        model.setLanguage(french);
        // The expected texts come from the same lookup the app uses, so a change of wording does
        // not break the test.
        const QString title = Localization::text(u"practice.breath.title", french);
        // The body contains the practice title, so both the sentence and the inserted title have
        // to be in the new language.
        QCOMPARE(harness.notifications.pending.value(reminderID).content.body,
                 Localization::text(u"notification.next.body", french).arg(title));
        QCOMPARE(harness.notifications.pending.value(completionID).content.title,
                 Localization::text(u"notification.complete.title", french));
        QCOMPARE(ModelHarness::snapshot()->language, french);
        QCOMPARE(ModelHarness::snapshot()->practiceTitle, title);
        QCOMPARE(model.timerStatusText(), Localization::text(u"status.running", french));
    }

    void appearanceAndEffect()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        model.setThemePreference(ThemePreference::dark);
        // The first entry comes from the start, which applies the stored preference; the second is
        // the change.
        QCOMPARE(harness.appearance,
                 (QList<ThemePreference>{ThemePreference::system, ThemePreference::dark}));
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).themePreference, ThemePreference::dark);

        // The effect state is an object with its own signal, so it has to be watched apart from
        // the model. One change must give one signal.
        QSignalSpy effectChanges(&model.reminderEffectState(), &ReminderEffectState::changed);
        model.setReminderEffect(ReminderEffect::breathingAura);
        QCOMPARE(effectChanges.size(), 1);
        QCOMPARE(model.reminderEffectState().effect(), ReminderEffect::breathingAura);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).reminderEffect,
                 ReminderEffect::breathingAura);
    }

    void desktopWidgetFlagIsPublished()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        const qsizetype reloads = harness.reloads.size();
        model.setDesktopWidgetEnabled(false);
        // Saving the setting and publishing it together must cause a single reload.
        QCOMPARE(harness.reloads.size(), reloads + 1);
        QCOMPARE(ModelHarness::snapshot()->desktopWidgetEnabled, false);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).desktopWidgetEnabled, false);
    }

    void launchAtLogin()
    {
        ModelHarness harness;
        AppModel &model = harness.start();
        // While this is set the harness refuses each change of the login item with this text.
        harness.loginItem.failure = QStringLiteral("Permission denied");

        model.setLaunchAtLogin(true);
        // The request was refused, so neither memory nor file may claim that the app starts at
        // login.
        QCOMPARE(model.settings().launchAtLogin, false);
        QCOMPARE(model.loginItemMessage(), QStringLiteral("Unable to update login item: Permission denied"));
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).launchAtLogin, false);

        // A refused change leaves the setting at what the system has.
        harness.loginItem.enabled = true;
        model.setLaunchAtLogin(false);
        // The setting was false and false was asked for, yet it becomes true: after a refusal the
        // value is taken from the system, not from the request or the old setting.
        QCOMPARE(model.settings().launchAtLogin, true);

        harness.loginItem.failure.reset();
        model.setLaunchAtLogin(true);
        QCOMPARE(model.settings().launchAtLogin, true);
        // A successful change clears the earlier message.
        QCOMPARE(model.loginItemMessage(), std::nullopt);
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).launchAtLogin, true);
    }

    void failingSettingsSaveKeepsTheValueAndShowsTheMessage()
    {
        ModelHarness harness(withoutQuietHours());
        AppModel &model = harness.start();
        harness.breakDataFolder();

        model.setReminderInterval(30);
        // The value stays in use and the reminder is planned with it, although it did not reach
        // the disk.
        QCOMPARE(model.settings().reminderIntervalMinutes, 30);
        QCOMPARE(model.nextBreakDate(), harness.clock.now() + 30 * 60);
        // Saves once more directly, only to get the error text, which depends on the system and
        // can't be written down here.
        const SaveResult saved = SettingsPersistence::save(model.settings(), harness.settingsPath());
        QVERIFY(!saved);
        const QString message = QStringLiteral("Unable to save settings: ") + saved.error();
        // Failed saves are told through the same field as login item errors.
        QCOMPARE(model.loginItemMessage(), message);

        // A later successful save writes everything but leaves the message.
        QFile::remove(harness.dataFolder());
        model.setSoundEnabled(false);
        // The file holds the whole settings, so saving the sound also brings in the 30 minutes
        // that could not be saved before.
        QCOMPARE(SettingsPersistence::load(harness.settingsPath()).reminderIntervalMinutes, 30);
        QCOMPARE(model.loginItemMessage(), message);
    }

    void aFileSetAsideIsToldInTheInterfaceLanguage_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("withoutPermission");
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("message");
        // The rows combine both files with both reasons, damage and missing permission. `%1`
        // stands for the full path of the file set aside.
        QTest::newRow("damaged settings")
            << false << false << AppLanguage::english
            << "settings.json was damaged and could not be read, so it was kept as %1 "
               "and a new one was saved.";
        // The no-break space before the colon is part of the French text; a plain space would fail
        // the comparison.
        QTest::newRow("damaged history, in French") << true << false << AppLanguage::french
                                                    << "sessions.json était endommagé et illisible\u00A0: il "
                                                       "a été conservé sous le nom %1 et un nouveau "
                                                       "fichier a été enregistré.";
        QTest::newRow("settings without permission") << false << true << AppLanguage::english
                                                     << "Ostrel has no permission to read settings.json, so "
                                                        "it was kept as %1 and a new one was saved.";
        QTest::newRow("history without permission, in Chinese")
            << true << true << AppLanguage::simplifiedChinese
            << "Ostrel 没有读取 sessions.json 的权限，已将其保留为 %1，并保存了新文件。";
    }

    void aFileSetAsideIsToldInTheInterfaceLanguage()
    {
        QFETCH(bool, history);
        QFETCH(bool, withoutPermission);
        QFETCH(AppLanguage, language);
        QFETCH(QString, message);
        AppSettings settings = ModelHarness::englishDefaults();
        settings.language = language;
        ModelHarness harness(settings);
        const QString file = history ? harness.historyPath() : harness.settingsPath();
        // Gives the history a file before the start, so that there is one to spoil.
        if (history)
            harness.writeHistory({});
        // The start must still find a readable file: the test is about the save that later meets a
        // spoiled one, not about loading.
        AppModel &model = harness.start();
        if (!withoutPermission) {
            // Opening for writing truncates the file. The object closes at the end of this scope,
            // so the broken JSON is on disk before the save below.
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("{ cut sho") > 0);
        }

        // The shortest way to make the model write either file. The sound is flipped each time so
        // that the value really changes; the history is written by a break ended after 5 s.
        const auto save = [&] {
            if (!history) {
                model.setSoundEnabled(!model.settings().soundEnabled);
                return;
            }
            model.startBreak();
            harness.tick(5);
            model.endBreak();
        };
        {
            // Lives only to the end of this block, so it is gone before the folder is listed and
            // before the second save.
            std::optional<UnreadableFile> unreadable;
            if (withoutPermission)
                QVERIFY(unreadable.emplace(file, harness.data.path()).isReady());
            save();
        }
        const QFileInfo saved(file);
        // The kept file has the original name and a suffix that is not known beforehand, so it is
        // found by pattern.
        const QStringList kept = saved.dir().entryList({saved.fileName() + QStringLiteral(".unreadable-*")});
        QCOMPARE(kept.size(), 1);
        // The message shows the path in the platform's own notation, with backslashes on Windows.
        const QString keptAs = QDir::toNativeSeparators(saved.dir().filePath(kept.first()));
        QCOMPARE(model.loginItemMessage(), message.arg(keptAs));

        // The file saved in its place reads: nothing more is set aside.
        save();
        // Setting aside may happen only when the existing file can't be read. If a good file were
        // moved away too, each save would leave another copy.
        QCOMPARE(saved.dir().entryList({saved.fileName() + QStringLiteral(".unreadable-*")}), kept);
    }

    void testNotification_data()
    {
        QTest::addColumn<NotificationAuthorizationStatus>("status");
        QTest::addColumn<bool>("sent");
        QTest::newRow("authorized") << NotificationAuthorizationStatus::authorized << true;
        // Provisional permission is enough to send.
        QTest::newRow("provisional") << NotificationAuthorizationStatus::provisional << true;
        QTest::newRow("denied") << NotificationAuthorizationStatus::denied << false;
    }

    void testNotification()
    {
        QFETCH(NotificationAuthorizationStatus, status);
        QFETCH(bool, sent);
        ModelHarness harness;
        harness.notifications.status = status;
        AppModel &model = harness.start();
        // Both counts are read after the start, which may itself read the status and plan a
        // reminder.
        const int reads = harness.notifications.statusReads;
        const qsizetype planned = harness.notifications.scheduled.count(reminderID);

        model.sendTestNotification();
        // Nothing is sent in the call itself: the permission status has to be read first, and that
        // happens in the queued work.
        QVERIFY(harness.notifications.tests.isEmpty());
        ModelHarness::runPostedTasks();
        QCOMPARE(harness.notifications.statusReads, reads + 1);
        // Reading the status also plans the reminder again, even where the test notification is
        // then withheld.
        QCOMPARE(harness.notifications.scheduled.count(reminderID), planned + 1);
        QCOMPARE(harness.notifications.tests.size(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(harness.notifications.tests.first().language, AppLanguage::english);
            QCOMPARE(harness.notifications.tests.first().soundEnabled, true);
        }
    }
};

QTEST_GUILESS_MAIN(tst_AppModelSettings)
#include "tst_AppModelSettings.moc"
