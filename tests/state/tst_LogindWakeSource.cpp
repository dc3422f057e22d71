#include "LogindWakeSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

namespace {
/// logind's sleep signal, sent from a connection that owns logind's name.
void prepareForSleep(QDBusConnection &logind, bool sleeping)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    logind.send(signal);
}
} // namespace

class TstLogindWakeSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wakesWhenSleepEnds()
    {
        // The private session bus plays the system bus here.
        QDBusConnection logind = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("logind"));
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        LogindWakeSource source(QDBusConnection::sessionBus());
        QSignalSpy wakes(&source, &WakeSource::didWake);

        prepareForSleep(logind, true);
        prepareForSleep(logind, false);
        QVERIFY(wakes.wait());
        // The signal for going to sleep arrived first and woke nothing.
        QCOMPARE(wakes.size(), 1);
    }

    void withoutABusThereAreNoWakes()
    {
        LogindWakeSource source(QDBusConnection(QStringLiteral("no bus")));
        QSignalSpy wakes(&source, &WakeSource::didWake);
        QCOMPARE(wakes.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TstLogindWakeSource)
#include "tst_LogindWakeSource.moc"
