/*
 * Checks how minute-of-day periods are clamped, printed and matched against an instant in a time
 * zone. Qt Test runs each slot once for every row that its _data partner adds. Periods come either
 * from the constructor, which clamps minutes to 0 to 1439, or from rawPeriod(), which keeps them
 * as given, so the tests can tell where clamping happens. Matching goes by the local minute of the
 * day, with the start inside the period and the end outside. The slots share constants but no
 * changing state, so their order does not matter.
 */
#include "CoreTestSupport.h"
#include "QuietHours.h"

#include <QTest>

namespace {

// Shared by the periods below, so a clamped and a hand-filled period can compare equal whether or
// not the id takes part.
const QUuid someId = QUuid::fromString(u"6A1F0C2B-3D4E-4F50-8172-93A4B5C6D7E8");

// Minutes are stored as given, so a test can hold values the constructor would clamp.
QuietHoursPeriod rawPeriod(qint64 start, qint64 end)
{
    QuietHoursPeriod period;
    period.id = someId;
    period.startMinute = start;
    period.endMinute = end;
    return period;
}

// A fixed offset of 3600 seconds has no clock changes and needs no time zone database, so the date
// cannot shift the local times under test.
const QTimeZone utcPlusOne(3600);
const QDate winterDay(2026, 1, 14);

} // namespace

class tst_QuietHours final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeString_data();
    void timeString();
    void constructorAndNormalizeClamp_data();
    void constructorAndNormalizeClamp();
    void display();
    void periodContains_data();
    void periodContains();
    void hoursContains_data();
    void hoursContains();
    void containsAcrossZones_data();
    void containsAcrossZones();
    void presets();
};

void tst_QuietHours::timeString_data()
{
    QTest::addColumn<qint64>("minute");
    QTest::addColumn<QString>("expected");

    // Minutes count from local midnight: 545 is 9 * 60 + 5, hence 09:05 with both parts padded to
    // two digits.
    QTest::newRow("midnight") << qint64(0) << "00:00";
    QTest::newRow("545") << qint64(545) << "09:05";
    QTest::newRow("hour") << qint64(60) << "01:00";
    QTest::newRow("last minute") << qint64(1439) << "23:59";
    // Values outside the day are clamped, not wrapped: 2000 gives 23:59, where taking it modulo
    // 1440 would give 09:20.
    QTest::newRow("above the day") << qint64(2000) << "23:59";
    QTest::newRow("negative") << qint64(-30) << "00:00";
}

void tst_QuietHours::timeString()
{
    QFETCH(qint64, minute);
    QFETCH(QString, expected);

    QCOMPARE(QuietHoursPeriod::timeString(minute), expected);
}

void tst_QuietHours::constructorAndNormalizeClamp_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("expectedStart");
    QTest::addColumn<qint64>("expectedEnd");

    // Each bound is clamped by itself and the two are not swapped, so the start may end up after
    // the end: 1500 and -1 become 1439 and 0.
    QTest::newRow("both out of range") << qint64(1500) << qint64(-1) << qint64(1439) << qint64(0);
    QTest::newRow("far out of range") << qint64(-100000) << qint64(100000) << qint64(0) << qint64(1439);
    QTest::newRow("bounds stay") << qint64(0) << qint64(1439) << qint64(0) << qint64(1439);
    QTest::newRow("inside stays") << qint64(750) << qint64(840) << qint64(750) << qint64(840);
}

void tst_QuietHours::constructorAndNormalizeClamp()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(qint64, expectedStart);
    QFETCH(qint64, expectedEnd);

    const QuietHoursPeriod constructed(someId, start, end);
    QCOMPARE(constructed.startMinute, expectedStart);
    QCOMPARE(constructed.endMinute, expectedEnd);
    QCOMPARE(constructed.id, someId);

    // Takes the other route to the same result: the raw minutes go in unclamped and normalize()
    // has to bring them to what the constructor made.
    QuietHoursPeriod normalized = rawPeriod(start, end);
    normalized.normalize();
    QCOMPARE(normalized, constructed);
}

void tst_QuietHours::display()
{
    // The minutes 1320 and 450 are 22 * 60 and 7 * 60 + 30. The dash is U+2014 without spaces
    // around it.
    QCOMPARE(QuietHoursPeriod(someId, 1320, 450).display(), QStringLiteral("22:00\u201407:30"));
    QCOMPARE(QuietHoursPeriod(someId, 1500, -1).display(), QStringLiteral("23:59\u201400:00"));
    // This period still holds 2000 and -30, so the clamping seen here happens while the text is
    // made.
    QCOMPARE(rawPeriod(2000, -30).display(), QStringLiteral("23:59\u201400:00"));

    // Periods are joined in list order by a middle dot, U+00B7, with a space on each side. An
    // empty list gives an empty string.
    const QuietHours two{{QuietHoursPeriod(someId, 720, 780), QuietHoursPeriod(someId, 1080, 540)}};
    QCOMPARE(two.display(), QStringLiteral("12:00\u201413:00 \u00B7 18:00\u201409:00"));
    QCOMPARE(QuietHours{}.display(), QString());
}

