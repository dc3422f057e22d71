#pragma once

#include "AppSettings.h"
#include "Date.h"

#include <QString>
#include <functional>

/// Whether the desktop shows our notifications; the values follow the platform's numbering.
enum class NotificationAuthorizationStatus {
    notDetermined = 0,
    denied = 1,
    authorized = 2,
    provisional = 3,
    ephemeral = 4
};

/// What one notification shows; `sound` asks for the desktop's default notification sound.
struct NotificationContent final
{
    QString title;
    QString body;
    bool sound = false;

    bool operator==(const NotificationContent &) const = default;
};

/// The desktop's notification facility as the model uses it: at most one pending request per
/// identifier, delivered at its date.
class NotificationCenter
{
public:
    static constexpr auto reminderIdentifier = "app.kemb.ostrel.break.reminder";
    static constexpr auto completionIdentifier = "app.kemb.ostrel.break.completion";

    virtual ~NotificationCenter() = default;

    /// Runs, in a posted task, when the user opens any delivered notification of the application,
    /// before onNextBreakReminder for a reminder.
    std::function<void()> onNotificationOpened;
    /// Runs, in a posted task, when the user opens a delivered reminder notification.
    std::function<void()> onNextBreakReminder;

    /// Replaces any pending request of `identifier`; failures are ignored.
    virtual void schedule(const NotificationContent &content, const QString &identifier, Date at) = 0;
    /// Drops the pending request of `identifier`, if any; a delivered one stays on screen.
    virtual void removePending(const QString &identifier) = 0;
    /// Delivers the pending requests whose date has come and waits again for the others, by the
    /// wall clock: after a sleep or a clock jump, which waiting timers do not follow.
    virtual void postDueRequests() = 0;
    /// Shows the test notification at once, under a fresh identifier.
    virtual void sendTest(AppLanguage language, bool soundEnabled) = 0;
    /// Reads the status; `done` runs later, on the main thread.
    virtual void authorizationStatus(std::function<void(NotificationAuthorizationStatus)> done) = 0;
    /// Asks for permission to show alerts and play sounds; `done` runs later, whatever the answer.
    virtual void requestAuthorization(std::function<void()> done) = 0;
};
