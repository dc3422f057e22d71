#pragma once

#include "NotificationCenter.h"

#include <QHash>
#include <QList>

/// What the model asked of the notification centre; outlives the fake, which the model owns.
struct NotificationRecord
{
    struct Request
    {
        NotificationContent content;
        Date at;
    };
    struct TestNotification
    {
        AppLanguage language;
        bool soundEnabled;
    };

    QHash<QString, Request> pending;
    /// Every schedule call, in order, by identifier.
    QStringList scheduled;
    QStringList removed;
    QList<TestNotification> tests;
    /// How often the model asked for due requests to be posted and the others re-armed.
    int dueRequestChecks = 0;
    NotificationAuthorizationStatus status = NotificationAuthorizationStatus::authorized;
    /// The status after a permission request, when it differs from `status`.
    std::optional<NotificationAuthorizationStatus> statusAfterRequest;
    int statusReads = 0;
    int permissionRequests = 0;
    /// While set, status reads wait in `heldAnswers` until the test runs them.
    bool holdAnswers = false;
    QList<std::function<void()>> heldAnswers;
};

class FakeNotificationCenter final : public NotificationCenter
{
public:
    explicit FakeNotificationCenter(NotificationRecord &record)
        : m_record(record)
    {}

    void schedule(const NotificationContent &content, const QString &identifier, Date at) override
    {
        m_record.pending.insert(identifier, {content, at});
        m_record.scheduled.append(identifier);
    }
    void removePending(const QString &identifier) override
    {
        m_record.pending.remove(identifier);
        m_record.removed.append(identifier);
    }
    void postDueRequests() override { ++m_record.dueRequestChecks; }
    void sendTest(AppLanguage language, bool soundEnabled) override
    {
        m_record.tests.append({language, soundEnabled});
    }
    void authorizationStatus(std::function<void(NotificationAuthorizationStatus)> done) override
    {
        ++m_record.statusReads;
        auto answer = [done = std::move(done), status = m_record.status] { done(status); };
        if (m_record.holdAnswers)
            m_record.heldAnswers.append(std::move(answer));
        else
            answer();
    }
    void requestAuthorization(std::function<void()> done) override
    {
        ++m_record.permissionRequests;
        if (m_record.statusAfterRequest)
            m_record.status = *m_record.statusAfterRequest;
        done();
    }

private:
    NotificationRecord &m_record;
};
