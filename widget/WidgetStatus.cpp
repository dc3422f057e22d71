/*
 * Derives the states the views tell apart from a snapshot's break phase and reminder flags; a
 * break phase takes precedence, so muted and deferred hold only without one.
 */
#include "WidgetStatus.h"

namespace WidgetStatus {

bool hasNoBreak(const WidgetSnapshot &snapshot)
{
    return !snapshot.breakPhase.has_value();
}

bool isRunning(const WidgetSnapshot &snapshot)
{
    // An empty optional equals no phase, so this is false without a break.
    return snapshot.breakPhase == WidgetSnapshot::BreakPhase::running;
}

bool isMuted(const WidgetSnapshot &snapshot)
{
    return hasNoBreak(snapshot) && !snapshot.remindersEnabled;
}

bool isDeferred(const WidgetSnapshot &snapshot)
{
    return hasNoBreak(snapshot) && snapshot.remindersEnabled && snapshot.reminderDeferredByQuietHours;
}

QString labelKey(const WidgetSnapshot &snapshot)
{
    if (!snapshot.breakPhase)
        return snapshot.remindersEnabled ? QStringLiteral("nextBreak") : QStringLiteral("remindersOff");
    switch (*snapshot.breakPhase) {
    case WidgetSnapshot::BreakPhase::running:
        return QStringLiteral("resting");
    case WidgetSnapshot::BreakPhase::paused:
        return QStringLiteral("paused");
    case WidgetSnapshot::BreakPhase::completed:
        return QStringLiteral("completed");
    }
    // Reached only for a value outside the three phases; the key is then null.
    return {};
}

} // namespace WidgetStatus
