/*
 * Checks what a widget snapshot computes and how it is written to and read from JSON. The fixtures
 * all start from idle(): idleWith() changes a copy, and full() fills in every optional value. The
 * computation rows give a snapshot and a moment, and expect the seconds left, the deadline and the
 * progress. The JSON tests compare full() with a hand-written object, so an error shared by writer
 * and reader cannot hide, then alter one key at a time to see what is refused, down to single
 * numbers at the edge of their range.
 */
#include "CoreTestSupport.h"
#include "WidgetSnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <functional>
#include <limits>

// Lets QCOMPARE print a differing snapshot as JSON. It stands outside the unnamed namespace so
// that lookup by argument type can find it.
char *toString(const WidgetSnapshot &snapshot)
{
    return QTest::toString(snapshot.toJson());
}

namespace {

using Phase = WidgetSnapshot::BreakPhase;

// The moment at which the fixtures say they were made. Other times are given as seconds from it.
const Date t(793000000.5);

/// The snapshot of a quiet moment: reminders on, interval 90, nothing planned and no break.
WidgetSnapshot idle()
{
    WidgetSnapshot snapshot;
    snapshot.updatedAt = t;
    snapshot.desktopWidgetEnabled = true;
    snapshot.remindersEnabled = true;
    snapshot.intervalMinutes = 90;
    snapshot.practiceID = QStringLiteral("breath");
    // Characters outside ASCII make sure that titles survive the way through UTF-8 JSON.
    snapshot.practiceTitle = QStringLiteral("呼吸 4\u20136");
    snapshot.completedCount = 3;
    snapshot.completedMinutes = 15;
    snapshot.language = AppLanguage::simplifiedChinese;
    return snapshot;
}

// The change is applied to a fresh copy at once, so rows cannot influence each other and the
// lambdas need not outlive the call.
WidgetSnapshot idleWith(const std::function<void(WidgetSnapshot &)> &change)
{
    WidgetSnapshot snapshot = idle();
    change(snapshot);
    return snapshot;
}

/// A snapshot with every optional value present and fractions in its dates.
WidgetSnapshot full()
{
    return idleWith([](WidgetSnapshot &s) {
        s.nextBreakDate = t + 7200.25;
        s.reminderDeferredByQuietHours = true;
        s.breakPhase = Phase::running;
        s.breakDeadline = t + 150.125;
        // The deadline is 150.125 s after the snapshot, and a started second counts as a whole
        // one.
        s.breakRemainingSeconds = 151;
        s.language = AppLanguage::french;
        // The opposite of idle(), so that both values of the flag pass through reading and
        // writing.
        s.desktopWidgetEnabled = false;
    });
}

/// full() as the store would hold it, written by hand.
QJsonObject fullObject()
{
    return QJsonObject{
        {"updatedAt", 793000000.5},
        {"desktopWidgetEnabled", false},
        {"remindersEnabled", true},
        {"nextBreakDate", 793007200.75},
        {"intervalMinutes", 90},
        {"reminderDeferredByQuietHours", true},
        {"breakPhase", "running"},
        {"breakDeadline", 793000150.625},
        {"breakRemainingSeconds", 151},
        {"practiceID", "breath"},
        {"practiceTitle", QStringLiteral("呼吸 4\u20136")},
        {"completedCount", 3},
        {"completedMinutes", 15},
        {"language", "fr"},
    };
}

// Reading fails when one of these is missing or null. The deferral flag is not among them: it is
// always written, but its absence reads as false.
const QStringList requiredKeys{"updatedAt",       "desktopWidgetEnabled", "remindersEnabled",
                               "intervalMinutes", "practiceID",           "practiceTitle",
                               "completedCount",  "completedMinutes",     "language"};
const QStringList optionalKeys{"nextBreakDate", "breakPhase", "breakDeadline", "breakRemainingSeconds"};

} // namespace

class tst_WidgetSnapshot final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void computations_data();
    void computations();
    void deadlineDoesNotDependOnTime();
    void roundTrip_data();
    void roundTrip();
    void writtenKeys();
    void read_data();
    void read();
    void numbersAtTheLimits_data();
    void numbersAtTheLimits();
};

