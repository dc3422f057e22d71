/*
 * Checks how a snapshot and a time become a timeline of dated entries with a reload date, and how
 * the provider gets both from the settings store and a clock. The static functions are tested with
 * explicit times and zones. The instance methods run on a fake clock and zone, with the settings
 * redirected to a temporary folder that is emptied before each test. Expected timelines are
 * written as seconds from now, which keeps the rows readable.
 */
#include "FakeClock.h"
#include "FakeTimeZone.h"
#include "Provider.h"
#include "WidgetData.h"
#include "WidgetPlaceholder.h"
#include "WidgetStrings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QTimeZone paris("Europe/Paris");

// Reads a wall-clock time in the given zone. The text has no offset, so it is parsed as local
// time, and setTimeZone() then swaps the zone but keeps the clock reading: "2024-03-12T10:00:00"
// in Paris becomes 09:00 UTC.
Date at(const char *iso, const QTimeZone &zone = paris)
{
    QDateTime local = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    local.setTimeZone(zone);
    return Date::fromDateTime(local);
}

// The text must end in Z; without it the parser would take the machine's local time.
Date utc(const char *iso)
{
    return Date::fromDateTime(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate));
}

// The next break lies 1500 s ahead, beyond the 900 s after which the timeline reloads, so rows
// built on this show what happens past the reload date.
WidgetSnapshot idle(Date now)
{
    WidgetSnapshot snapshot;
    snapshot.updatedAt = now - 600;
    snapshot.nextBreakDate = now + 1500;
    snapshot.practiceID = QStringLiteral("breath");
    snapshot.practiceTitle = QStringLiteral("Breathing 4–6");
    snapshot.language = AppLanguage::english;
    return snapshot;
}

// The deadline is in seconds from now and may be negative: -30 gives a break that ended half a
// minute ago. The next break at +1500 stays in the snapshot, yet the rows below expect no entry
// for it, as a break phase takes precedence over the idle schedule.
WidgetSnapshot withBreak(Date now, WidgetSnapshot::BreakPhase phase, double deadline)
{
    WidgetSnapshot snapshot = idle(now);
    snapshot.breakPhase = phase;
    snapshot.breakDeadline = now + deadline;
    snapshot.breakRemainingSeconds = qint64(deadline);
    return snapshot;
}
} // namespace

class tst_Provider final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void timeline_data();
    void timeline();
    void timelineSteps();
    void nextMidnight_data();
    void nextMidnight();
    void readsTheStore();
    void snapshotAndPreview();
    void placeholder();

private:
    // Home of the settings during the run; the folder is deleted together with the test object.
    QTemporaryDir m_settings;
};

void tst_Provider::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // The path applies only to QSettings objects made afterwards, so it is set before a test
    // touches the store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QVERIFY(paris.isValid());
}

void tst_Provider::init()
{
    // Runs before each test function and each data row, so a snapshot saved by one test cannot
    // reach the next. The temporary object writes the change out when it is destroyed at the end
    // of the statement.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1StringView(WidgetData::suiteName))
        .clear();
}

