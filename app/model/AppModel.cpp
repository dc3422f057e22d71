/*
 * Sets up the application's state and keeps it in step with the clock. The constructor takes over
 * the services, loads settings and history, connects the timers and callbacks, and queues the
 * start-up task, which schedules the first reminder once the notification status is known. From
 * then on clockTick advances m_now, handles clock jumps and republishes the widget when the day
 * changes. That tick comes either from the model's own timer or, through takeClockTick, from
 * another wakeup that happens when it is due.
 */
#include "AppModel.h"

#include "AppearanceSwitch.h"
#include "ApplicationActivator.h"
#include "FullScreenRestController.h"
#include "HistoryPreload.h"
#include "Localization.h"
#include "LoginItem.h"
#include "NullAppearanceSwitch.h"
#include "NullApplicationActivator.h"
#include "NullFullScreenRestController.h"
#include "NullReminderOverlayController.h"
#include "ReminderEffectState.h"
#include "ReminderOverlayController.h"
#include "SettingsPersistence.h"
#include "WakeSource.h"
#include "WidgetReloader.h"

#include <QTimer>

namespace {
template <typename Interface, typename Default>
std::unique_ptr<Interface> orDefault(std::unique_ptr<Interface> given)
{
    // The fallback means the model can call these services without checking for null.
    return given ? std::move(given) : std::make_unique<Default>();
}
} // namespace

// The clock, time zone and sound player are dereferenced here, so none of the three pointers may
// be null. m_now, m_clockPace and m_clockJumps are built from m_clock, which therefore has to stay
// declared before them in the class.
AppModel::AppModel(Services services, QObject *parent)
    : QObject(parent)
    , m_clock(*services.clock)
    , m_timeZone(*services.timeZone)
    , m_sounds(*services.sounds)
    , m_notifications(std::move(services.notifications))
    , m_loginItem(std::move(services.loginItem))
    , m_widgetReloader(std::move(services.widgetReloader))
    , m_wakeSource(std::move(services.wakeSource))
    , m_now(m_clock.now())
    , m_clockJumps(m_clock)
{
    Q_ASSERT(m_notifications && m_loginItem && m_widgetReloader && m_wakeSource);

    m_timer = new BreakTimer(breakDuration, m_clock, this);

    m_settingsURL = BreakLog::applicationSupportURL(QStringLiteral("settings.json"), services.dataFolderBase);
    m_logURL =
        BreakLog::applicationSupportURL(QLatin1StringView(BreakLog::fileName), services.dataFolderBase);

    m_reminderWindow = orDefault<ReminderOverlayController, NullReminderOverlayController>(
        std::move(services.reminderWindow));
    m_restWindow =
        orDefault<FullScreenRestController, NullFullScreenRestController>(std::move(services.restWindow));
    m_appearance = orDefault<AppearanceSwitch, NullAppearanceSwitch>(std::move(services.appearance));
    m_activator = orDefault<ApplicationActivator, NullApplicationActivator>(std::move(services.activator));
    // The one-shot reminder timer exists from the start; it counts as armed only while active.
    m_reminderTimer = new QTimer(this);
    m_reminderTimer->setObjectName(QLatin1StringView(reminderTimerName));
    m_reminderTimer->setSingleShot(true);
    m_reminderTimer->setTimerType(Qt::PreciseTimer);
    connect(m_reminderTimer, &QTimer::timeout, this,
            [this] { QMetaObject::invokeMethod(this, &AppModel::handleReminderDue, Qt::QueuedConnection); });

    // The settings are loaded first because the effect state and the theme below are set from
    // them.
    m_settings = SettingsPersistence::load(m_settingsURL);
    m_reminderEffectState = new ReminderEffectState(m_settings.reminderEffect, this);
    m_sessions = services.history ? services.history->take(m_logURL) : BreakLog::load(m_logURL);
    m_nextBreakDate = m_clock.now();
    applyThemePreference();

    connect(m_timer, &BreakTimer::changed, this, &AppModel::changed);
    // The callbacks hold a guarded pointer, so one that fires after the model is gone finds null
    // and does nothing.
    const QPointer<AppModel> weak(this);
    m_timer->onCompletion = [weak] {
        if (weak)
            weak->handleCompletion();
    };
    m_timer->onTick = [weak](double remaining) {
        if (!weak)
            return;
        weak->handlePracticeTick(remaining);
        // While a break runs, its ticks carry the clock's too.
        weak->takeClockTick();
    };
    m_notifications->onNextBreakReminder = [weak] {
        if (weak)
            weak->handleReminderDue();
    };
    connect(m_wakeSource.get(), &WakeSource::didWake, this,
            [this] { QMetaObject::invokeMethod(this, &AppModel::handleWake, Qt::QueuedConnection); });

    // Queued, so that the task runs from the event loop, after the constructor has returned and
    // the model is complete.
    QMetaObject::invokeMethod(this, &AppModel::runStartupTask, Qt::QueuedConnection);
    startClock();
    publishWidgetSnapshot();
}

