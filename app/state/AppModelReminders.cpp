/*
 * Keeps the next break reminder planned and shows it when due. A planned date goes out in two
 * ways, as a scheduled notification and, if full-screen reminders are on, through a single timer
 * that ends in handleReminderDue(). That method plans the following reminder before presenting the
 * current one, so the cycle keeps itself going. Snoozing, resetting and waking enter the same
 * cycle at different points.
 */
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
    // Rounds up, so 59.2 seconds left reads as 60 and zero appears only once the date is reached;
    // a date already past gives 0, not a negative count.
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
    const qint64 interval = m_settings.reminderIntervalMinutes;
    const Date candidate = from + double(interval) * 60;
    const Date next = ReminderPlanner::nextDate(from, interval, quietHoursInForce(), calendar());
    // The planner returns a later date than asked for when quiet hours push it back. With a
    // 45-minute interval the candidate is from + 2700 seconds, and anything beyond that counts as
    // deferred.
    assign(m_reminderDeferredByQuietHours, next > candidate);
    assign(m_nextBreakDate, next);
    scheduleReminderNotification(next);
    scheduleFullScreenReminder(next);
    publishWidgetSnapshot();
}

// Plans like scheduleNextReminder(), but counts snoozeMinutes from now in place of the interval
// from the settings. The later calls replace the timer that was running.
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
    // A date already reached is handled at once, without the timer. This calls back into
    // handleReminderDue(), which may itself have led here.
    if (seconds <= 0) {
        handleReminderDue();
        return;
    }
    const double ms = std::ceil(seconds * 1000);
    // Rounding up turns 1.2004 seconds into 1201 ms and never makes a positive wait 0. The cap is
    // needed because the timer takes an int, which ends at about 24.8 days, and converting a
    // larger double is undefined.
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
    // A clock set back gives a negative difference, which the guard also ignores.
    if (m_lastReminderHandledAt && t - *m_lastReminderHandledAt < reminderGuardSeconds)
        return;
    // Recorded before planning, because scheduleNextReminder() can come back here through
    // scheduleFullScreenReminder() if the new date has already passed; the guard above then ends
    // the second pass.
    m_lastReminderHandledAt = t;
    scheduleNextReminder(t);
    presentBreakReminder(false);
}

void AppModel::handleWake()
{
    // Catches a reminder whose date passed during sleep without waiting for the timer. Handling it
    // also replaces that timer, so the old one does not fire afterwards.
    if (m_settings.remindersEnabled && m_settings.fullScreenReminderEnabled && m_nextBreakDate <= currentTime())
        handleReminderDue();
}

void AppModel::resetReminderCountdown()
{
    if (!m_settings.remindersEnabled || !isPhase(BreakTimer::Phase::ready))
        return;
    const Date t = currentTime();
    // The countdown is computed from m_now, so it is brought up to the same instant as the new
    // plan; otherwise the remaining time would be measured from an older moment.
    assign(m_now, t);
    scheduleNextReminder(t);
}

void AppModel::previewBreakReminder()
{
    presentBreakReminder(true);
}

void AppModel::presentBreakReminder(bool force)
{
    // A preview skips these checks, so it appears even with reminders off or during a break. The
    // sound below still follows its own setting.
    if (!force
        && (!m_settings.remindersEnabled || !m_settings.fullScreenReminderEnabled
            || !isPhase(BreakTimer::Phase::ready)))
        return;
    if (m_settings.soundEnabled)
        m_sounds.play(SoundPlayer::Sound::reminder);
    // The pointer reads as null once the model is destroyed, so a callback run after that does
    // nothing.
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