// The rows share one pattern: an entry at now, one at the reload date 900 s later and one at the
// next midnight. A running break adds steps of 60 s up to its deadline, an idle snapshot steps of
// 300 s up to its next break. Dates are in ascending order and none appears twice.
void tst_Provider::timeline_data()
{
    QTest::addColumn<Date>("now");
    QTest::addColumn<std::optional<WidgetSnapshot>>("snapshot");
    QTest::addColumn<QList<double>>("offsets");

    // 10:00 in Paris leaves 14 hours to midnight.
    const Date now = at("2024-03-12T10:00:00");
    const double midnight = 14 * 3600;
    using Phase = WidgetSnapshot::BreakPhase;

    QTest::newRow("no snapshot") << now << std::optional<WidgetSnapshot>() << QList<double>{0, 900, midnight};
    // Steps fall at 60, 120 and 180 s; the one at 240 s is the deadline itself, and nothing
    // follows until the reload date.
    QTest::newRow("running, deadline +240") << now << std::optional(withBreak(now, Phase::running, 240))
                                            << QList<double>{0, 60, 120, 180, 240, 900, midnight};
    // The entry at 900 s is both a step and the reload date and is listed once. The break at 1500
    // s has its entry although it lies past the reload date, but no step at 1200 s leads up to it.
    QTest::newRow("idle, next break +1500")
        << now << std::optional(idle(now)) << QList<double>{0, 300, 600, 900, 1500, midnight};
    // A break between two steps gets an entry of its own: 300 is the last step before it, and 600
    // is no longer needed.
    WidgetSnapshot soon = idle(now);
    soon.nextBreakDate = now + 400;
    QTest::newRow("idle, next break +400")
        << now << std::optional(soon) << QList<double>{0, 300, 400, 900, midnight};
    QTest::newRow("paused") << now << std::optional(withBreak(now, Phase::paused, 240))
                            << QList<double>{0, 900, midnight};
    QTest::newRow("completed") << now << std::optional(withBreak(now, Phase::completed, 240))
                               << QList<double>{0, 900, midnight};
    WidgetSnapshot off = idle(now);
    off.remindersEnabled = false;
    QTest::newRow("reminders off") << now << std::optional(off) << QList<double>{0, 900, midnight};
    QTest::newRow("running, deadline passed")
        << now << std::optional(withBreak(now, Phase::running, -30)) << QList<double>{0, 900, midnight};
    WidgetSnapshot late = idle(now);
    late.nextBreakDate = now - 5;
    QTest::newRow("next break passed") << now << std::optional(late) << QList<double>{0, 900, midnight};
    // A break due exactly now counts like one that has passed: it brings no steps and no second
    // entry at 0.
    WidgetSnapshot due = idle(now);
    due.nextBreakDate = now;
    QTest::newRow("next break is now") << now << std::optional(due) << QList<double>{0, 900, midnight};
    // Midnight is only 300 s away here, so it comes before the reload date and not last as in the
    // other rows.
    QTest::newRow("near midnight") << at("2024-03-12T23:55:00") << std::optional<WidgetSnapshot>()
                                   << QList<double>{0, 300, 900};
    // Fifteen steps of 60 s end at 900 s, where step, deadline and reload date meet in one entry.
    // With now and midnight that makes 17 entries.
    QList<double> full{0};
    for (int step = 1; step <= 15; ++step)
        full.append(step * 60.0);
    full.append(midnight);
    QTest::newRow("running, deadline equal to the reload date")
        << now << std::optional(withBreak(now, Phase::running, 900)) << full;
    WidgetSnapshot atReload = idle(now);
    atReload.nextBreakDate = now + 900;
    QTest::newRow("idle, next break equal to the reload date")
        << now << std::optional(atReload) << QList<double>{0, 300, 600, 900, midnight};
    // Steps count from the exact now and are not rounded to whole seconds, while midnight stays
    // fixed on the clock, so its offset shrinks by the same quarter second.
    const Date fractional = now + 0.25;
    QTest::newRow("fractional now") << fractional << std::optional(withBreak(fractional, Phase::running, 120))
                                    << QList<double>{0, 60, 120, 900, midnight - 0.25};
}

void tst_Provider::timeline()
{
    QFETCH(Date, now);
    QFETCH(std::optional<WidgetSnapshot>, snapshot);
    QFETCH(QList<double>, offsets);

    const Provider::Timeline timeline = Provider::timeline(snapshot, now, paris);
    QList<double> actual;
    for (const OstrelEntry &entry : timeline.entries) {
        actual.append(entry.date - now);
        // Entries differ only in their date; each carries the snapshot unchanged, an absent one
        // included.
        QCOMPARE(entry.snapshot, snapshot);
    }
    QCOMPARE(actual, offsets);
    // The reload date is the same distance away in every row, whatever the snapshot holds.
    QCOMPARE(timeline.reloadDate, now + 900);
}