void tst_WidgetSnapshot::computations_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<Date>("now");
    QTest::addColumn<std::optional<qint64>>("seconds");
    QTest::addColumn<std::optional<Date>>("deadline");
    QTest::addColumn<double>("progress");

    // A test row must supply exactly the column's type, so a bare std::nullopt would not fit.
    // These typed empties stand in for it.
    const std::optional<qint64> nothing;
    const std::optional<Date> noDeadline;
    // Sets a next reminder as well, 5400 s ahead, so a result taken from the wrong source would
    // show.
    const auto running = [](std::optional<Date> deadline, std::optional<qint64> remaining) {
        return idleWith([=](WidgetSnapshot &s) {
            s.breakPhase = Phase::running;
            s.breakDeadline = deadline;
            s.breakRemainingSeconds = remaining;
            s.nextBreakDate = t + 5400; // a running break wins over the next reminder
        });
    };
    // Also sets a deadline, which the paused rows must ignore.
    const auto paused = [](std::optional<qint64> remaining) {
        return idleWith([=](WidgetSnapshot &s) {
            s.breakPhase = Phase::paused;
            s.breakRemainingSeconds = remaining;
            s.breakDeadline = t + 60; // a paused break has no deadline to count to
            s.nextBreakDate = t + 5400;
        });
    };
    const auto waiting = [](qint64 interval, std::optional<Date> next, bool reminders = true) {
        return idleWith([=](WidgetSnapshot &s) {
            s.intervalMinutes = interval;
            s.nextBreakDate = next;
            s.remindersEnabled = reminders;
        });
    };

    // Ten seconds after the snapshot was made, so counting from updatedAt instead of the given
    // moment gives a wrong result.
    const Date now = t + 10;
    // The deadline wins over the stored 149 s. The 150.2 s left round up to 151, and progress uses
    // the rounded number: 1 - 151 / 300 is about 0.497.
    QTest::newRow("running, 150.2 s left") << running(now + 150.2, 149) << now << std::optional<qint64>(151)
                                           << std::optional(now + 150.2) << 1 - 151 / 300.0;
    // Five seconds late counts as 0, not -5, and the stored 3 is ignored. The deadline itself is
    // returned unchanged although it has passed.
    QTest::newRow("running, deadline past")
        << running(now - 5, 3) << now << std::optional<qint64>(0) << std::optional(now - 5) << 1.0;
    // The stored seconds serve when there is no deadline: 1 - 42 / 300 is 0.86. No deadline is
    // made up from them.
    QTest::newRow("running without deadline uses the remaining seconds")
        << running(noDeadline, 42) << now << std::optional<qint64>(42) << noDeadline << 1 - 42 / 300.0;
    QTest::newRow("running without deadline or remaining")
        << running(noDeadline, nothing) << now << std::optional<qint64>(0) << noDeadline << 1.0;
    // A negative remainder is raised to 0, which also keeps progress from going above 1.
    QTest::newRow("running, remaining below zero")
        << running(noDeadline, -8) << now << std::optional<qint64>(0) << noDeadline << 1.0;

    // 1 - 90 / 300 is 0.7. The deadline set at t + 60 affects neither the seconds nor the
    // progress.
    QTest::newRow("paused, 90 s left") << paused(90) << now << std::optional<qint64>(90) << noDeadline << 0.7;
    QTest::newRow("paused without remaining")
        << paused(nothing) << now << std::optional<qint64>(0) << noDeadline << 1.0;
    QTest::newRow("paused, remaining below zero")
        << paused(-5) << now << std::optional<qint64>(0) << noDeadline << 1.0;

    // Completion overrides the deadline, the remaining seconds and the next reminder, all of which
    // are set here.
    QTest::newRow("completed") << idleWith([](WidgetSnapshot &s) {
        s.breakPhase = Phase::completed;
        s.breakDeadline = t + 100;
        s.breakRemainingSeconds = 100;
        s.nextBreakDate = t + 5400;
    }) << now << std::optional<qint64>(0)
                               << noDeadline << 1.0;

    // Ninety minutes are 5400 s, of which 2700 are left.
    QTest::newRow("waiting, half the interval")
        << waiting(90, t + 5400) << t + 2700 << std::optional<qint64>(2700) << std::optional(t + 5400) << 0.5;
    // The wait from the snapshot to the reminder is 7200 s, longer than the 5400 s interval, so it
    // becomes the span: 1 - 4500 / 7200 is 0.375. With the interval as span the result would be
    // about 0.167.
    QTest::newRow("waiting, pushed by quiet hours: span is the whole wait")
        << waiting(90, t + 7200) << t + 2700 << std::optional<qint64>(4500) << std::optional(t + 7200)
        << 0.375;
    // The wait of 600 s is shorter than the interval, so progress starts at 1 - 600 / 5400, about
    // 0.889, rather than at 0.
    QTest::newRow("waiting, next sooner than the interval: span stays the interval")
        << waiting(90, t + 600) << t << std::optional<qint64>(600) << std::optional(t + 600)
        << 1 - 600 / 5400.0;
    // The span never falls below 60 s, which also avoids a division by zero when the interval is
    // 0: 1 - 30 / 60 is 0.5.
    QTest::newRow("waiting, interval 0 spans a minute")
        << waiting(0, t + 30) << t << std::optional<qint64>(30) << std::optional(t + 30) << 0.5;
    // 0.2 s are left and count as 1, so the countdown reaches 0 no earlier than the reminder is
    // due.
    QTest::newRow("waiting, rounds up a fraction")
        << waiting(90, t + 5400) << t + 5399.8 << std::optional<qint64>(1) << std::optional(t + 5400)
        << 1 - 1 / 5400.0;
    QTest::newRow("waiting, reminder due")
        << waiting(90, t + 5400) << t + 6000 << std::optional<qint64>(0) << std::optional(t + 5400) << 1.0;
    // 5500 s are left of a span of 5400, which would give a progress just below zero, so it is
    // held at 0.
    QTest::newRow("waiting, asked before the snapshot was made")
        << waiting(90, t + 5400) << t - 100 << std::optional<qint64>(5500) << std::optional(t + 5400) << 0.0;
    // Converting such a number to a 64-bit integer is undefined in C++, so the value has to be
    // limited before the conversion.
    QTest::newRow("running, deadline beyond every range: the seconds stop at the largest integer")
        << running(Date(1e300), 0) << now << std::optional<qint64>(std::numeric_limits<qint64>::max())
        << std::optional(Date(1e300)) << 0.0;
    // With reminders off, a planned date counts for nothing: there is no countdown at all, which
    // is different from a countdown at 0.
    QTest::newRow("reminders off") << waiting(90, t + 5400, false) << t + 2700 << nothing << noDeadline
                                   << 0.0;
    QTest::newRow("reminders on, nothing planned")
        << waiting(90, std::nullopt) << t + 2700 << nothing << noDeadline << 0.0;
}

