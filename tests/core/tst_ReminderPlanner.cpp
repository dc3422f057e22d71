/*
 * Checks the search for the next reminder: the interval is added to the start time, and while the
 * result is quiet it moves on by 15 minutes, at most eight times. Each row gives a start, an
 * interval, optional quiet hours and the expected time, all in Paris local time. The planner gets
 * the instant and the zone separately, so the rows also show that steps are real time while quiet
 * hours follow the local clock.
 */
#include "CoreTestSupport.h"
#include "ReminderPlanner.h"

#include <QTest>

namespace {

// Goes through the clamping constructor and returns an optional that holds a value even for no
// spans. So quiet({}) means quiet hours without periods, unlike none, which holds nothing.
std::optional<QuietHours> quiet(std::initializer_list<std::pair<qint64, qint64>> spans)
{
    QuietHours hours;
    for (const auto &[start, end] : spans)
        hours.periods.append(QuietHoursPeriod(QUuid::createUuid(), start, end));
    return hours;
}

const std::optional<QuietHours> none;
const QDate day(2026, 3, 10);

} // namespace

class tst_ReminderPlanner final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextDate_data();
    void nextDate();
    void fractionOfASecondCarriesThrough();
};

void tst_ReminderPlanner::nextDate_data()
{
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<std::optional<QuietHours>>("quietHours");
    QTest::addColumn<QDateTime>("expected");

    const QTimeZone paris("Europe/Paris");
    const auto at = [&](int h, int m, int s = 0) { return QDateTime(day, QTime(h, m, s), paris); };
    const auto nextDay = [&](int h, int m) { return QDateTime(day.addDays(1), QTime(h, m), paris); };

    QTest::newRow("not quiet, no move") << at(11, 45) << qint64(30) << quiet({{750, 840}}) << at(12, 15);
    // 12:10 plus 30 is 12:40; six moves of 15 minutes go through 12:55, 13:10, 13:25, 13:40 and
    // 13:55 to 14:10, the first time past 14:00.
    QTest::newRow("six moves out of the noon rest")
        << at(12, 10) << qint64(30) << quiet({{750, 840}}) << at(14, 10);
    // 17:00 plus 90 is 18:30, and eight moves add 120 minutes. The search gives up at 20:30
    // although quiet time lasts until 09:00.
    QTest::newRow("eight moves, still quiet")
        << at(17, 0) << qint64(90) << quiet({{1080, 540}}) << at(20, 30);
    // Quiet until 14:15: the eighth move lands on 14:00 and is returned untested.
    QTest::newRow("no ninth move") << at(11, 30) << qint64(30) << quiet({{720, 855}}) << at(14, 0);
    QTest::newRow("leaves on the eighth move")
        << at(11, 30) << qint64(30) << quiet({{720, 840}}) << at(14, 0);
    QTest::newRow("interval 0 counts as one minute") << at(9, 0) << qint64(0) << none << at(9, 1);
    QTest::newRow("interval -5 counts as one minute") << at(9, 0) << qint64(-5) << none << at(9, 1);
    // 12:29 plus the one-minute minimum is 12:30, which is quiet until 12:40, so one move gives
    // 12:45.
    QTest::newRow("interval 0 with quiet hours")
        << at(12, 29) << qint64(0) << quiet({{750, 760}}) << at(12, 45);
    QTest::newRow("empty period list") << at(12, 10) << qint64(30) << quiet({}) << at(12, 40);
    QTest::newRow("only empty periods")
        << at(12, 0) << qint64(30) << quiet({{750, 750}, {600, 600}}) << at(12, 30);
    QTest::newRow("no quiet hours at 03:00") << at(1, 30) << qint64(90) << none << at(3, 0);
    QTest::newRow("no quiet hours, long interval") << at(12, 0) << qint64(240) << none << at(16, 0);
    // 12:15:30 is in minute 735 and quiet; one move gives 12:30:30, minute 750, which is the end
    // and so free.
    QTest::newRow("seconds carried") << at(12, 14, 30) << qint64(1) << quiet({{735, 750}}) << at(12, 30, 30);
    // 00:20 on the next day is quiet until 01:00, so three moves lead to 01:05.
    QTest::newRow("pushed past midnight") << at(23, 50) << qint64(30) << quiet({{0, 60}}) << nextDay(1, 5);
    // 13:10 has left the first period but is inside the second, so each move is tested against the
    // whole list.
    QTest::newRow("from one period into the next")
        << at(12, 10) << qint64(30) << quiet({{750, 780}, {780, 810}}) << at(13, 40);

    // Minutes are added as real time: across the spring change 30 minutes after 01:50 is 03:20.
    const QDate spring(2026, 3, 29);
    // 03:20 lies in the quiet span from 03:00 to 03:30, so one move gives 03:35.
    QTest::newRow("across the clock change") << QDateTime(spring, QTime(1, 50), paris) << qint64(30)
                                             << quiet({{180, 210}}) << QDateTime(spring, QTime(3, 35), paris);
}

void tst_ReminderPlanner::nextDate()
{
    QFETCH(QDateTime, after);
    QFETCH(qint64, interval);
    QFETCH(std::optional<QuietHours>, quietHours);
    QFETCH(QDateTime, expected);

    const Date result =
        ReminderPlanner::nextDate(Date::fromDateTime(after), interval, quietHours, after.timeZone());
    QCOMPARE(result, Date::fromDateTime(expected));
}

void tst_ReminderPlanner::fractionOfASecondCarriesThrough()
{
    const QTimeZone zone(3600);
    // 0.375 is 3/8 and exact in binary, so adding it brings in no rounding of its own.
    const Date after = localDate(zone, day, QTime(12, 10)) + 0.375;
    const Date result = ReminderPlanner::nextDate(after, 30, quiet({{750, 840}}), zone);
    // 30 minutes plus six moves of 900 seconds make 7200 seconds. Cutting the start to whole
    // seconds would show up as a difference of 0.375.
    QCOMPARE(result - after, 30 * 60 + 6 * 900.0);
}

QTEST_APPLESS_MAIN(tst_ReminderPlanner)
#include "tst_ReminderPlanner.moc"
