#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

// The bus the tests run on must start nothing installed on the machine: an activated portal or
// notification daemon would take the names the tests' own servers register.
class tst_PrivateSessionBus final : public QObject
{
    Q_OBJECT

private slots:
    void activatesNoInstalledService()
    {
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        QVERIFY(bus);
        const QDBusReply<QStringList> names = bus->activatableServiceNames();
        QVERIFY2(names.isValid(), qPrintable(names.error().message()));
        QCOMPARE(names.value(), QStringList{QStringLiteral("org.freedesktop.DBus")});
    }
};

QTEST_GUILESS_MAIN(tst_PrivateSessionBus)
#include "tst_PrivateSessionBus.moc"
