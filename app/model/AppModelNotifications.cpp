/*
 * Keeps the stored notification permission current and reschedules what depends on it. A refresh
 * reads the status, prompts if asked to and the user has not decided yet, reads the status again,
 * then reschedules and runs the caller's continuation. Replies may arrive after the model is gone,
 * so the reply callbacks hold it weakly.
 */
#include "AppModel.h"

void AppModel::refreshNotificationAuthorization(bool promptIfNeeded, std::function<void()> done)
{
    const QPointer<AppModel> weak(this);
    m_notifications->authorizationStatus(
        [weak, promptIfNeeded, done = std::move(done)](NotificationAuthorizationStatus status) mutable {
            if (!weak)
                return;
            weak->assign(weak->m_notificationStatus, status);
            // Without a prompt, or once the user has decided, the first reading is final.
            if (!promptIfNeeded || status != NotificationAuthorizationStatus::notDetermined) {
                weak->finishNotificationRefresh(done);
                return;
            }
            // The answer to the prompt is ignored; the status read afterwards is what counts.
            weak->m_notifications->requestAuthorization([weak, done = std::move(done)]() mutable {
                if (!weak)
                    return;
                weak->m_notifications->authorizationStatus(
                    [weak, done = std::move(done)](NotificationAuthorizationStatus status) {
                        if (!weak)
                            return;
                        weak->assign(weak->m_notificationStatus, status);
                        weak->finishNotificationRefresh(done);
                    });
            });
        });
}

// Callers store m_notificationStatus first, so `done` can read it; `done` may be empty.
void AppModel::finishNotificationRefresh(const std::function<void()> &done)
{
    // Permission may have changed: both pending notifications are scheduled again.
    scheduleNextReminder(currentTime());
    if (isPhase(BreakTimer::Phase::running))
        scheduleCompletionNotification();
    if (done)
        done();
}

void AppModel::requestNotificationAuthorization()
{
    // Queued: the caller returns before the refresh starts, and Qt drops the task if the model is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { refreshNotificationAuthorization(true); }, Qt::QueuedConnection);
}

void AppModel::sendTestNotification()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QPointer<AppModel> weak(this);
            refreshNotificationAuthorization(true, [weak] {
                if (!weak)
                    return;
                const auto status = weak->m_notificationStatus;
                // With any other status, such as denied, no test is sent.
                if (status == NotificationAuthorizationStatus::authorized ||
                    status == NotificationAuthorizationStatus::provisional)
                    weak->m_notifications->sendTest(weak->m_settings.language, weak->m_settings.soundEnabled);
            });
        },
        Qt::QueuedConnection);
}
