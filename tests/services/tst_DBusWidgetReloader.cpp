/*
 * Sends a reload through DBusWidgetReloader and receives it on a second session bus connection, so
 * the signal really crosses the bus. The listener must subscribe before the reload is sent,
 * because D-Bus does not keep signals for later subscribers.
 */
#include "DBusWidgetReloader.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

/// Listens as the widget program does, on a connection of its own.
class ReloadListener final : public QObject
{
    Q_OBJECT

public:
    explicit ReloadListener(QDBusConnection bus)
    {
        bus.connect(QString(), QStringLiteral("/app/kemb/ostrel/Widget"),
                    QStringLiteral("app.kemb.ostrel.Widget"), QStringLiteral("ReloadTimelines"), this,
                    SLOT(reload(QString)));
    }

public Q_SLOTS:
    // QSignalSpy can record only signals, so the slot that D-Bus calls passes the kind on as one.
    void reload(const QString &kind) { Q_EMIT reloaded(kind); }

Q_SIGNALS:
    void reloaded(const QString &kind);
};

class tst_DBusWidgetReloader final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theWidgetHearsTheKind()
    {
        ReloadListener listener(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("widget")));
        QSignalSpy reloads(&listener, &ReloadListener::reloaded);
        DBusWidgetReloader reloader;

        reloader.reloadTimelines(QStringLiteral("OstrelDesktopWidget"));
        QVERIFY(reloads.wait());
        QCOMPARE(reloads.first().first().toString(), QStringLiteral("OstrelDesktopWidget"));
    }

    void withoutABusNothingFails()
    {
        // No connection has this name, so the object is disconnected; the test passes if the call
        // simply returns.
        DBusWidgetReloader reloader(QDBusConnection(QStringLiteral("no bus")));
        reloader.reloadTimelines(QStringLiteral("OstrelDesktopWidget"));
    }
};

QTEST_GUILESS_MAIN(tst_DBusWidgetReloader)
#include "tst_DBusWidgetReloader.moc"
