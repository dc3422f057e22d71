/*
 * Gathers the timer, reminder, practice and daily figures into one WidgetSnapshot, stores it and,
 * only if that worked, has the desktop widget reload. Saving settings or sessions ends here, as
 * does planning a reminder while reminders are on, so one user action can publish more than once.
 */
#include "AppModel.h"

#include "WidgetData.h"
#include "WidgetReloader.h"
#include "WidgetSnapshot.h"

namespace {
// The ready phase maps to nullopt, which tells the widget that no break is under way.
std::optional<WidgetSnapshot::BreakPhase> snapshotPhase(BreakTimer::Phase phase)
{
    switch (phase) {
    case BreakTimer::Phase::running:
        return WidgetSnapshot::BreakPhase::running;
    case BreakTimer::Phase::paused:
        return WidgetSnapshot::BreakPhase::paused;
    case BreakTimer::Phase::completed:
        return WidgetSnapshot::BreakPhase::completed;
    case BreakTimer::Phase::ready:
        break;
    }
    return std::nullopt;
}
} // namespace

void AppModel::publishWidgetSnapshot()
{
    const BreakTimer::Phase phase = m_timer->state().phase;
    const DailySummary &today = todaySummary();
    const QString practiceID = currentPractice().id;

    WidgetSnapshot snapshot;
    snapshot.updatedAt = currentTime();
    snapshot.desktopWidgetEnabled = m_settings.desktopWidgetEnabled;
    snapshot.remindersEnabled = m_settings.remindersEnabled;
    snapshot.nextBreakDate = m_nextBreakDate;
    snapshot.intervalMinutes = m_settings.reminderIntervalMinutes;
    snapshot.reminderDeferredByQuietHours = m_reminderDeferredByQuietHours;
    snapshot.breakPhase = snapshotPhase(phase);
    snapshot.breakDeadline = m_timer->deadline();
    // In the ready phase the field keeps its default, in step with the empty breakPhase.
    if (phase != BreakTimer::Phase::ready)
        snapshot.breakRemainingSeconds = m_timer->remainingSeconds();
    snapshot.practiceID = practiceID;
    snapshot.practiceTitle = practiceTitle(practiceID);
    snapshot.completedCount = today.completedCount;
    snapshot.completedMinutes = today.minutes;
    snapshot.language = m_settings.language;

    // Noted whether or not the save below works; the bounds are reset with it so that they cannot
    // describe an earlier day.
    m_widgetPublishDay = m_now;
    m_widgetPublishDayBounds.reset();
    // A snapshot that cannot be stored is dropped; the next publication tries again.
    if (WidgetData::save(snapshot))
        m_widgetReloader->reloadTimelines(QLatin1StringView(WidgetReloader::desktopWidgetKind));
}