void tst_Provider::timelineSteps()
{
    // A long countdown steps only up to the reload date: 14 steps of 60 s, 2 of 300 s.
    const Date now = at("2024-03-12T10:00:00");
    // Counts the entries strictly between now and the reload date, leaving out one that is the
    // deadline itself. With a deadline 1800 s away the steps run from 60 to 840 s, which is 14;
    // with a break 5400 s away only 300 and 600 s remain.
    const auto steps = [&](const WidgetSnapshot &snapshot, double deadline) {
        int count = 0;
        for (const OstrelEntry &entry : Provider::timeline(snapshot, now, paris).entries) {
            const double offset = entry.date - now;
            if (offset > 0 && offset < 900 && offset != deadline)
                ++count;
        }
        return count;
    };
    QCOMPARE(steps(withBreak(now, WidgetSnapshot::BreakPhase::running, 1800), 1800), 14);
    WidgetSnapshot far = idle(now);
    far.nextBreakDate = now + 5400;
    QCOMPARE(steps(far, 5400), 2);
}

void tst_Provider::nextMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<Date>("now");
    QTest::addColumn<std::optional<Date>>("expected");

    // Paris is at UTC+1 here: 09:00 UTC is 10:00 local, and the next midnight is 23:00 UTC.
    QTest::newRow("ordinary day") << QByteArray("Europe/Paris") << utc("2024-03-12T09:00:00Z")
                                  << std::optional(utc("2024-03-12T23:00:00Z"));
    // The result must lie strictly after now; returning now itself would give the timeline the
    // same date twice.
    QTest::newRow("at midnight, the next one") << QByteArray("Europe/Paris") << utc("2024-03-11T23:00:00Z")
                                               << std::optional(utc("2024-03-12T23:00:00Z"));
    QTest::newRow("before the spring change") << QByteArray("Europe/Paris") << utc("2024-03-30T11:00:00Z")
                                              << std::optional(utc("2024-03-30T23:00:00Z"));
    // This day has only 23 hours, from 23:00 UTC to 22:00 UTC. Adding 24 hours to its start would
    // land on 01:00 local time.
    QTest::newRow("on the spring change") << QByteArray("Europe/Paris") << utc("2024-03-31T10:00:00Z")
                                          << std::optional(utc("2024-03-31T22:00:00Z"));
    // Clocks jumped from 00:00 to 01:00 there: the first time that exists is 01:00.
    QTest::newRow("midnight skipped") << QByteArray("America/Sao_Paulo") << utc("2018-11-03T15:00:00Z")
                                      << std::optional(utc("2018-11-04T03:00:00Z"));
    // Clocks went back from 01:00 to 00:00 there: midnight came twice, the first counts.
    QTest::newRow("midnight repeated") << QByteArray("America/Havana") << utc("2022-11-05T16:00:00Z")
                                       << std::optional(utc("2022-11-06T04:00:00Z"));
    // 04:30 UTC is 00:30 local, after the first midnight. The second follows half an hour later at
    // 05:00 UTC but is passed over, and the result is the start of the next date.
    QTest::newRow("between the two midnights") << QByteArray("America/Havana") << utc("2022-11-06T04:30:00Z")
                                               << std::optional(utc("2022-11-07T05:00:00Z"));
    // One second before midnight in Tokyo, at UTC+9, while the UTC date is still the same on both
    // sides.
    QTest::newRow("east of Greenwich") << QByteArray("Asia/Tokyo") << utc("2024-03-12T14:59:59Z")
                                       << std::optional(utc("2024-03-12T15:00:00Z"));
    QTest::newRow("no zone") << QByteArray() << utc("2024-03-12T09:00:00Z") << std::optional<Date>();
}

void tst_Provider::nextMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(Date, now);
    QFETCH(std::optional<Date>, expected);
    const QTimeZone timeZone = zone.isEmpty() ? QTimeZone() : QTimeZone(zone);
    // A name unknown to the system also gives an invalid zone. Skipping the row keeps that case
    // apart from the "no zone" row, which passes an invalid zone on purpose.
    if (!zone.isEmpty() && !timeZone.isValid())
        QSKIP("The zone is missing from this system's time zone data");
    QCOMPARE(Provider::nextMidnight(now, timeZone), expected);
}

