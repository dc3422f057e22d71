/*
 * Runs a break from start to end and records it in the history. startBreak and toggleTimer differ
 * only for a running break, which the first leaves alone and the second pauses. m_sessionStartedAt
 * and m_sessionPracticeID describe the break in progress: beginNewBreak sets them, recordSession
 * turns them into a history entry, and clearSession drops them so that no break is recorded twice.
 * A break leaves through handleCompletion when the time is up, with finishCompletedBreak closing
 * it afterwards, or through endBreak at any moment.
 */
#include "AppModel.h"

#include "ApplicationActivator.h"
#include "FullScreenRestController.h"
#include "Localization.h"
#include "ReminderOverlayController.h"

#include <algorithm>
#include <array>

using Phase = BreakTimer::Phase;

namespace {
/// The key of `phase` from keys listed in phase order: ready, running, paused, completed.
QStringView byPhase(Phase phase, const std::array<QStringView, 4> &keys)
{
    // The phase's numeric value is the index, so the enum's order has to match the lists: paused,
    // at 2, picks the third key.
    return keys[std::size_t(phase)];
}
} // namespace

const Practice &AppModel::currentPractice() const
{
    // On completion recordSession clears the stored id, so a completed break falls back to the
    // selected practice.
    if (m_sessionPracticeID && !isPhase(Phase::ready))
        return Practice::with(*m_sessionPracticeID);
    return Practice::with(m_settings.selectedPracticeID);
}

QString AppModel::timerStatusText() const
{
    return text(byPhase(m_timer->state().phase,
                        {u"status.ready", u"status.running", u"status.paused", u"status.completed"}));
}

QString AppModel::timerActionText() const
{
    return text(byPhase(m_timer->state().phase,
                        {u"action.start", u"action.pause", u"action.resume", u"action.again"}));
}

QString AppModel::timerGuidance() const
{
    switch (m_timer->state().phase) {
    case Phase::ready:
        return text(u"rest.guidance.ready");
    case Phase::completed:
        return text(u"rest.guidance.completed");
    case Phase::running:
    case Phase::paused:
        break;
    }
    return text(QStringLiteral("practice.") + currentPractice().id + QStringLiteral(".guidance"));
}

void AppModel::startBreak()
{
    m_reminderWindow->close();
    switch (m_timer->state().phase) {
    case Phase::running:
        break;
    case Phase::paused:
        resumePausedBreak();
        break;
    case Phase::ready:
    case Phase::completed:
        beginNewBreak();
        break;
    }
    assign(m_section, AppSection::rest);
}

void AppModel::toggleTimer()
{
    m_reminderWindow->close();
    switch (m_timer->state().phase) {
    case Phase::running:
        pauseBreak();
        break;
    case Phase::paused:
        resumePausedBreak();
        break;
    case Phase::ready:
    case Phase::completed:
        beginNewBreak();
        break;
    }
    assign(m_section, AppSection::rest);
}

void AppModel::enterFullScreenRest()
{
    if (isPhase(Phase::ready))
        return;
    m_reminderWindow->close();
    m_restWindow->present(*this);
}

void AppModel::exitFullScreenRest()
{
    m_restWindow->close();
    m_activator->activate();
}

void AppModel::endBreak()
{
    m_restWindow->close();
    m_activator->activate();
    // Recorded before the timer is reset, because an unfinished break takes its length from the
    // timer. After a completed break the session is already cleared, and this call does nothing.
    recordSession(false);
    m_notifications->removePending(QLatin1StringView(NotificationCenter::completionIdentifier));
    m_timer->reset();
    clearSession();
    scheduleNextReminder(currentTime());
    publishWidgetSnapshot();
    assign(m_section, AppSection::today);
}

// Unlike endBreak, this neither records the session nor schedules a reminder: handleCompletion did
// both when the time ran out.
void AppModel::finishCompletedBreak()
{
    m_restWindow->close();
    m_activator->activate();
    m_notifications->removePending(QLatin1StringView(NotificationCenter::completionIdentifier));
    m_timer->reset();
    clearSession();
    publishWidgetSnapshot();
    assign(m_section, AppSection::today);
}