void tst_WidgetSnapshot::computations()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(Date, now);
    QFETCH(std::optional<qint64>, seconds);
    QFETCH(std::optional<Date>, deadline);
    QFETCH(double, progress);

    QCOMPARE(snapshot.countdownSeconds(now), seconds);
    QCOMPARE(snapshot.countdownDeadline(now), deadline);
    // QCOMPARE allows doubles a tiny relative difference, so a row may write 0.7 for 1 - 90 / 300.
    QCOMPARE(snapshot.progress(now), progress);
}

void tst_WidgetSnapshot::deadlineDoesNotDependOnTime()
{
    // One snapshot of a running break and one waiting for a reminder, so both sources of a
    // deadline are covered.
    for (const WidgetSnapshot &snapshot :
         {full(), idleWith([](WidgetSnapshot &s) { s.nextBreakDate = t + 60; })}) {
        const auto deadline = snapshot.countdownDeadline(t);
        // Without this check, two empty deadlines would compare equal and the loop would prove
        // nothing.
        QVERIFY(deadline);
        // A million seconds later lies well past both deadlines, so a deadline that disappears
        // once it is over would be caught.
        for (const Date at : {Date(), t - 1e6, t + 1e6})
            QCOMPARE(snapshot.countdownDeadline(at), deadline);
    }
}

