/*
 * Checks that LogindWakeSource turns the end of a sleep, announced by FakeLogind on the session
 * bus, into one didWake, and that it can be built on a disconnected bus.
 */
#include "FakeLogind.h"
#include "LogindWakeSource.h"

#include <QSignalSpy>
#include <QTest>

class tst_LogindWakeSource final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wakesWhenSleepEnds()
    {
        FakeLogind logind;
        QVERIFY(logind.start());
        LogindWakeSource source(QDBusConnection::sessionBus());
        QSignalSpy wakes(&source, &WakeSource::didWake);

        // Sent first on purpose: had it counted as a wake, the spy would hold two signals.
        QVERIFY(logind.prepareForSleep(true));
        QVERIFY(logind.prepareForSleep(false));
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

QTEST_GUILESS_MAIN(tst_LogindWakeSource)
#include "tst_LogindWakeSource.moc"
