#pragma once

#include "AppSection.h"
#include "AppSettings.h"
#include "AppearanceSwitch.h"
#include "ApplicationActivator.h"
#include "BreakLog.h"
#include "BreakSession.h"
#include "BreakTimer.h"
#include "Clock.h"
#include "ClockJumpDetector.h"
#include "DailySummary.h"
#include "FullScreenRestController.h"
#include "LoginItem.h"
#include "NotificationCenter.h"
#include "Practice.h"
#include "ReminderEffectState.h"
#include "ReminderOverlayController.h"
#include "SoundPlayer.h"
#include "TickPacer.h"
#include "TimeZoneProvider.h"
#include "WakeSource.h"
#include "WidgetReloader.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class HistoryPreload;
class QTimer;

/// The application's single state object: the only writer of the break timer, the settings
/// and the history. Emits changed() once after every assignment to a published field and on
/// every change of its timer.
class AppModel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppModel)

public:
    /// Everything the model reaches outside itself. The clock, the time zone and the sound
    /// player are borrowed and must outlive the model; the rest becomes the model's. The window
    /// controllers, the appearance switch and the activator may be left empty: the model then
    /// uses ones that do nothing.
    struct Services
    {
        const Clock *clock = &Clock::system();
        const TimeZoneProvider *timeZone = &TimeZoneProvider::system();
        QString dataFolderBase = BreakLog::applicationSupportDirectory();
        /// The history already being read, borrowed; when empty the model reads it itself.
        HistoryPreload *history = nullptr;
        SoundPlayer *sounds = nullptr;
        std::unique_ptr<NotificationCenter> notifications;
        std::unique_ptr<LoginItem> loginItem;
        std::unique_ptr<WidgetReloader> widgetReloader;
        std::unique_ptr<WakeSource> wakeSource;
        std::unique_ptr<ReminderOverlayController> reminderWindow;
        std::unique_ptr<FullScreenRestController> restWindow;
        std::unique_ptr<AppearanceSwitch> appearance;
        std::unique_ptr<ApplicationActivator> activator;
    };

    static constexpr double breakDuration = 300;
    static constexpr qsizetype maximumSessions = 180;
    static constexpr double reminderGuardSeconds = 2.0;
    static constexpr qint64 snoozeMinutes = 10;
    static constexpr int clockIntervalMs = 1000;
    /// Object names of the model's two timers (the one-shot reminder is active while armed).
    static constexpr auto clockTimerName = "clock";
    static constexpr auto reminderTimerName = "reminder";

    explicit AppModel(Services services, QObject *parent = nullptr);
    ~AppModel() override;

    // Published state.
    AppSection section() const { return m_section; }
    /// Pages navigate by setting the section.
    void setSection(AppSection section);
    const AppSettings &settings() const { return m_settings; }
    /// Newest first.
    const QList<BreakSession> &sessions() const { return m_sessions; }
    Date nextBreakDate() const { return m_nextBreakDate; }
    bool reminderDeferredByQuietHours() const { return m_reminderDeferredByQuietHours; }
    /// The clock value, advanced once a second.
    Date now() const { return m_now; }
    NotificationAuthorizationStatus notificationStatus() const { return m_notificationStatus; }
    /// The one user-visible error text (failed saves and login-item changes).
    const std::optional<QString> &loginItemMessage() const { return m_loginItemMessage; }

    // Members fixed at construction.
    /// The clock and the calendar the model runs on; views that move between ticks read them.
    const Clock &clock() const { return m_clock; }
    const TimeZoneProvider &timeZoneProvider() const { return m_timeZone; }
    /// Read-only: only the model's operations drive the timer.
    const BreakTimer &timer() const { return *m_timer; }
    ReminderEffectState &reminderEffectState() { return *m_reminderEffectState; }

    // Computed values.
    /// The practice frozen at the start of an active break, else the selected one.
    const Practice &currentPractice() const;
    QString timerStatusText() const;
    QString timerActionText() const;
    QString timerGuidance() const;
    /// Whole seconds until the next reminder by the clock value, never negative.
    qint64 reminderRemainingSeconds() const;
    /// The completed breaks and minutes of the day of `now()`; counted again only when the
    /// history or the day changes, as every page and the widget read it on each change.
    const DailySummary &todaySummary() const;

    // Break lifecycle.
    void startBreak();
    void toggleTimer();
    void enterFullScreenRest();
    void exitFullScreenRest();
    void endBreak();
    void finishCompletedBreak();

    // Reminder scheduling.
    void snoozeBreakReminder();
    void resetReminderCountdown();
    void previewBreakReminder();

    // Notifications.
    void sendTestNotification();

    // Settings.
    void selectPractice(const Practice &practice);
    void setReminderInterval(qint64 minutes);
    void setThemePreference(ThemePreference preference);
    void setLanguage(AppLanguage language);
    void setQuietHoursEnabled(bool enabled);
    void selectQuietHoursPreset(qsizetype index);
    void addQuietHoursPeriod();
    void updateQuietHoursPeriod(const QuietHoursPeriod &period);
    void removeQuietHoursPeriod(const QUuid &id);
    void setRemindersEnabled(bool enabled);
    void setFullScreenReminderEnabled(bool enabled);
    void setSoundEnabled(bool enabled);
    void setLaunchAtLogin(bool enabled);
    void setDesktopWidgetEnabled(bool enabled);
    void setReminderEffect(ReminderEffect effect);

    /// The program woke for another reason (an animation's frame): the clock's and the break's
    /// ticks that fall due about now happen now, so that their timers need not wake it as well.
    void shareWakeup();