void AppModel::pauseBreak()
{
    // A pause at or past the deadline completes the break inside the timer.
    m_timer->pause(currentTime());
    m_notifications->removePending(QLatin1StringView(NotificationCenter::completionIdentifier));
    publishWidgetSnapshot();
}

void AppModel::resumePausedBreak()
{
    // The timer has to resume first, since scheduleCompletionNotification returns unless the phase
    // is running.
    m_timer->resume(currentTime());
    scheduleCompletionNotification();
    publishWidgetSnapshot();
}

void AppModel::beginNewBreak()
{
    if (isPhase(Phase::completed))
        m_timer->reset();
    clearSession();
    // The session fields are set before the timer starts, so a listener told of the change already
    // gets this break's practice from currentPractice.
    m_sessionStartedAt = currentTime();
    m_sessionPracticeID = Practice::with(m_settings.selectedPracticeID).id;
    m_timer->start(currentTime());
    // Second 0 is the start cue's; the tick handler skips it.
    m_lastPracticeCueSecond = 0;
    playPracticeStart();
    requestNotificationAuthorization();
    scheduleCompletionNotification();
    publishWidgetSnapshot();
}

void AppModel::scheduleCompletionNotification()
{
    if (!isPhase(Phase::running))
        return;
    // Without a deadline the time is counted from now: 120 seconds remaining gives a notification
    // two minutes ahead.
    const Date fireDate = m_timer->deadline().value_or(currentTime() + m_timer->state().remaining);
    const NotificationContent content{
        text(u"notification.complete.title"),
        text(u"notification.complete.body").arg(practiceTitle(currentPractice().id)),
        m_settings.soundEnabled,
    };
    m_notifications->schedule(content, QLatin1StringView(NotificationCenter::completionIdentifier), fireDate);
}

void AppModel::handleCompletion()
{
    // The session is recorded before changed() announces the rest section, so the pages then read
    // a history that includes this break.
    recordSession(true);
    scheduleNextReminder(currentTime());
    assign(m_section, AppSection::rest);
    // The pending completion notification is left alone: it is delivered at this moment.
    if (m_settings.soundEnabled)
        m_sounds.play(SoundPlayer::Sound::complete);
}

void AppModel::recordSession(bool completed)
{
    if (!m_sessionStartedAt)
        return;
    // A completed break counts as the full 300 seconds, even if pauses made it end later than that
    // after its start. An unfinished one of less than a second is dropped without an entry.
    const qint64 elapsed = completed ? qint64(breakDuration) : m_timer->elapsedSeconds();
    if (!completed && elapsed < 1) {
        clearSession();
        return;
    }
    const BreakSession session{
        QUuid::createUuid(),
        *m_sessionStartedAt,
        currentTime(),
        m_sessionPracticeID.value_or(Practice::with(m_settings.selectedPracticeID).id),
        elapsed,
        completed,
    };
    // Only the newest are kept: copying a long history read from disk just to cut it costs more.
    const qsizetype kept = std::min(m_sessions.size(), maximumSessions - 1);
    // The new session goes in front, and kept leaves room for it: from 180 stored sessions 179
    // stay, making 180 again, while 5 become 6.
    QList<BreakSession> sessions;
    sessions.reserve(kept + 1);
    sessions.append(session);
    sessions.append(m_sessions.first(kept));
    // Reset before the assignment, because assign emits changed() and listeners would otherwise
    // read the old totals.
    m_todaySummary.reset();
    assign(m_sessions, std::move(sessions));
    saveSessions();
    clearSession();
}

// Both fields go together. Until beginNewBreak sets them again, recordSession does nothing and
// currentPractice returns the selected practice.
void AppModel::clearSession()
{
    m_sessionStartedAt.reset();
    m_sessionPracticeID.reset();
}