void tst_WidgetSnapshot::roundTrip_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");

    QTest::newRow("every value present") << full();
    QTest::newRow("every optional absent") << idle();
    QTest::newRow("absent optionals, deferred")
        << idleWith([](WidgetSnapshot &s) { s.reminderDeferredByQuietHours = true; });
    QTest::newRow("dates before 2001") << idleWith([](WidgetSnapshot &s) {
        // Dates count seconds from the start of 2001, so earlier ones are negative. This value has
        // no exact binary form, so enough digits must be written to get the same double back.
        s.updatedAt = Date(-1234.5678);
        s.nextBreakDate = Date(-0.001);
    });
    QTest::newRow("extreme integers") << idleWith([](WidgetSnapshot &s) {
        s.completedCount = std::numeric_limits<qint64>::max();
        s.completedMinutes = std::numeric_limits<qint64>::min();
        // This is 2^53 + 1, the first whole number that a double cannot hold. Passing through a
        // double would turn it into 9007199254740992.
        s.breakRemainingSeconds = 9007199254740993;
        s.breakPhase = Phase::paused;
    });
    // Rows come from the enum's own list of cases, so a newly listed case is tested without a
    // change here.
    for (Phase phase : allCases<Phase>())
        QTest::addRow("phase %s", qPrintable(rawValue(phase)))
            << idleWith([=](WidgetSnapshot &s) { s.breakPhase = phase; });
    for (AppLanguage language : allCases<AppLanguage>())
        QTest::addRow("language %s", qPrintable(rawValue(language)))
            << idleWith([=](WidgetSnapshot &s) { s.language = language; });
}

void tst_WidgetSnapshot::roundTrip()
{
    QFETCH(WidgetSnapshot, snapshot);

    QCOMPARE(WidgetSnapshot::fromJson(snapshot.toJson()), std::optional(snapshot));
}

void tst_WidgetSnapshot::writtenKeys()
{
    const QByteArray fullBytes = full().toJson();
    QVERIFY(!fullBytes.contains('\n'));
    // Parsing and writing compactly again must give identical bytes, which rules out extra spaces
    // and fixes the key order too.
    QCOMPARE(fullBytes, QJsonDocument::fromJson(fullBytes).toJson(QJsonDocument::Compact)); // compact
    QCOMPARE(QJsonDocument::fromJson(fullBytes).object(), fullObject());
    QStringList phases;
    for (Phase phase : allCases<Phase>())
        phases.append(rawValue(phase));
    // Pins the stored spellings. Renaming one would make snapshots already stored unreadable.
    QCOMPARE(phases, QStringList({"running", "paused", "completed"}));

    // Absent optionals are left out, never written as null; the deferral flag is always written.
    const QJsonObject sparse = QJsonDocument::fromJson(idle().toJson()).object();
    QStringList expected = requiredKeys;
    expected.append("reminderDeferredByQuietHours");
    // QJsonObject::keys() returns its keys sorted, so the expected list must be sorted to match.
    expected.sort();
    QCOMPARE(sparse.keys(), expected);
    QCOMPARE(sparse.value("reminderDeferredByQuietHours"), QJsonValue(false));
}

