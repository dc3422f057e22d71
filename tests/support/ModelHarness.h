#pragma once

#include "AppModel.h"
#include "BreakLog.h"
#include "FakeAppearanceSwitch.h"
#include "FakeApplicationActivator.h"
#include "FakeClock.h"
#include "FakeFullScreenRest.h"
#include "FakeLoginItem.h"
#include "FakeNotificationCenter.h"
#include "FakeReminderOverlay.h"
#include "FakeSoundPlayer.h"
#include "FakeTimeZone.h"
#include "FakeWidgetReloader.h"
#include "SettingsPersistence.h"
#include "WidgetData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <memory>

/// Dates in failure messages, in the harness's zone.
inline char *toString(const Date &date)
{
    return QTest::toString(date.toDateTime(QTimeZone(3600)).toString(Qt::ISODateWithMs));
}

/// One AppModel on fakes, a fake clock and a temporary data folder. Time moves only by hand:
/// the model's timers are fired through their timeout, posted tasks are run explicitly.
class ModelHarness final
{
public:
    /// 2024-03-12 09:00:00 in the harness's zone (UTC+1), outside the default quiet hours.
    static Date morning() { return at(QDate(2024, 3, 12), QTime(9, 0)); }
    static Date at(QDate day, QTime time)
    {
        return Date::fromDateTime(QDateTime(day, time, QTimeZone(3600)));
    }

    /// Points the widget store at a private folder; call before anything uses QSettings.
    static void isolateStores()
    {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    /// English, so the texts can be compared with the tables' English.
    static AppSettings englishDefaults()
    {
        AppSettings settings = AppSettings::defaults();
        settings.language = AppLanguage::english;
        return settings;
    }

    explicit ModelHarness(const AppSettings &settings = englishDefaults(), Date start = morning())
        : clock(start)
    {
        writeSettings(settings);
    }

    QString dataFolder() const { return QDir(data.path()).filePath(QLatin1StringView(BreakLog::folderName)); }
    QString settingsPath() const { return QDir(dataFolder()).filePath(QStringLiteral("settings.json")); }
    QString historyPath() const { return QDir(dataFolder()).filePath(QStringLiteral("sessions.json")); }

    void writeSettings(const AppSettings &settings) const
    {
        QVERIFY(SettingsPersistence::save(settings, settingsPath()));
    }
    void writeHistory(const QList<BreakSession> &sessions) const
    {
        QVERIFY(BreakLog::save(sessions, historyPath()));
    }

    /// A five-minute breath break from `start` for the history: whole, or ended 42 s in.
    static BreakSession pastBreak(Date start, bool completed)
    {
        return {QUuid::createUuid(),  start,    start + 300, QStringLiteral("breath"),
                completed ? 300 : 42, completed};
    }

    /// Builds the model; its start-up task is still waiting in the event queue. Window
    /// controllers given here take the place of the fakes (whose records then stay empty).
    AppModel &build(std::unique_ptr<ReminderOverlayController> reminderWindow = nullptr,
                    std::unique_ptr<FullScreenRestController> restWindow = nullptr)
    {
        AppModel::Services services;
        services.clock = &clock;
        services.timeZone = &zone;
        services.dataFolderBase = data.path();
        services.sounds = &sounds;
        auto notificationCenter = std::make_unique<FakeNotificationCenter>(notifications);
        center = notificationCenter.get();
        services.notifications = std::move(notificationCenter);
        services.loginItem = std::make_unique<FakeLoginItem>(loginItem);
        services.widgetReloader = std::make_unique<FakeWidgetReloader>(reloads);
        if (!wakeSource)
            wakeSource = std::make_unique<WakeSource>();
        wake = wakeSource.get();
        services.wakeSource = std::move(wakeSource);
        if (reminderWindow)
            services.reminderWindow = std::move(reminderWindow);
        else
            services.reminderWindow = std::make_unique<FakeReminderOverlay>(overlay);
        if (restWindow)
            services.restWindow = std::move(restWindow);
        else
            services.restWindow = std::make_unique<FakeFullScreenRest>(rest);
        services.appearance = std::make_unique<FakeAppearanceSwitch>(appearance);
        services.activator = std::make_unique<FakeApplicationActivator>(activations);
        model = std::make_unique<AppModel>(std::move(services));
        return *model;
    }

    /// Builds the model and lets its start-up task run.
    AppModel &start(std::unique_ptr<ReminderOverlayController> reminderWindow = nullptr,
                    std::unique_ptr<FullScreenRestController> restWindow = nullptr)
    {
        build(std::move(reminderWindow), std::move(restWindow));
        runPostedTasks();
        return *model;
    }

    /// Runs the tasks posted to the main thread, and those they post in turn.
    static void runPostedTasks()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents();
    }