void tst_QuietHours::periodContains_data()
{
    QTest::addColumn<QuietHoursPeriod>("period");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("quiet");

    // 12:30 to 14:00, half open: minutes 750 to 839 are quiet. 12:29:59.999 is still minute 749,
    // so seconds are cut off and not rounded up.
    const QuietHoursPeriod noon = rawPeriod(750, 840);
    QTest::newRow("12:29 before") << noon << QTime(12, 29, 59, 999) << false;
    QTest::newRow("12:30 first minute") << noon << QTime(12, 30) << true;
    QTest::newRow("13:59 last minute") << noon << QTime(13, 59, 59) << true;
    QTest::newRow("14:00 end is not quiet") << noon << QTime(14, 0) << false;

    // A start after the end means the period runs over midnight. Quiet is then minute 1080 or
    // later, or any minute before 540, so 17:59 (1079) and 09:00 (540) are both outside.
    const QuietHoursPeriod night = rawPeriod(1080, 540);
    QTest::newRow("night 18:00") << night << QTime(18, 0) << true;
    QTest::newRow("night 23:59") << night << QTime(23, 59, 59) << true;
    QTest::newRow("night 00:00") << night << QTime(0, 0) << true;
    QTest::newRow("night 08:59") << night << QTime(8, 59) << true;
    QTest::newRow("night 09:00") << night << QTime(9, 0) << false;
    QTest::newRow("night 17:59") << night << QTime(17, 59, 59) << false;
    QTest::newRow("night 12:00") << night << QTime(12, 0) << false;

    QTest::newRow("seconds do not count: 12:59:59 is minute 779")
        << rawPeriod(720, 780) << QTime(12, 59, 59) << true;
    // Equal start and end mean an empty period, not a whole day, so it must not fall into the
    // branch for periods over midnight.
    QTest::newRow("empty period at its minute") << rawPeriod(600, 600) << QTime(10, 0) << false;
    QTest::newRow("empty period elsewhere") << rawPeriod(600, 600) << QTime(3, 0) << false;
    QTest::newRow("empty period at midnight") << rawPeriod(0, 0) << QTime(0, 0) << false;
    // The longest period there can be: from 1 over midnight to 0 covers minutes 1 to 1439 and
    // leaves out minute 0.
    QTest::newRow("whole day but one minute") << rawPeriod(1, 0) << QTime(0, 0) << false;
    QTest::newRow("whole day but one minute, 00:01") << rawPeriod(1, 0) << QTime(0, 1) << true;

    // Stored minutes are used unclamped: 1500 is never reached, clamping would make 23:59 quiet.
    QTest::newRow("raw start beyond the day, 23:59") << rawPeriod(1500, 100) << QTime(23, 59) << false;
    // 01:00 is minute 60, which lies before the end at 100, so the part after midnight still
    // counts although the start is out of reach.
    QTest::newRow("raw start beyond the day, 01:00") << rawPeriod(1500, 100) << QTime(1, 0) << true;
}

void tst_QuietHours::periodContains()
{
    QFETCH(QuietHoursPeriod, period);
    QFETCH(QTime, time);
    QFETCH(bool, quiet);

    // The same zone builds the instant and reads it back, so the period sees the row's own wall
    // time.
    QCOMPARE(period.contains(localDate(utcPlusOne, winterDay, time), utcPlusOne), quiet);
}

void tst_QuietHours::hoursContains_data()
{
    QTest::addColumn<QuietHours>("hours");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("quiet");

    QTest::newRow("no periods, noon") << QuietHours{} << QTime(12, 0) << false;
    QTest::newRow("no periods, midnight") << QuietHours{} << QTime(0, 0) << false;

    // The first period is empty and sits at 12:00. It must neither match at minute 720 nor stop
    // the search before the later periods are tried.
    const QuietHours mixed{{rawPeriod(720, 720), rawPeriod(750, 840), rawPeriod(1080, 540)}};
    QTest::newRow("empty period skipped") << mixed << QTime(12, 0) << false;
    QTest::newRow("second period") << mixed << QTime(13, 0) << true;
    QTest::newRow("third period") << mixed << QTime(2, 0) << true;
    QTest::newRow("between") << mixed << QTime(16, 0) << false;
    QTest::newRow("only empty periods")
        << QuietHours{{rawPeriod(600, 600), rawPeriod(750, 750)}} << QTime(12, 30) << false;
}