void tst_WidgetSnapshot::read_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // undefined: the key is left out
    QTest::addColumn<std::optional<WidgetSnapshot>>("expected");

    const QJsonValue missing(QJsonValue::Undefined);
    const QJsonValue null(QJsonValue::Null);
    const std::optional<WidgetSnapshot> fails;
    // Builds the expected result from full() with the one difference that the changed key should
    // cause.
    const auto fullWith = [](const std::function<void(WidgetSnapshot &)> &change) {
        WidgetSnapshot snapshot = full();
        change(snapshot);
        return std::optional(snapshot);
    };

    // Removing a key that is not in the object does nothing, so this row reads the hand-written
    // object as it stands.
    QTest::newRow("as written by hand") << "unused" << missing << std::optional(full());
    QTest::newRow("unknown key ignored") << "theme" << QJsonValue("dark") << std::optional(full());

    // Null is no substitute for a required value and is refused just like absence.
    for (const QString &key : requiredKeys) {
        QTest::addRow("%s missing", qPrintable(key)) << key << missing << fails;
        QTest::addRow("%s null", qPrintable(key)) << key << null << fails;
    }
    QTest::newRow("nextBreakDate missing")
        << "nextBreakDate" << missing << fullWith([](WidgetSnapshot &s) { s.nextBreakDate.reset(); });
    QTest::newRow("nextBreakDate null")
        << "nextBreakDate" << null << fullWith([](WidgetSnapshot &s) { s.nextBreakDate.reset(); });
    QTest::newRow("breakPhase null") << "breakPhase" << null
                                     << fullWith([](WidgetSnapshot &s) { s.breakPhase.reset(); });
    QTest::newRow("breakDeadline null")
        << "breakDeadline" << null << fullWith([](WidgetSnapshot &s) { s.breakDeadline.reset(); });
    QTest::newRow("breakRemainingSeconds null")
        << "breakRemainingSeconds" << null
        << fullWith([](WidgetSnapshot &s) { s.breakRemainingSeconds.reset(); });
    // The object read starts with the flag true, and full() has it true as well, so false can come
    // from nothing but the default.
    const auto notDeferred = fullWith([](WidgetSnapshot &s) { s.reminderDeferredByQuietHours = false; });
    QTest::newRow("deferral missing reads false") << "reminderDeferredByQuietHours" << missing << notDeferred;
    QTest::newRow("deferral null reads false") << "reminderDeferredByQuietHours" << null << notDeferred;
    // No number is taken for a Boolean, not even 1. An unusable value fails the whole read instead
    // of falling back to the default.
    QTest::newRow("deferral as 1") << "reminderDeferredByQuietHours" << QJsonValue(1) << fails;

    QTest::newRow("breakPhase paused") << "breakPhase" << QJsonValue("paused")
                                       << fullWith([](WidgetSnapshot &s) { s.breakPhase = Phase::paused; });
    // An optional key may be absent or null, but a value that is present must be a known one.
    QTest::newRow("breakPhase ready") << "breakPhase" << QJsonValue("ready") << fails;
    // Spellings are compared with their case, here and for the language "EN" below.
    QTest::newRow("breakPhase Running") << "breakPhase" << QJsonValue("Running") << fails;
    QTest::newRow("breakPhase empty") << "breakPhase" << QJsonValue("") << fails;
    QTest::newRow("breakPhase number") << "breakPhase" << QJsonValue(0) << fails;
    QTest::newRow("language ja") << "language" << QJsonValue("ja")
                                 << fullWith([](WidgetSnapshot &s) { s.language = AppLanguage::japanese; });
    QTest::newRow("language de") << "language" << QJsonValue("de") << fails;
    QTest::newRow("language EN") << "language" << QJsonValue("EN") << fails;
    QTest::newRow("language number") << "language" << QJsonValue(1) << fails;

    QTest::newRow("desktopWidgetEnabled as 0") << "desktopWidgetEnabled" << QJsonValue(0) << fails;
    QTest::newRow("remindersEnabled as text") << "remindersEnabled" << QJsonValue("true") << fails;
    // A fraction is refused rather than rounded or cut to 90.
    QTest::newRow("intervalMinutes fraction") << "intervalMinutes" << QJsonValue(90.5) << fails;
    // The smallest 64-bit integer is about -9.22e18, so -1e19 does not fit although it is a whole
    // number.
    QTest::newRow("intervalMinutes beyond 64 bits") << "intervalMinutes" << QJsonValue(-1e19) << fails;
    QTest::newRow("intervalMinutes as text") << "intervalMinutes" << QJsonValue("90") << fails;
    QTest::newRow("breakRemainingSeconds fraction") << "breakRemainingSeconds" << QJsonValue(150.5) << fails;
    QTest::newRow("completedCount fraction") << "completedCount" << QJsonValue(2.5) << fails;
    QTest::newRow("updatedAt as text") << "updatedAt" << QJsonValue("793000000.5") << fails;
    QTest::newRow("nextBreakDate as Boolean") << "nextBreakDate" << QJsonValue(true) << fails;
    QTest::newRow("breakDeadline as array") << "breakDeadline" << QJsonValue(QJsonArray{1}) << fails;
    QTest::newRow("practiceTitle as number") << "practiceTitle" << QJsonValue(4) << fails;
}