Q_SIGNALS:
    void changed();

private:
    // State and start-up.
    void runStartupTask();
    void startClock();
    /// Another wakeup (a break's tick, an animation's frame) takes the clock's tick when it falls
    /// due about now.
    void takeClockTick();
    void clockTick();
    Date currentTime() const { return m_clock.now(); }
    QTimeZone calendar() const { return m_timeZone.timeZone(); }
    bool isPhase(BreakTimer::Phase phase) const { return m_timer->state().phase == phase; }
    QString text(QStringView key) const;
    QString practiceTitle(const QString &practiceID) const;
    template <typename T> void assign(T &field, T value)
    {
        field = std::move(value);
        Q_EMIT changed();
    }
    template <typename Edit> void editSettings(Edit &&edit)
    {
        edit(m_settings);
        Q_EMIT changed();
    }

    // Breaks.
    void pauseBreak();
    void resumePausedBreak();
    void beginNewBreak();
    void handleCompletion();
    void recordSession(bool completed);
    void scheduleCompletionNotification();
    void clearSession();

    // Reminders.
    void scheduleNextReminder(Date from);
    void scheduleReminderNotification(Date at);
    void scheduleFullScreenReminder(Date at);
    void cancelReminderTimer();
    void handleReminderDue();
    void handleWake();
    void handleClockJump(double seconds);
    void presentBreakReminder(bool force);
    std::optional<QuietHours> quietHoursInForce() const;
    /// The next reminder planned from `from` with the settings' interval and quiet hours.
    Date plannedReminder(Date from) const;

    // Notifications.
    void refreshNotificationAuthorization(bool promptIfNeeded, std::function<void()> done = {});
    void finishNotificationRefresh(const std::function<void()> &done);
    void requestNotificationAuthorization();

    // Practice cues.
    void handlePracticeTick(double remaining);
    void playPracticeStart();

    // Settings.
    void plan();
    void saveSettings();
    void saveSessions();
    void showError(QStringView key, const QString &description);
    /// Tells the user which unreadable data file a save kept aside, and why.
    JsonFile::SetAsideReport setAsideNotice();
    void applyThemePreference();
    QList<QuietHoursPeriod> workingQuietPeriods() const;
    void setQuietPeriods(QList<QuietHoursPeriod> periods);

    // Publishing.
    void publishWidgetSnapshot();

    const Clock &m_clock;
    const TimeZoneProvider &m_timeZone;
    SoundPlayer &m_sounds;
    std::unique_ptr<NotificationCenter> m_notifications;
    std::unique_ptr<LoginItem> m_loginItem;
    std::unique_ptr<WidgetReloader> m_widgetReloader;
    std::unique_ptr<WakeSource> m_wakeSource;
    std::unique_ptr<ReminderOverlayController> m_reminderWindow;
    std::unique_ptr<FullScreenRestController> m_restWindow;
    std::unique_ptr<AppearanceSwitch> m_appearance;
    std::unique_ptr<ApplicationActivator> m_activator;

    AppSection m_section = AppSection::today;
    AppSettings m_settings;
    QList<BreakSession> m_sessions;
    Date m_nextBreakDate;
    bool m_reminderDeferredByQuietHours = false;
    Date m_now;
    NotificationAuthorizationStatus m_notificationStatus = NotificationAuthorizationStatus::notDetermined;
    std::optional<QString> m_loginItemMessage;

    BreakTimer *m_timer = nullptr;
    ReminderEffectState *m_reminderEffectState = nullptr;

    QString m_settingsURL;
    QString m_logURL;
    std::optional<Date> m_sessionStartedAt;
    std::optional<QString> m_sessionPracticeID;
    QTimer *m_reminderTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
    TickPacer m_clockPace{m_clock, clockIntervalMs};
    std::optional<Date> m_lastReminderHandledAt;
    std::optional<qint64> m_lastPracticeCueSecond;
    std::optional<Date> m_widgetPublishDay;
    /// Where the published day begins and ends in `zone`: the clock's tick compares instants
    /// instead of converting both to dates every second.
    struct DayBounds
    {
        QTimeZone zone;
        Date start;
        Date end;
    };
    std::optional<DayBounds> m_widgetPublishDayBounds;
    ClockJumpDetector m_clockJumps;
    mutable std::optional<DailySummary> m_todaySummary;
    mutable QTimeZone m_todaySummaryZone;
};