void tst_QuietHours::hoursContains()
{
    QFETCH(QuietHours, hours);
    QFETCH(QTime, time);
    QFETCH(bool, quiet);

    QCOMPARE(hours.contains(localDate(utcPlusOne, winterDay, time), utcPlusOne), quiet);
}

void tst_QuietHours::containsAcrossZones_data()
{
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("quiet");

    // Quiet 12:30 to 14:00 local time, asked about one instant in several zones.
    const QDateTime winter(QDate(2026, 1, 14), QTime(11, 45), QTimeZone::utc());
    // One instant, five answers: 11:45 UTC is inside the period just where the local clock shows
    // 12:30 to 13:59, which here is Paris at UTC+1.
    QTest::newRow("winter UTC 11:45") << winter << QByteArray("UTC") << false;
    QTest::newRow("winter Paris 12:45") << winter << QByteArray("Europe/Paris") << true;
    QTest::newRow("winter New York 06:45") << winter << QByteArray("America/New_York") << false;
    QTest::newRow("winter Tokyo 20:45") << winter << QByteArray("Asia/Tokyo") << false;
    QTest::newRow("winter Kolkata 17:15") << winter << QByteArray("Asia/Kolkata") << false;

    // Daylight saving time moves Paris to UTC+2: the same UTC time of day is no longer quiet.
    const QDateTime summer(QDate(2026, 7, 14), QTime(11, 45), QTimeZone::utc());
    // 13:45 is minute 825, before the end at 840. Half an hour later Paris is at 14:15, minute
    // 855, and the quiet time is over.
    QTest::newRow("summer Paris 13:45") << summer << QByteArray("Europe/Paris") << true;
    const QDateTime summerLater(QDate(2026, 7, 14), QTime(12, 15), QTimeZone::utc());
    QTest::newRow("summer Paris 14:15") << summerLater << QByteArray("Europe/Paris") << false;
    QTest::newRow("summer UTC 12:15") << summerLater << QByteArray("UTC") << false;

    // A half-hour offset decides by its own minutes: 07:15 UTC is 12:45 in Kolkata.
    const QDateTime kolkata(QDate(2026, 1, 14), QTime(7, 15), QTimeZone::utc());
    QTest::newRow("Kolkata 12:45") << kolkata << QByteArray("Asia/Kolkata") << true;
}

void tst_QuietHours::containsAcrossZones()
{
    QFETCH(QDateTime, utc);
    QFETCH(QByteArray, zone);
    QFETCH(bool, quiet);

    const QTimeZone calendar(zone);
    // Named zones come from the system's time zone data. If one is not there, the test stops here
    // and prints its name instead of failing later with a wrong answer.
    QVERIFY2(calendar.isValid(), zone.constData());
    const QuietHours noon{{rawPeriod(750, 840)}};
    QCOMPARE(noon.contains(Date::fromDateTime(utc), calendar), quiet);
}

void tst_QuietHours::presets()
{
    const QList<QuietHours> &presets = QuietHours::presets();
    // The size is checked first because the loop uses the same index for the two lists of expected
    // values, which hold three entries each.
    QCOMPARE(presets.size(), 3);

    const QList<std::pair<qint64, qint64>> minutes{{750, 840}, {720, 780}, {1080, 540}};
    const QStringList displays{QStringLiteral("12:30\u201414:00"), QStringLiteral("12:00\u201413:00"),
                               QStringLiteral("18:00\u201409:00")};
    QList<QUuid> ids;
    for (qsizetype i = 0; i < presets.size(); ++i) {
        // A failed QCOMPARE returns from the test, so first() below is reached with exactly one
        // period in the list.
        QCOMPARE(presets.at(i).periods.size(), 1);
        const QuietHoursPeriod &period = presets.at(i).periods.first();
        QCOMPARE(period.startMinute, minutes.at(i).first);
        QCOMPARE(period.endMinute, minutes.at(i).second);
        QCOMPARE(presets.at(i).display(), displays.at(i));
        // Preset ids are random (version 4) UUIDs and have to differ from each other, so they are
        // checked by kind and not by value.
        QCOMPARE(period.id.version(), QUuid::Random);
        QVERIFY(!ids.contains(period.id));
        ids.append(period.id);
    }
    QCOMPARE(QuietHours::presets(), presets); // stable within one process
}

// These tests need no event loop, so main() creates no application object.
QTEST_APPLESS_MAIN(tst_QuietHours)
#include "tst_QuietHours.moc"
