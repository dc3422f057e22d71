/*
 * Checks which sessions a DailySummary keeps for one calendar day and how it counts their breaks
 * and minutes. A row in summary_data() holds a moment with its zone, a list of sessions, the two
 * expected figures and the positions of the sessions that should remain. summary() builds a
 * DailySummary from the row and compares its four fields. Taken together, the rows say that the
 * start of a session decides its day, that the day is read in the zone of the given date, and that
 * unfinished sessions are listed without being counted.
 */
#include "CoreTestSupport.h"
#include "DailySummary.h"

#include <QTest>
#include <limits>
#include <numeric>

namespace {

/// A session that started at `start` local time in `zone` and lasted `elapsed` seconds.
BreakSession session(const QDateTime &start, qint64 elapsed, bool completed)
{
    // The id is random, so rows can't spell out a whole expected session; they refer to sessions
    // by position instead.
    const Date startedAt = Date::fromDateTime(start);
    return BreakSession{QUuid::createUuid(),      startedAt, startedAt + double(elapsed),
                        QStringLiteral("breath"), elapsed,   completed};
}

} // namespace

class tst_DailySummary final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summary_data();
    void summary();
};

void tst_DailySummary::summary_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QList<BreakSession>>("sessions");
    QTest::addColumn<qint64>("completedCount");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QList<int>>("kept"); // indices into sessions, in order

    const QTimeZone paris("Europe/Paris");
    const QDate today(2026, 3, 10);
    const auto at = [&](QDate day, int h, int m, const QTimeZone &zone) {
        return QDateTime(day, QTime(h, m), zone);
    };
    // Noon stands for the whole day, not for a cut-off: sessions at 15:00 and 23:58 below are kept
    // too.
    const QDateTime noon = at(today, 12, 0, paris);

    QTest::newRow("no sessions") << noon << QList<BreakSession>() << qint64(0) << qint64(0) << QList<int>();
    // Minutes are rounded down before adding: 90 s gives 1, twice makes 2, while the 180 s
    // together would give 3.
    QTest::newRow("two of 90 s: 2 minutes, not 3")
        << noon
        << QList{session(at(today, 9, 0, paris), 90, true), session(at(today, 10, 0, paris), 90, true)}
        << qint64(2) << qint64(2) << QList{0, 1};
    // The unfinished 120 s stay in the list (index 1) but add neither a break nor their 2 minutes.
    QTest::newRow("ended early counts in neither figure")
        << noon
        << QList{session(at(today, 9, 0, paris), 300, true), session(at(today, 10, 0, paris), 120, false)}
        << qint64(1) << qint64(5) << QList{0, 1};
    QTest::newRow("under a minute still counts a break")
        << noon << QList{session(at(today, 9, 0, paris), 59, true)} << qint64(1) << qint64(0) << QList{0};
    // Each 119 s gives 1 minute, so 3 in all; the 357 s summed first would give 5.
    QTest::newRow("fractions dropped per session")
        << noon
        << QList{session(at(today, 8, 0, paris), 119, true), session(at(today, 9, 0, paris), 119, true),
                 session(at(today, 10, 0, paris), 119, true)}
        << qint64(3) << qint64(3) << QList{0, 1, 2};
    // Five minutes from 23:58 end at 00:03 on the 10th, yet only the start counts, so the session
    // belongs to the 9th.
    QTest::newRow("started yesterday 23:58, ended today")
        << noon << QList{session(at(today.addDays(-1), 23, 58, paris), 300, true)} << qint64(0) << qint64(0)
        << QList<int>();
    // The mirror case: all 5 minutes go to the 10th, with nothing split off for the three that
    // fall on the 11th.
    QTest::newRow("started today 23:58, ended tomorrow")
        << noon << QList{session(at(today, 23, 58, paris), 300, true)} << qint64(1) << qint64(5) << QList{0};
    QTest::newRow("first and last minute of the day")
        << noon
        << QList{session(QDateTime(today, QTime(0, 0), paris), 60, true),
                 session(QDateTime(today, QTime(23, 59, 59, 999), paris), 60, true)}
        << qint64(2) << qint64(2) << QList{0, 1};
    // The kept starts are 15:00, 8:00 and 11:00, which would show up any sorting by time. Index 2
    // is unfinished, so the minutes are 5 + 4 = 9.
    QTest::newRow("other days dropped, input order kept")
        << noon
        << QList{session(at(today, 15, 0, paris), 300, true),
                 session(at(today.addDays(1), 9, 0, paris), 300, true),
                 session(at(today, 8, 0, paris), 180, false),
                 session(at(today.addDays(-7), 9, 0, paris), 300, true),
                 session(at(today, 11, 0, paris), 240, true)}
        << qint64(2) << qint64(9) << QList{0, 2, 4};

    // 23:30 UTC on the 10th is 00:30 on the 11th in Paris: the zone decides the day.
    const QList<BreakSession> lateUtc{session(at(today, 23, 30, QTimeZone::utc()), 300, true)};
    QTest::newRow("Paris sees it on the 11th")
        << at(today.addDays(1), 12, 0, paris) << lateUtc << qint64(1) << qint64(5) << QList{0};
    QTest::newRow("Paris does not see it on the 10th")
        << noon << lateUtc << qint64(0) << qint64(0) << QList<int>();
    QTest::newRow("UTC sees it on the 10th")
        << at(today, 1, 0, QTimeZone::utc()) << lateUtc << qint64(1) << qint64(5) << QList{0};
    // 20:00 here is already 06:00 UTC on the 11th, so taking the day from UTC instead of the given
    // zone would lose the session.
    const QTimeZone hawaii(-10 * 3600);
    QTest::newRow("UTC-10 sees it on the 10th at 13:30")
        << at(today, 20, 0, hawaii) << lateUtc << qint64(1) << qint64(5) << QList{0};

    // The zones farthest from UTC: the first and last moments of their day lie 14 and 12 hours
    // away from the UTC midnights, and still count.
    for (const int hours : {14, -12}) {
        const QTimeZone far(hours * 3600);
        // The last two sessions start one second before the day and exactly at the next midnight.
        // Neither is kept: the day includes its first moment and excludes the first moment of the
        // next.
        QTest::addRow("both ends of the day at UTC%+d", hours)
            << at(today, 12, 0, far)
            << QList{session(QDateTime(today, QTime(0, 0), far), 60, true),
                     session(QDateTime(today, QTime(23, 59, 59, 999), far), 60, true),
                     session(QDateTime(today.addDays(-1), QTime(23, 59, 59), far), 60, true),
                     session(QDateTime(today.addDays(1), QTime(0, 0), far), 60, true)}
            << qint64(2) << qint64(2) << QList{0, 1};
    }

    // The spring change makes a day of 23 hours; both of its ends still belong to it.
    const QDate spring(2026, 3, 29);
    // A day taken as 24 hours from midnight would run until 01:00 on the 30th and wrongly keep the
    // session at 00:10.
    QTest::newRow("short day") << at(spring, 12, 0, paris)
                               << QList{session(at(spring, 0, 30, paris), 300, true),
                                        session(at(spring, 23, 30, paris), 300, true),
                                        session(at(spring.addDays(1), 0, 10, paris), 300, true)}
                               << qint64(2) << qint64(10) << QList{0, 1};

    // 61 sessions of the longest stored length pass the 64-bit range: the sum stops at its end.
    constexpr int many = 61;
    QList<int> all(many);
    std::iota(all.begin(), all.end(), 0);
    // The largest value holds 153722867280912930 whole minutes. Sixty times that is
    // 9223372036854775800, still 7 below the limit, so it takes the 61st session to pass it. The
    // negative side works the same way.
    constexpr qint64 longest = std::numeric_limits<qint64>::max();
    constexpr qint64 shortest = std::numeric_limits<qint64>::min();
    // The list repeats one session, id included, and each copy counts: sessions with the same id
    // are not merged.
    QTest::newRow("minutes of the longest sessions stop at the largest integer")
        << noon << QList<BreakSession>(many, session(at(today, 9, 0, paris), longest, true)) << qint64(many)
        << longest << all;
    QTest::newRow("minutes of the most negative sessions stop at the smallest integer")
        << noon << QList<BreakSession>(many, session(at(today, 9, 0, paris), shortest, true)) << qint64(many)
        << shortest << all;
}

void tst_DailySummary::summary()
{
    QFETCH(QDateTime, date);
    QFETCH(QList<BreakSession>, sessions);
    QFETCH(qint64, completedCount);
    QFETCH(qint64, minutes);
    QFETCH(QList<int>, kept);

    const Date when = Date::fromDateTime(date);
    // The zone travels beside the date because the same moment can fall on different days; it
    // comes from the row's own QDateTime.
    const DailySummary summary(when, sessions, date.timeZone());

    QCOMPARE(summary.date, when);
    QCOMPARE(summary.completedCount, completedCount);
    QCOMPARE(summary.minutes, minutes);
    // Rebuilt from the row's positions, so the comparison covers order as well as membership.
    QList<BreakSession> expected;
    for (int index : kept)
        expected.append(sessions.at(index));
    QCOMPARE(summary.sessions, expected);
}

QTEST_APPLESS_MAIN(tst_DailySummary)
#include "tst_DailySummary.moc"
