#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QSignalSpy>

/// A round trip from one bus connection to another: once it returns, every message the first
/// sent earlier has been dispatched by the second, so a test can tell "ignored" from "not yet".
class BusBarrier final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kemb.ostrel.test.Barrier")

public:
    static constexpr auto path = "/app/kemb/ostrel/test/Barrier";

    /// Serves the round trip on `receiver`.
    bool serve(QDBusConnection receiver)
    {
        m_receiver = receiver.baseService();
        return receiver.registerObject(QLatin1StringView(path), this, QDBusConnection::ExportScriptableSlots);
    }

    /// Sends a call from `sender` and waits for its answer.
    bool pass(QDBusConnection sender) const
    {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            m_receiver, QLatin1StringView(path), QStringLiteral("app.kemb.ostrel.test.Barrier"),
            QStringLiteral("ping"));
        QDBusPendingCallWatcher watcher(sender.asyncCall(call));
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        return (watcher.isFinished() || finished.wait()) && !watcher.isError();
    }

public Q_SLOTS:
    Q_SCRIPTABLE void ping() {}

private:
    QString m_receiver;
};
