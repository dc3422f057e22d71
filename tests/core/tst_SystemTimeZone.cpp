/*
 * Checks which time zone the system reports and when that zone is read again. The first test sets
 * TZ, asks a default-built SystemTimeZone and then uses the answer to place a break and a quiet
 * period on a day. The second hands SystemTimeZone a temporary path and a counting reader, changes
 * the zone in one of four ways and allows exactly one further read. Changes to TZ go through
 * TzVariable, so no row leaks its zone into the next.
 */
#include "BreakSession.h"
#include "CoreTestSupport.h"
#include "DailySummary.h"
#include "QuietHours.h"
#include "SystemTimeZone.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
const QTimeZone paris("Europe/Paris");
const QTimeZone tokyo("Asia/Tokyo");

/// Sets TZ for one test and puts the previous value back.
class TzVariable final
{
public:
    explicit TzVariable(const QByteArray &value)
        : m_previous(qgetenv("TZ"))
        , m_wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", value);
    }
    ~TzVariable()
    {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
    }
    Q_DISABLE_COPY_MOVE(TzVariable)

private:
    QByteArray m_previous;
    // qgetenv gives an empty array both for an empty TZ and for an absent one, so this flag
    // decides between writing the value back and removing the variable.
    bool m_wasSet;
};
} // namespace

class tst_SystemTimeZone final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anUnknownZoneIsUtc_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QTimeZone>("expected");
        QTest::newRow("unknown name") << QByteArray("Foo/Bar") << QTimeZone::utc();
        QTest::newRow("known name") << QByteArray("Asia/Tokyo") << tokyo;
    }

    void anUnknownZoneIsUtc()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QTimeZone, expected);
        // If the machine has no data for Asia/Tokyo, the row stops here instead of comparing
        // against an invalid zone.
        QVERIFY(expected.isValid());
        const TzVariable variable(tz);
        const QTimeZone zone = SystemTimeZone().timeZone();
        QCOMPARE(zone, expected);

        // Days and times of day are the zone's: a break of three days ago is not today's, and
        // noon is outside 18:00—09:00.
        const Date noon = Date::fromDateTime(QDateTime(QDate(2024, 3, 12), QTime(12, 0), expected));
        const BreakSession old(QUuid::createUuid(), noon - 3 * 86400, noon - 3 * 86400 + 300,
                               QStringLiteral("breath"), 300, true);
        QCOMPARE(DailySummary(noon, {old}, zone).completedCount, 0);
        // The period runs from minute 1080 (18:00) over midnight to minute 540 (09:00), and noon
        // is minute 720. In the Tokyo row a wrong UTC answer would show: noon there is 03:00 UTC,
        // inside the period.
        QVERIFY(!QuietHours({QuietHoursPeriod(QUuid::createUuid(), 1080, 540)}).contains(noon, zone));
    }

    void readsAgainOnlyWhenTheZoneChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("link replaced") << QStringLiteral("link");
        QTest::newRow("file rewritten in place") << QStringLiteral("rewrite");
        QTest::newRow("file created") << QStringLiteral("create");
        QTest::newRow("TZ variable set") << QStringLiteral("variable");
    }

    void readsAgainOnlyWhenTheZoneChanges()
    {
        QFETCH(QString, change);
        const QTemporaryDir etc;
        QVERIFY(etc.isValid());
        const QString zoneFile = QDir(etc.path()).filePath(QStringLiteral("localtime"));
        if (change == QLatin1String("link"))
            QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/Europe/Paris"), zoneFile));
        else if (change == QLatin1String("rewrite"))
            QVERIFY(writeFile(zoneFile, "Europe/Paris"));
        // Empty except in the "variable" row. When the test ends, its destructor restores TZ.
        std::optional<TzVariable> variable;

        QTimeZone current = paris;
        int reads = 0;
        // The reader returns the test's own value, so the file's content does not matter, just the
        // fact that it changed. It captures by reference, so current and reads must outlive zone.
        const SystemTimeZone zone(zoneFile, [&] {
            ++reads;
            return current;
        });
        QCOMPARE(zone.timeZone(), paris);
        QCOMPARE(zone.timeZone(), paris);
        QCOMPARE(reads, 1);

        current = tokyo;
        if (change == QLatin1String("link")) {
            // As timedatectl does: a new link renamed over the old one.
            const QString next = zoneFile + QStringLiteral(".new");
            QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"), next));
            // std::rename replaces an existing target in one step, whereas QFile::rename refuses
            // when the new name is taken.
            QVERIFY(std::rename(qPrintable(next), qPrintable(zoneFile)) == 0);
        } else if (change == QLatin1String("variable")) {
            variable.emplace("Asia/Tokyo");
        } else {
            QVERIFY(writeFile(zoneFile, "Asia/Tokyo"));
        }
        // Asks repeatedly, since the change may be noticed with a delay. The count of 2 below then
        // proves that the repeated calls did not each read the zone.
        QTRY_COMPARE(zone.timeZone(), tokyo);
        QCOMPARE(reads, 2);
        QCOMPARE(zone.timeZone(), tokyo);
        QCOMPARE(reads, 2);
    }
};

QTEST_GUILESS_MAIN(tst_SystemTimeZone)
#include "tst_SystemTimeZone.moc"
