#include "AppModel.h"

#include "Localization.h"
#include "ReminderOverlayController.h"
#include "ReminderPlanner.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

qint64 AppModel::reminderRemainingSeconds() const
{
    return std::max<qint64>(0, qint64(std::ceil(m_nextBreakDate - m_now)));
}

std::optional<QuietHours> AppModel::quietHoursInForce() const
{
    return m_settings.quietHoursEnabled ? m_settings.quietHours() : std::nullopt;
}

void AppModel::scheduleNextReminder(Date from)
{
    cancelReminderTimer();
    if (!m_settings.remindersEnabled) {
        assign(m_reminderDeferredByQuietHours, false);
        m_notifications->removePending(QLatin1StringView(NotificationCenter::reminderIdentifier));
        return;
    }
    const Date candidate = from + double(m_settings.reminderIntervalMinutes) * 60;
    const Date next = plannedReminder(from);
    assign(m_reminderDeferredByQuietHours, next > candidate);
    assign(m_nextBreakDate, next);
    scheduleReminderNotification(next);
    scheduleFullScreenReminder(next);
    publishWidgetSnapshot();
}

Date AppModel::plannedReminder(Date from) const
{
    return ReminderPlanner::nextDate(from, m_settings.reminderIntervalMinutes, quietHoursInForce(),
                                     calendar());
}

void AppModel::snoozeBreakReminder()
{
    if (!m_settings.remindersEnabled)
        return;
    const Date t = currentTime();
    const Date next = ReminderPlanner::nextDate(t, snoozeMinutes, quietHoursInForce(), calendar());
    assign(m_reminderDeferredByQuietHours, next > t + double(snoozeMinutes) * 60);
    assign(m_nextBreakDate, next);
    scheduleReminderNotification(next);
    scheduleFullScreenReminder(next);
    publishWidgetSnapshot();
}

void AppModel::scheduleReminderNotification(Date at)
{
    // The selected practice, not a running break's.
    const NotificationContent content{
        text(u"notification.next.title"),
        text(u"notification.next.body").arg(practiceTitle(Practice::with(m_settings.selectedPracticeID).id)),
        m_settings.soundEnabled,
    };
    m_notifications->schedule(content, QLatin1StringView(NotificationCenter::reminderIdentifier), at);
}

void AppModel::scheduleFullScreenReminder(Date at)
{
    cancelReminderTimer();
    if (!m_settings.remindersEnabled || !m_settings.fullScreenReminderEnabled)
        return;
    const double seconds = at - currentTime();
    if (seconds <= 0) {
        handleReminderDue();
        return;
    }
    const double ms = std::ceil(seconds * 1000);
    m_reminderTimer->start(int(std::min(ms, double(std::numeric_limits<int>::max()))));
}

void AppModel::cancelReminderTimer()
{
    m_reminderTimer->stop();
}

void AppModel::handleReminderDue()
{
    if (!m_settings.remindersEnabled)
        return;
    const Date t = currentTime();
    // A clock set back gives a negative difference, which the guard also ignores; the timer
    // that called may then have been the one armed.
    if (m_lastReminderHandledAt && t - *m_lastReminderHandledAt < reminderGuardSeconds) {
        if (m_nextBreakDate > t)
            scheduleFullScreenReminder(m_nextBreakDate);
        return;
    }
    m_lastReminderHandledAt = t;
    scheduleNextReminder(t);
    presentBreakReminder(false);
}

void AppModel::handleWake()
{
    // Timers count monotonic time, which stands still in sleep and ignores a clock that is set.
    m_notifications->postDueRequests();
    if (!m_settings.remindersEnabled)
        return;
    const Date t = currentTime();
    // A clock set back leaves the reminder further away than a fresh plan would put it.
    if (m_nextBreakDate > plannedReminder(t))
        scheduleNextReminder(t);
    else if (m_settings.fullScreenReminderEnabled && m_nextBreakDate <= t)
        handleReminderDue();
    else
        scheduleFullScreenReminder(m_nextBreakDate);
}

void AppModel::handleClockJump(double seconds)
{
    // A clock set back would stretch a running break by as much; a jump forward may be a sleep,
    // whose time the break did pass.
    if (seconds < 0 && isPhase(BreakTimer::Phase::running)) {
        m_timer->shiftDeadline(seconds);
        if (m_sessionStartedAt)
            m_sessionStartedAt = *m_sessionStartedAt + seconds;
        scheduleCompletionNotification();
    }
    // Timers armed for a wall-clock moment missed it, as in a sleep.
    handleWake();
}

void AppModel::resetReminderCountdown()
{
    if (!m_settings.remindersEnabled || !isPhase(BreakTimer::Phase::ready))
        return;
    const Date t = currentTime();
    assign(m_now, t);
    scheduleNextReminder(t);
}

void AppModel::previewBreakReminder()
{
    presentBreakReminder(true);
}

void AppModel::presentBreakReminder(bool force)
{
    if (!force && (!m_settings.remindersEnabled || !m_settings.fullScreenReminderEnabled ||
                   !isPhase(BreakTimer::Phase::ready)))
        return;
    if (m_settings.soundEnabled)
        m_sounds.play(SoundPlayer::Sound::reminder);
    const QPointer<AppModel> weak(this);
    ReminderOverlayCallbacks callbacks{
        [weak](ReminderEffect effect) {
            if (weak)
                weak->setReminderEffect(effect);
        },
        [weak] {
            if (!weak)
                return;
            weak->startBreak();
            weak->m_reminderWindow->close();
        },
        [weak] {
            if (!weak)
                return;
            weak->snoozeBreakReminder();
            weak->m_reminderWindow->close();
        },
    };
    m_reminderWindow->present(Practice::with(m_settings.selectedPracticeID), m_settings.language,
                              *m_reminderEffectState, std::move(callbacks));
}
