/*
 * Drives a WidgetHost through a fake clock and time zone and checks which timeline entry it shows,
 * when it rebuilds the timeline and whether it needs ticks. Tests first put a snapshot in the
 * settings with store(), then build the host, move the clock and call advance() by hand; the bus
 * test sends a D-Bus signal instead. A host keeps the snapshot it has read until a reload, so
 * several tests change the store behind its back and use completedCount to tell old data from new.
 * initTestCase() has to redirect the settings before any of this runs.
 */
#include "BusBarrier.h"
#include "FakeClock.h"
#include "FakeTimeZone.h"
#include "WidgetData.h"
#include "WidgetHost.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Phase = WidgetSnapshot::BreakPhase;
// Shared by several tests and const, so the test that changes zones makes its own copy.
const FakeTimeZone paris(QTimeZone("Europe/Paris"));
// 10:00 in Paris.
const Date start =
    Date::fromDateTime(QDateTime::fromString(QStringLiteral("2024-03-12T09:00:00Z"), Qt::ISODate));

WidgetSnapshot snapshot(std::optional<Phase> phase, qint64 completed = 0)
{
    WidgetSnapshot result;
    result.updatedAt = start;
    // The next break is set even when a phase is given; the phase adds a deadline 240 s after
    // start, which the entry and ticking tests rely on.
    result.nextBreakDate = start + 1500;
    result.breakPhase = phase;
    if (phase) {
        result.breakDeadline = start + 240;
        result.breakRemainingSeconds = 240;
    }
    result.practiceID = QStringLiteral("breath");
    result.practiceTitle = QStringLiteral("Breathing 4–6");
    result.completedCount = completed;
    return result;
}
} // namespace

class tst_WidgetHost final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void showsEachEntryFromItsDate();
    void reloadsAfterTheReloadDate();
    void reloadsAfterAClockJumpOrAZoneChange_data();
    void reloadsAfterAClockJumpOrAZoneChange();
    void ticking_data();
    void ticking();
    void reloadSignal_data();
    void reloadSignal();

private:
    void store(const std::optional<WidgetSnapshot> &snapshot);

    // A member, so the directory outlives every test and is removed with the test object.
    QTemporaryDir m_settings;
    BusBarrier m_barrier;
};

void tst_WidgetHost::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // setPath() doesn't affect QSettings objects that already exist, so it comes before the first
    // store().
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs on a private session bus");
    // The barrier has to be served before reloadSignal() can pass it.
    QVERIFY(m_barrier.serve(QDBusConnection::sessionBus()));
}

void tst_WidgetHost::init()
{
    // Runs before each test and each data row, so no snapshot is carried over from the one before.
    store(std::nullopt);
}

// Saves a snapshot through WidgetData, or with null empties the settings of the same suite.
void tst_WidgetHost::store(const std::optional<WidgetSnapshot> &snapshot)
{
    if (snapshot) {
        QVERIFY(WidgetData::save(*snapshot));
        return;
    }
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1StringView(WidgetData::suiteName))
        .clear();
}

void tst_WidgetHost::showsEachEntryFromItsDate()
{
    store(snapshot(Phase::running));
    FakeClock clock(start);
    WidgetHost host(clock, paris);
    QSignalSpy changed(&host, &WidgetHost::entryChanged);
    QCOMPARE(host.currentEntry().date, start);

    // An entry holds until the next one's date is reached: 59.9 s is too early, and exactly 60 s
    // is enough.
    clock.set(start + 59.9);
    host.advance();
    QCOMPARE(host.currentEntry().date, start);
    QCOMPARE(changed.count(), 0);

    clock.set(start + 60);
    host.advance();
    QCOMPARE(host.currentEntry().date, start + 60);
    QCOMPARE(changed.count(), 1);

    // A late wake-up lands on the latest entry that is due.
    clock.set(start + 500);
    host.advance();
    // The break's deadline at 240 s dates the last entry due by 500 s. The entries passed over
    // aren't announced one by one, so the signal count grows by one. A reload would have given an
    // entry dated start + 500 instead.
    QCOMPARE(host.currentEntry().date, start + 240);
    QCOMPARE(changed.count(), 2);
}

void tst_WidgetHost::reloadsAfterTheReloadDate()
{
    store(snapshot(std::nullopt));
    FakeClock clock(start);
    WidgetHost host(clock, paris);
    QSignalSpy reloaded(&host, &WidgetHost::timelineReloaded);
    QCOMPARE(host.timeline().reloadDate, start + 900);

    // The new count is stored before the reload date, so seeing 0 at 899 s shows that advance()
    // alone doesn't read the store again.
    store(snapshot(std::nullopt, 5));
    clock.set(start + 899);
    host.advance();
    QCOMPARE(reloaded.count(), 0);
    QCOMPARE(host.currentEntry().snapshot->completedCount, 0);

    // The reload date itself is included. The new timeline starts at that moment, and its own
    // reload date is again 900 s on, at 1800.
    clock.set(start + 900);
    host.advance();
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(host.timeline().entries.first().date, start + 900);
    QCOMPARE(host.timeline().reloadDate, start + 1800);
    QCOMPARE(host.currentEntry().snapshot->completedCount, 5);
}

void tst_WidgetHost::reloadsAfterAClockJumpOrAZoneChange_data()
{
    QTest::addColumn<double>("moved");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("clock set back an hour") << -3600.0 << QByteArray() << true;
    QTest::newRow("clock set forward, or a sleep") << 600.0 << QByteArray() << true;
    // A small deviation has to be tolerated, or each delayed timer would rebuild the timeline.
    QTest::newRow("a late wake-up is no jump") << 1.5 << QByteArray() << false;
    QTest::newRow("zone changed") << 0.0 << QByteArray("Asia/Tokyo") << true;
}

