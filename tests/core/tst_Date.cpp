/*
 * Checks how Date turns a number of seconds into calendar time, above all at and beyond the ends
 * of the storable range. Each row in calendarTime_data() gives the seconds, a zone and the
 * expected moment in UTC. calendarTime() converts into the zone, then back to UTC to compare.
 */
#include "Date.h"

#include <QTest>
#include <cmath>
#include <limits>

class tst_Date final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calendarTime_data();
    void calendarTime();
};

void tst_Date::calendarTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QDateTime>("expected");

    const QTimeZone utc = QTimeZone::utc();
    const QDateTime firstOfYear1(QDate(1, 1, 1), QTime(0, 0), utc);
    const QDateTime firstOfYear10000(QDate(10000, 1, 1), QTime(0, 0), utc);
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), utc);
    constexpr double infinity = std::numeric_limits<double>::infinity();

    QTest::newRow("reference date") << 0.0 << utc << reference;
    QTest::newRow("earliest storable time") << Date::earliestSeconds << utc << firstOfYear1;
    QTest::newRow("latest storable time") << Date::latestSeconds << utc << firstOfYear10000;
    // The limit applies to the moment, not to the local clock, which already reads 14:00 on 1
    // January here.
    QTest::newRow("latest storable time, 14 hours east")
        << Date::latestSeconds << QTimeZone("Pacific/Kiritimati") << firstOfYear10000;
    QTest::newRow("earliest storable time, 11 hours west")
        << Date::earliestSeconds << QTimeZone("Pacific/Pago_Pago") << firstOfYear1;
    // Absurd times are held at the ends of the storable years, never converted past them.
    QTest::newRow("1e300") << 1e300 << utc << firstOfYear10000;
    QTest::newRow("-1e300") << -1e300 << utc << firstOfYear1;
    QTest::newRow("infinity") << infinity << utc << firstOfYear10000;
    QTest::newRow("minus infinity") << -infinity << utc << firstOfYear1;
    // NaN compares false with both limits, so it can't be held at either end; it becomes zero
    // seconds, the reference date.
    QTest::newRow("not a number") << std::nan("") << utc << reference;
}

void tst_Date::calendarTime()
{
    QFETCH(double, seconds);
    QFETCH(QTimeZone, zone);
    QFETCH(QDateTime, expected);

    const QDateTime converted = Date(seconds).toDateTime(zone);
    QVERIFY(converted.isValid());
    // Checked separately, because toUTC() below discards the zone.
    QCOMPARE(converted.timeZone(), zone);
    QCOMPARE(converted.toUTC(), expected);
}

QTEST_APPLESS_MAIN(tst_Date)
#include "tst_Date.moc"