void tst_WidgetSnapshot::read()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(std::optional<WidgetSnapshot>, expected);

    QJsonObject object = fullObject();
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    // toJson() indents by default, so these rows also show that reading accepts line breaks and
    // spaces which writing never produces.
    QCOMPARE(WidgetSnapshot::fromJson(QJsonDocument(object).toJson()), expected);
}

void tst_WidgetSnapshot::numbersAtTheLimits_data()
{
    QTest::addColumn<QString>("key");
    // Kept as raw text, because building the number as a double first would round it before the
    // reader saw it.
    QTest::addColumn<QByteArray>("literal");
    QTest::addColumn<bool>("reads");

    QTest::newRow("smallest integer") << "completedMinutes" << QByteArray("-9223372036854775808") << true;
    QTest::newRow("largest integer") << "completedMinutes" << QByteArray("9223372036854775807") << true;
    // 9e1 is the whole number 90: the value counts, not the way it is spelled.
    QTest::newRow("integer in exponent form") << "intervalMinutes" << QByteArray("9e1") << true;
    // The nearest double is exactly -2^63, so a reader that checks the range after converting to a
    // double would wrongly accept this.
    QTest::newRow("-2^63 - 1") << "intervalMinutes" << QByteArray("-9223372036854775809") << false;
    QTest::newRow("-2^63 - 1, optional")
        << "breakRemainingSeconds" << QByteArray("-9223372036854775809") << false;
    // One more than the largest 64-bit integer, which must be refused and not wrap round to a
    // negative count.
    QTest::newRow("2^63") << "completedCount" << QByteArray("9223372036854775808") << false;
    // The same number that fails above is harmless here, since the values of unknown keys are not
    // checked.
    QTest::newRow("beyond 64 bits under an unknown key")
        << "theme" << QByteArray("-9223372036854775809") << true;

    // Years 1 to 2000 are five cycles of 146097 days: 730485 days of 86400 s make 63113904000 s
    // before the start of 2001. The limit itself is still accepted, half a second earlier is not.
    QTest::newRow("first instant of year 1") << "updatedAt" << QByteArray("-63113904000") << true;
    QTest::newRow("before year 1") << "updatedAt" << QByteArray("-63113904000.5") << false;
    // The years 2001 to 9999 have 2921574 days, which makes 252423993600 s. This upper limit
    // belongs to the range as well.
    QTest::newRow("close of year 9999") << "updatedAt" << QByteArray("252423993600") << true;
    QTest::newRow("after year 9999") << "updatedAt" << QByteArray("252423993600.5") << false;
    // An optional date out of range fails the whole read and is not treated as absent.
    QTest::newRow("next break 1e300") << "nextBreakDate" << QByteArray("1e300") << false;
    QTest::newRow("deadline -1e300") << "breakDeadline" << QByteArray("-1e300") << false;
}

void tst_WidgetSnapshot::numbersAtTheLimits()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, literal);
    QFETCH(bool, reads);

    // Puts the literal into the otherwise valid object, so this one number decides whether reading
    // succeeds. The value read is not compared here.
    QCOMPARE(WidgetSnapshot::fromJson(withLiteral(fullObject(), key, literal)).has_value(), reads);
}

QTEST_APPLESS_MAIN(tst_WidgetSnapshot)
#include "tst_WidgetSnapshot.moc"