void tst_Provider::readsTheStore()
{
    const FakeClock clock(at("2024-03-12T10:00:00"));
    const FakeTimeZone zone(paris);
    const Provider provider(clock, zone);
    QCOMPARE(provider.timeline().entries.first().snapshot, std::nullopt);

    const WidgetSnapshot stored = idle(clock.now());
    QVERIFY(WidgetData::save(stored));
    const Provider::Timeline timeline = provider.timeline();
    // Ties the instance method to the static function tested above: same store, clock and zone,
    // same timeline. The provider was made before the save, so it has to read the store on each
    // call.
    QCOMPARE(timeline, Provider::timeline(stored, clock.now(), paris));

    // Bytes that do not read count as nothing stored.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1StringView(WidgetData::suiteName))
        .setValue(QLatin1StringView(WidgetData::snapshotKey), QByteArray(R"({"language":"de"})"));
    // The stored text is well-formed JSON but does not make a snapshot; the timeline still has its
    // entries, only without data.
    for (const OstrelEntry &entry : provider.timeline().entries)
        QCOMPARE(entry.snapshot, std::nullopt);
}

// With an empty store, the argument decides between no snapshot (false) and the sample data
// (true). Once a snapshot is stored, both calls return it.
void tst_Provider::snapshotAndPreview()
{
    const FakeClock clock(at("2024-03-12T10:00:00"));
    const FakeTimeZone zone(paris);
    const Provider provider(clock, zone);

    const OstrelEntry outside = provider.snapshot(false);
    QCOMPARE(outside.date, clock.now());
    QCOMPARE(outside.snapshot, std::nullopt);
    const OstrelEntry preview = provider.snapshot(true);
    QCOMPARE(preview.snapshot, WidgetPlaceholder::snapshot(clock.now(), WidgetStrings::systemLanguage()));

    const WidgetSnapshot stored = idle(clock.now());
    QVERIFY(WidgetData::save(stored));
    QCOMPARE(provider.snapshot(false).snapshot, stored);
    QCOMPARE(provider.snapshot(true).snapshot, stored);

    // The placeholder ignores the store: a snapshot is saved at this point, yet the sample comes
    // back.
    const OstrelEntry placeholder = provider.placeholder();
    QCOMPARE(placeholder.date, clock.now());
    QCOMPARE(placeholder.snapshot, WidgetPlaceholder::snapshot(clock.now(), WidgetStrings::systemLanguage()));
}

void tst_Provider::placeholder()
{
    const Date now = at("2024-03-12T10:00:00");
    const WidgetSnapshot sample = WidgetPlaceholder::snapshot(now, AppLanguage::english);
    QCOMPARE(sample.countdownSeconds(now), 42 * 60);
    QCOMPARE(sample.countdownDeadline(now), now + 2520);
    // With 42 minutes left, 0.3 fits an interval of 60 minutes of which 18 are gone. The
    // comparison is fuzzy because 0.3 has no exact binary form.
    QVERIFY(qFuzzyCompare(sample.progress(now), 0.3));
    QCOMPARE(sample.completedCount, 3);
    QCOMPARE(sample.completedMinutes, 15);
    QVERIFY(sample.desktopWidgetEnabled && sample.remindersEnabled && !sample.reminderDeferredByQuietHours);
    QVERIFY(!sample.breakPhase && !sample.breakDeadline && !sample.breakRemainingSeconds);
    QCOMPARE(sample.practiceID, u"breath");
    QCOMPARE(sample.practiceTitle, u"Breathing 4–6");

    // A locale name with a region has to map to the plain language, and the sample's title then
    // follows that language.
    const AppLanguage japanese = WidgetStrings::languageFor({QStringLiteral("ja-JP")});
    const WidgetSnapshot inJapanese = WidgetPlaceholder::snapshot(now, japanese);
    QCOMPARE(inJapanese.language, AppLanguage::japanese);
    QCOMPARE(inJapanese.practiceTitle, u"4–6 呼吸");
    QCOMPARE(WidgetPlaceholder::practiceTitle(AppLanguage::simplifiedChinese), u"呼吸 4–6");
    QCOMPARE(WidgetPlaceholder::practiceTitle(AppLanguage::traditionalChinese), u"呼吸 4–6");
    QCOMPARE(WidgetPlaceholder::practiceTitle(AppLanguage::french), u"Respiration 4–6");
}

// Nothing is painted here, so a core application object is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_Provider)
#include "tst_Provider.moc"