AppModel::~AppModel() = default;

void AppModel::setSection(AppSection section)
{
    assign(m_section, section);
}

void AppModel::runStartupTask()
{
    const QPointer<AppModel> weak(this);
    // Scheduling waits for the answer, so m_notificationStatus is already set when it runs. A
    // break may have been started in the meantime, hence the check for a running phase.
    m_notifications->authorizationStatus([weak](NotificationAuthorizationStatus status) {
        if (!weak)
            return;
        weak->assign(weak->m_notificationStatus, status);
        weak->scheduleNextReminder(weak->currentTime());
        if (weak->isPhase(BreakTimer::Phase::running))
            weak->scheduleCompletionNotification();
    });
}

void AppModel::startClock()
{
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QLatin1StringView(clockTimerName));
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    // The timeout already runs as a task of the main thread's event loop: posting the tick once
    // more would only add three system calls a second to an idle process.
    connect(m_clockTimer, &QTimer::timeout, this, [this] {
        m_clockPace.timerFired(*m_clockTimer);
        clockTick();
    });
    m_clockPace.start(*m_clockTimer);
}

// The break timer goes first. If it ticks, onTick already takes the clock's tick; the second call
// covers the case where it does not.
void AppModel::shareWakeup()
{
    m_timer->shareWakeup();
    takeClockTick();
}

void AppModel::takeClockTick()
{
    if (m_clockPace.takeDueTick(*m_clockTimer))
        clockTick();
}

// m_now is assigned before anything else, so the jump handling and the widget publishing that
// follow see the new time.
void AppModel::clockTick()
{
    const Date t = currentTime();
    assign(m_now, t);
    if (const double jump = m_clockJumps.jumpSeconds(); jump != 0)
        handleClockJump(jump);
    if (!m_widgetPublishDay)
        return;
    const QTimeZone zone = calendar();
    // Only the zone is compared, so code that changes m_widgetPublishDay has to clear these bounds
    // as well. Both ends come from startOfDay rather than from adding 24 hours, because a day with
    // a daylight saving change lasts 23 or 25 hours.
    if (!m_widgetPublishDayBounds || m_widgetPublishDayBounds->zone != zone) {
        const QDate day = m_widgetPublishDay->toDateTime(zone).date();
        m_widgetPublishDayBounds = DayBounds{zone, Date::fromDateTime(day.startOfDay(zone)),
                                             Date::fromDateTime(day.addDays(1).startOfDay(zone))};
    }
    // The end is exclusive: for a snapshot published on 5 March, a tick at 23:59:59 does nothing
    // and one at 00:00:00 on 6 March publishes again. The test against the start catches a clock
    // or zone moved back to an earlier day.
    if (t < m_widgetPublishDayBounds->start || t >= m_widgetPublishDayBounds->end)
        publishWidgetSnapshot();
}

// The cache is checked against the zone and the day of m_now but not against the history, so code
// that replaces m_sessions must reset m_todaySummary, as recordSession does. The returned
// reference points into the cache, whose content the next recount replaces.
const DailySummary &AppModel::todaySummary() const
{
    const QTimeZone zone = calendar();
    if (!m_todaySummary || m_todaySummaryZone != zone ||
        m_now.toDateTime(zone).date() != m_todaySummary->date.toDateTime(zone).date()) {
        m_todaySummary.emplace(m_now, m_sessions, zone);
        m_todaySummaryZone = zone;
    }
    return *m_todaySummary;
}

QString AppModel::text(QStringView key) const
{
    return Localization::text(key, m_settings.language);
}

QString AppModel::practiceTitle(const QString &practiceID) const
{
    return text(QStringLiteral("practice.") + practiceID + QStringLiteral(".title"));
}