    QTimer *timer(const char *name) const { return model->findChild<QTimer *>(QLatin1StringView(name)); }
    QTimer *reminderTimer() const { return timer(AppModel::reminderTimerName); }

    static void fire(QTimer *timer)
    {
        QVERIFY(timer);
        // A one-shot timer is no longer armed once it has fired.
        if (timer->isSingleShot())
            timer->stop();
        // QTimer::timeout is a private signal; the meta-object can still emit it.
        QMetaObject::invokeMethod(timer, "timeout");
        runPostedTasks();
    }

    /// One firing of the one-second clock, `seconds` after the previous time.
    void fireClock(double seconds = 1)
    {
        clock.advance(seconds);
        fire(timer(AppModel::clockTimerName));
    }

    /// The one-shot reminder timer fires at the moment it was armed for.
    void fireReminderTimer()
    {
        clock.set(model->nextBreakDate());
        fire(reminderTimer());
    }

    /// One tick of the break timer's ticker, `seconds` after the previous time.
    void tick(double seconds)
    {
        clock.advance(seconds);
        fireTicker();
    }

    /// From ready, puts the break into `phase`: running or paused `elapsed` seconds in, or
    /// completed after the whole break; ready leaves it alone.
    void reach(BreakTimer::Phase phase, double elapsed)
    {
        if (phase == BreakTimer::Phase::ready)
            return;
        model->startBreak();
        runPostedTasks();
        tick(phase == BreakTimer::Phase::completed ? AppModel::breakDuration : elapsed);
        if (phase == BreakTimer::Phase::paused)
            model->toggleTimer();
        runPostedTasks();
        QCOMPARE(model->timer().state().phase, phase);
    }

    /// The running break's ticker fires; its update reads the clock when it runs.
    void fireTicker() const
    {
        // A stopped ticker may linger until its deferred deletion.
        const QList<QTimer *> tickers = model->findChildren<QTimer *>(QStringLiteral("ticker"));
        const auto running =
            std::find_if(tickers.begin(), tickers.end(), [](QTimer *t) { return t->isActive(); });
        if (running == tickers.end())
            QFAIL("no break is running");
        fire(*running);
    }

    /// What the user opening a delivered reminder notification runs.
    void openReminderNotification() const { center->onNextBreakReminder(); }

    /// Puts a regular file where the data folder was, so that every save fails.
    void breakDataFolder() const
    {
        QDir(dataFolder()).removeRecursively();
        QFile file(dataFolder());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a folder") > 0);
    }

    static std::optional<WidgetSnapshot> snapshot() { return WidgetData::loadSnapshot(); }

    FakeClock clock;
    FakeTimeZone zone;
    FakeSoundPlayer sounds;
    NotificationRecord notifications;
    LoginItemRecord loginItem;
    ReminderOverlayRecord overlay;
    FullScreenRestRecord rest;
    QStringList reloads;
    QList<ThemePreference> appearance;
    int activations = 0;
    /// Set before build() to replace the bare wake source, whose didWake() a test emits itself.
    std::unique_ptr<WakeSource> wakeSource;
    WakeSource *wake = nullptr;
    FakeNotificationCenter *center = nullptr;
    QTemporaryDir data;
    std::unique_ptr<AppModel> model;
};

Q_DECLARE_METATYPE(BreakTimer::Phase)