void tst_WidgetHost::reloadsAfterAClockJumpOrAZoneChange()
{
    QFETCH(double, moved);
    QFETCH(QByteArray, zone);
    QFETCH(bool, reloads);
    store(snapshot(std::nullopt));
    FakeClock clock(start);
    // A separate zone object, since set() below would otherwise change the one shared with the
    // other tests.
    FakeTimeZone calendar(paris.timeZone());
    WidgetHost host(clock, calendar);
    QSignalSpy reloaded(&host, &WidgetHost::timelineReloaded);

    // Thirty seconds pass normally before the jump. Even with the 600 s row now is start + 630,
    // short of the reload date at start + 900, so a reload can only come from the jump or the
    // zone.
    clock.advance(30);
    clock.jump(moved);
    if (!zone.isEmpty())
        calendar.set(QTimeZone(zone));
    host.advance();
    QCOMPARE(reloaded.count(), reloads ? 1 : 0);
    if (!reloads)
        return;
    // Dated from the new now, with the next midnight of the zone in force.
    QCOMPARE(host.timeline().entries.first().date, clock.now());
    // The zone decides where the last entry falls: from 09:00 UTC the next midnight is 14 hours
    // away in Paris but 6 hours away in Tokyo.
    QCOMPARE(host.timeline().entries.last().date, Provider::nextMidnight(clock.now(), calendar.timeZone()));
}

void tst_WidgetHost::ticking_data()
{
    QTest::addColumn<std::optional<WidgetSnapshot>>("stored");
    QTest::addColumn<double>("later");
    QTest::addColumn<bool>("ticking");

    QTest::newRow("running") << std::optional(snapshot(Phase::running)) << 0.0 << true;
    // Ticking ends exactly at the deadline, when the count has nothing left to run down.
    QTest::newRow("running, at its deadline") << std::optional(snapshot(Phase::running)) << 240.0 << false;
    QTest::newRow("waiting for the next break") << std::optional(snapshot(std::nullopt)) << 0.0 << true;
    QTest::newRow("paused") << std::optional(snapshot(Phase::paused)) << 0.0 << false;
    QTest::newRow("completed") << std::optional(snapshot(Phase::completed)) << 0.0 << false;
    WidgetSnapshot off = snapshot(std::nullopt);
    off.remindersEnabled = false;
    QTest::newRow("reminders off") << std::optional(off) << 0.0 << false;
    // This break is running and would tick, so the row shows that the disabled widget wins over
    // the phase.
    WidgetSnapshot hidden = snapshot(Phase::running);
    hidden.desktopWidgetEnabled = false;
    QTest::newRow("widget off") << std::optional(hidden) << 0.0 << false;
    QTest::newRow("no snapshot") << std::optional<WidgetSnapshot>() << 0.0 << false;
}

void tst_WidgetHost::ticking()
{
    QFETCH(std::optional<WidgetSnapshot>, stored);
    QFETCH(double, later);
    QFETCH(bool, ticking);
    store(stored);
    FakeClock clock(start);
    WidgetHost host(clock, paris);
    // Time moves after the host is built, so the deadline row checks the change on advance() and
    // not just the starting state.
    clock.advance(later);
    host.advance();
    QCOMPARE(host.isTicking(), ticking);
}

void tst_WidgetHost::reloadSignal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("reloads");
    // The rows vary path and kind one at a time, so each refusal has a single cause.
    const QString path = QString::fromLatin1(WidgetHost::reloadPath);
    QTest::newRow("its kind") << path << QStringLiteral("OstrelDesktopWidget") << true;
    QTest::newRow("another kind") << path << QStringLiteral("SomeOtherWidget") << false;
    QTest::newRow("empty kind") << path << QString() << false;
    QTest::newRow("another path") << QStringLiteral("/app/kemb/ostrel/Other")
                                  << QStringLiteral("OstrelDesktopWidget") << false;
}

void tst_WidgetHost::reloadSignal()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(bool, reloads);

    store(snapshot(std::nullopt, 1));
    FakeClock clock(start);
    WidgetHost host(clock, paris);
    // Listening has to start before the signal is sent, because D-Bus doesn't keep signals for
    // later subscribers.
    QVERIFY(host.listen(QDBusConnection::sessionBus()));
    QSignalSpy reloaded(&host, &WidgetHost::timelineReloaded);

    // The application publishes anew and then asks for the reload, from its own connection.
    store(snapshot(std::nullopt, 2));
    // Moving the clock gives a rebuilt timeline a different first date, start + 30, from the
    // original one.
    clock.advance(30);
    // A named connection of its own makes the signal arrive over the bus as from another client.
    QDBusConnection application =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("app"));
    QDBusMessage signal = QDBusMessage::createSignal(path, QLatin1StringView(WidgetHost::reloadInterface),
                                                     QLatin1StringView(WidgetHost::reloadSignal));
    signal << kind;
    QVERIFY(application.send(signal));
    // The barrier is passed on the sending connection, after the signal, so the signal has been
    // dealt with before the checks. Without it, the rows expecting no reload could pass simply
    // because nothing had arrived yet.
    QVERIFY(m_barrier.pass(application));

    QCOMPARE(reloaded.count(), reloads ? 1 : 0);
    QCOMPARE(host.currentEntry().snapshot->completedCount, reloads ? 2 : 1);
    QCOMPARE(host.timeline().entries.first().date, reloads ? start + 30 : start);
    // Frees the connection name, so the next data row opens a new connection.
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
}

QTEST_MAIN(tst_WidgetHost)
#include "tst_WidgetHost.moc"
