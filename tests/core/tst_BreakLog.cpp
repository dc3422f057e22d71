/*
 * Checks how the break history is read, written and kept through failures, and how the data folder
 * is found and moved from its old name. Two routes through the format are held against each other:
 * PlainBreakLog, which handles a plain form directly, and the JSON document behind decodeJson()
 * and encodeJson(), which is the measure for both results and bytes. Reading tests start from JSON
 * built here, saving tests from sessions. Tests that touch the disk work in a temporary folder
 * that init() renews before each test and each data row, so nothing carries over.
 */
#include "BreakLog.h"
#include "CoreTestSupport.h"
#include "FileSizeLimit.h"
#include "PlainBreakLog.h"
#include "SettingsPersistence.h"
#include "UnreadableFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// An int, to match the `count` column that it is compared through.
constexpr int longHistoryCount = 16000;
// In upper case, the form in which the history is saved, so it can be compared with saved text
// directly.
const QString sessionIdText = QStringLiteral("9B2E4C1A-7D3F-4A5B-8C6D-0E1F2A3B4C5D");

// A session set apart by `n`: session(2) starts 7201 seconds after session(0), and odd numbers
// fall on half seconds and practise "eyes". The identifier is new at each call, so two calls with
// the same `n` are not equal; keep the object if it is to be compared later. An unfinished session
// still ends 300 seconds after its start, though it counts 42.
BreakSession session(int n, bool completed = true)
{
    return BreakSession{QUuid::createUuid(),
                        Date(790000000.0 + n * 3600.5),
                        Date(790000300.0 + n * 3600.5),
                        n % 2 ? QStringLiteral("eyes") : QStringLiteral("breath"),
                        completed ? 300 : 42,
                        completed};
}

/// One stored session, written by hand so the reading tests do not trust the writer.
QJsonObject sessionObject()
{
    // Quarters of a second are exact in binary, so these dates survive text and back without
    // rounding.
    return QJsonObject{{"id", sessionIdText},    {"startedAt", 790000000.25}, {"endedAt", 790000300.25},
                       {"practiceID", "breath"}, {"elapsedSeconds", 300},     {"completed", true}};
}

// Undefined takes the key away, while Null keeps the key with the value null: two different faults
// for the reader.
QJsonObject sessionObjectWith(const QString &key, const QJsonValue &value)
{
    QJsonObject object = sessionObject();
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

QByteArray arrayOf(const QList<QJsonObject> &objects)
{
    QJsonArray array;
    for (const QJsonObject &object : objects)
        array.append(object);
    return QJsonDocument(array).toJson();
}

/// A history long enough to be read in several parts side by side, as this program saves it.
QByteArray longHistory()
{
    // Every fifth session, from the first on, is unfinished. Both values of "completed" thus occur
    // all along the text, and a search for a finished one succeeds wherever it starts.
    QList<BreakSession> sessions;
    for (int n = 0; n < longHistoryCount; ++n)
        sessions.append(session(n, n % 5 != 0));
    return BreakLog::encode(sessions);
}

/// `text` with the first `from` after `fraction` of its length replaced by `to`.
QByteArray replacedAfter(QByteArray text, double fraction, const QByteArray &from, const QByteArray &to)
{
    // The search starts at a byte offset, which may fall inside a session; what changes is the
    // first whole match behind it. The assertion stops a row that would otherwise test undamaged
    // text.
    const qsizetype at = text.indexOf(from, qsizetype(double(text.size()) * fraction));
    Q_ASSERT(at >= 0);
    return text.replace(at, from.size(), to);
}

// 17 significant digits tell any two doubles apart. QCOMPARE on the doubles themselves allows a
// difference of about one part in 10^12, which at 790000000 would hide an error of half a
// millisecond.
QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

// What stands at a path before the code under test runs.
enum class Item { none, folder, file, danglingLink };

// Puts `item` at `path` and tells whether that worked; `none` leaves the path free. The link's
// target, `path` plus ".gone", is not created, so QFile::exists() denies the link although its
// name is taken.
bool make(const QString &path, Item item)
{
    switch (item) {
    case Item::none:
        return true;
    case Item::folder:
        return QDir().mkpath(path);
    case Item::file:
        return writeFile(path, "a plain file");
    case Item::danglingLink:
        return QFile::link(path + QStringLiteral(".gone"), path);
    }
    return false;
}

} // namespace

// Qt Test creates one object for all slots, so m_dir is the state they share and init() is what
// separates them.
class tst_BreakLog final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void loadWithoutFile();
    void readsEveryField();
    void readsIdsInEitherCase_data();
    void readsIdsInEitherCase();
    void unreadableHistoryIsEmpty_data();
    void unreadableHistoryIsEmpty();
    void readableHistory_data();
    void readableHistory();
    void directReaderReadsAsAJsonDocument_data();
    void directReaderReadsAsAJsonDocument();
    void datesRoundTripExactly_data();
    void datesRoundTripExactly();
    void manySessionsKeepOrderAndDuplicates();
    void savedFileIsSortedIndentedUpperCase();
    void savedBytesAreThoseOfAJsonDocument_data();
    void savedBytesAreThoseOfAJsonDocument();
    void savedDatesOfEverySizeAreThoseOfAJsonDocument();
    void emptyHistoryIsEmptyArray();
    void saveCreatesMissingFolders();
    void saveReportsFolderFailure();
    void failedWriteKeepsOldFile();

    void unreadableHistoryIsSetAsideBeforeSave_data();
    void unreadableHistoryIsSetAsideBeforeSave();
    void historySpoiledAfterLoadingIsSetAside();
    void leftoversOfInterruptedSavesAreRemoved_data();
    void leftoversOfInterruptedSavesAreRemoved();
    void leftoverOfAKilledSaveGoesWithTheNext();

    void dataFolderLocation();
    void applicationSupportIsXdgDataHome();
    void legacyMove_data();
    void legacyMove();
    void legacyFolderCarriesDataOver();

private:
    // Only a name: the file is missing until a test writes it.
    QString path() const { return m_dir->filePath(QStringLiteral("sessions.json")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Assigning a new folder destroys the previous QTemporaryDir, which deletes its folder with
// everything in it. This runs for each data row too, so rows of one table can't see each other's
// files.
void tst_BreakLog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A missing file is an empty history, and asking for it must not create anything.
void tst_BreakLog::loadWithoutFile()
{
    QVERIFY(BreakLog::load(path()).isEmpty());
    QVERIFY(entries(m_dir->path()).isEmpty());
}

void tst_BreakLog::readsEveryField()
{
    QJsonObject object = sessionObject();
    // This is 2^53 + 1. Read through a double it would come back as 9007199254740992, so the
    // comparison below shows that the count is handled as an integer throughout.
    object.insert("elapsedSeconds", QJsonValue(qint64(9007199254740993))); // beyond a double's integers
    object.insert("startedAt", -1234.5678);
    object.insert("practiceID", "yoga"); // not in the catalogue, kept as it is
    object.insert("completed", false);
    QVERIFY(writeFile(path(), arrayOf({object})));

    const QList<BreakSession> sessions = BreakLog::load(path());
    // A failed QCOMPARE leaves the function, so first() is not reached on an empty list.
    QCOMPARE(sessions.size(), 1);
    const BreakSession &s = sessions.first();
    QCOMPARE(s.id, QUuid::fromString(sessionIdText));
    QCOMPARE(s.startedAt, Date(-1234.5678));
    QCOMPARE(s.endedAt, Date(790000300.25));
    QCOMPARE(s.practiceID, "yoga");
    QCOMPARE(s.elapsedSeconds, qint64(9007199254740993));
    QCOMPARE(s.completed, false);
}

void tst_BreakLog::readsIdsInEitherCase_data()
{
    QTest::addColumn<QString>("id");

    QTest::newRow("upper case") << sessionIdText;
    QTest::newRow("lower case") << sessionIdText.toLower();
    // Has all ten digits and the letters A to F in both cases, so a gap in the digit table of
    // either reader shows.
    QTest::newRow("every digit") << QStringLiteral("01234567-89ab-cdef-ABCD-EF0123456789");
    QTest::newRow("all ones") << QStringLiteral("FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF");
}

void tst_BreakLog::readsIdsInEitherCase()
{
    QFETCH(QString, id);

    const QByteArray bytes = arrayOf({sessionObjectWith("id", id)});
    // Both readers are asked separately, since load() would not tell which of them had read the
    // file.
    for (const std::optional<QList<BreakSession>> &read :
         {BreakLog::decode(bytes), BreakLog::decodeJson(bytes)}) {
        QVERIFY(read && read->size() == 1);
        QCOMPARE(read->first().id, QUuid::fromString(id));
    }
}

// Rows built on sessionObject() spoil one thing in an otherwise good history, so the refusal can
// be put down to that one thing.
void tst_BreakLog::unreadableHistoryIsEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("[{");
    QTest::newRow("object, not array") << QJsonDocument(sessionObject()).toJson();
    QTest::newRow("null element") << QByteArray("[null]");
    QTest::newRow("number element") << QByteArray("[1]");

    // Six keys, each once absent and once null: twelve rows showing that no field has a fallback
    // value.
    for (const char *key : {"id", "startedAt", "endedAt", "practiceID", "elapsedSeconds", "completed"}) {
        QTest::addRow("%s missing", key) << arrayOf({sessionObjectWith(key, QJsonValue::Undefined)});
        QTest::addRow("%s null", key) << arrayOf({sessionObjectWith(key, QJsonValue::Null)});
    }
    // Strict Booleans.
    QTest::newRow("completed 1") << arrayOf({sessionObjectWith("completed", 1)});
    QTest::newRow("completed text") << arrayOf({sessionObjectWith("completed", "true")});
    // Integers: whole numbers within 64 bits.
    QTest::newRow("elapsed fraction") << arrayOf({sessionObjectWith("elapsedSeconds", 12.5)});
    QTest::newRow("elapsed above 64 bits") << arrayOf({sessionObjectWith("elapsedSeconds", 1e19)});
    QTest::newRow("elapsed below 64 bits") << arrayOf({sessionObjectWith("elapsedSeconds", -1e19)});
    // One above the largest qint64. Written by hand, since no qint64 can carry it into a
    // QJsonValue.
    QTest::newRow("elapsed 2^63") << QByteArray(
        R"([{"id": "9B2E4C1A-7D3F-4A5B-8C6D-0E1F2A3B4C5D", "startedAt": 1,
        "endedAt": 2, "practiceID": "breath", "elapsedSeconds": 9223372036854775808, "completed": true}])");
    // Puts the number into the text digit by digit. Passed as a QJsonValue, these would already
    // have been rounded to doubles.
    const auto sessionWithLiteral = [](const char *key, const QByteArray &literal) {
        return '[' + withLiteral(sessionObject(), key, literal) + ']';
    };
    // Both round to -2^63 as doubles, which is in range.
    QTest::newRow("elapsed -2^63 - 1") << sessionWithLiteral("elapsedSeconds", "-9223372036854775809");
    // Below -2^63 doubles lie 2048 apart, so 1000 is less than half a step and rounds back to
    // -2^63. A range check made after conversion would accept it.
    QTest::newRow("elapsed -2^63 - 1000") << sessionWithLiteral("elapsedSeconds", "-9223372036854776808");
    QTest::newRow("elapsed text") << arrayOf({sessionObjectWith("elapsedSeconds", "300")});
    // Points in time are numbers, within the years 1 to 9999.
    QTest::newRow("start before year 1")
        << arrayOf({sessionObjectWith("startedAt", Date::earliestSeconds - 0.001)});
    // A thousandth is enough to cross the limit: near the year 9999 neighbouring doubles are about
    // 0.00003 seconds apart, so the sum does not round back to the limit.
    QTest::newRow("end after year 9999")
        << arrayOf({sessionObjectWith("endedAt", Date::latestSeconds + 0.001)});
    QTest::newRow("start 1e300") << sessionWithLiteral("startedAt", "1e300");
    QTest::newRow("end -1e308") << sessionWithLiteral("endedAt", "-1e308");
    QTest::newRow("start as text") << arrayOf({sessionObjectWith("startedAt", "2026-03-10T12:00:00Z")});
    QTest::newRow("end as Boolean") << arrayOf({sessionObjectWith("endedAt", true)});
    QTest::newRow("practice as number") << arrayOf({sessionObjectWith("practiceID", 1)});
    // Identifiers: 36 hexadecimal characters grouped 8-4-4-4-12.
    QTest::newRow("id not a UUID") << arrayOf({sessionObjectWith("id", "session-1")});
    QTest::newRow("id empty") << arrayOf({sessionObjectWith("id", "")});
    // QUuid::fromString() takes braces by itself, so the reader has to check the form before
    // relying on it.
    QTest::newRow("id in braces") << arrayOf({sessionObjectWith("id", '{' + sessionIdText + '}')});
    QTest::newRow("id without hyphens")
        << arrayOf({sessionObjectWith("id", QString(sessionIdText).remove('-'))});
    // Still 36 characters with four hyphens, but grouped 9-3-4-4-12: counting alone would not
    // catch it.
    QTest::newRow("id hyphens misplaced")
        << arrayOf({sessionObjectWith("id", QStringLiteral("9B2E4C1A7-D3F-4A5B-8C6D-0E1F2A3B4C5D"))});
    QTest::newRow("id not hexadecimal")
        << arrayOf({sessionObjectWith("id", QStringLiteral("9B2E4C1A-7D3F-4A5B-8C6D-0E1F2A3B4C5G"))});
    QTest::newRow("id one short") << arrayOf({sessionObjectWith("id", sessionIdText.chopped(1))});
    QTest::newRow("id one long") << arrayOf({sessionObjectWith("id", sessionIdText + 'A')});
    QTest::newRow("id as number") << arrayOf({sessionObjectWith("id", 7)});
    // Text after the array, a stray comma, a malformed number or string: no history either.
    QTest::newRow("text after the array") << arrayOf({sessionObject()}) + "x";
    QTest::newRow("second array") << arrayOf({sessionObject()}) + "[]";
    // The "mood" key is harmless, as another table shows, so the comma before the bracket is the
    // only fault.
    QTest::newRow("trailing comma") << QByteArray("[" + withLiteral(sessionObject(), "mood", "1") + ",]");
    QTest::newRow("leading zero") << sessionWithLiteral("startedAt", "0790000000");
    // One bad element empties the whole history.
    QTest::newRow("third lacks completed")
        << arrayOf({sessionObject(), sessionObject(), sessionObjectWith("completed", QJsonValue::Undefined)});
    // Also in a history long enough to be read in parts side by side, wherever it lies.
    const QByteArray history = longHistory();
    // Near the start, in the middle and near the end, so that the damage falls into different
    // parts. One part's failure must discard what the others have read.
    for (const double where : {0.02, 0.5, 0.98}) {
        QTest::addRow("long, damaged session at %.0f %%", where * 100)
            << replacedAfter(history, where, "\"completed\": true", "\"completed\": 1");
    }
    // A third of the text is gone, including the closing bracket, although the sessions before the
    // cut are complete.
    QTest::newRow("long, cut short") << history.chopped(history.size() / 3);
}

// The file must keep its bytes: loading only reports an empty history, and rescuing the unreadable
// file is left to the next save.
void tst_BreakLog::unreadableHistoryIsEmpty()
{
    QFETCH(QByteArray, bytes);

    QVERIFY(writeFile(path(), bytes));
    QVERIFY(BreakLog::load(path()).isEmpty());
    QCOMPARE(readFile(path()), bytes); // nothing written back
}

// The counterpart of the table above: odd but acceptable forms. `count` is the number of sessions
// that must come out, and the test also compares the contents.
void tst_BreakLog::readableHistory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");

    QTest::newRow("empty array") << QByteArray("[]") << 0;
    QTest::newRow("unknown keys ignored")
        << arrayOf({sessionObjectWith("mood", "calm"), sessionObject()}) << 2;
    QTest::newRow("id in lower case") << arrayOf({sessionObjectWith("id", sessionIdText.toLower())}) << 1;
    QTest::newRow("empty practice id") << arrayOf({sessionObjectWith("practiceID", "")}) << 1;
    QTest::newRow("whole-number date") << arrayOf({sessionObjectWith("startedAt", 790000000)}) << 1;
    QTest::newRow("negative elapsed kept") << arrayOf({sessionObjectWith("elapsedSeconds", -5)}) << 1;
    QTest::newRow("largest elapsed") << arrayOf({sessionObjectWith("elapsedSeconds",
                                                                   std::numeric_limits<qint64>::max())})
                                     << 1;
    QTest::newRow("smallest elapsed")
        << arrayOf({sessionObjectWith("elapsedSeconds", std::numeric_limits<qint64>::min())}) << 1;
    QTest::newRow("start at the first instant of year 1")
        << arrayOf({sessionObjectWith("startedAt", Date::earliestSeconds)}) << 1;
    QTest::newRow("end at the close of year 9999")
        << arrayOf({sessionObjectWith("endedAt", Date::latestSeconds)}) << 1;
    // The same number makes a history unreadable as "elapsedSeconds". Under a key that isn't used
    // it doesn't matter.
    QTest::newRow("beyond 64 bits under an unknown key")
        << '[' + withLiteral(sessionObject(), "mood", "-9223372036854775809") + ']' << 1;
    // Readers must not count on a space after a colon or comma, nor on line breaks.
    QTest::newRow("no whitespace at all")
        << QJsonDocument(QJsonArray{sessionObject()}).toJson(QJsonDocument::Compact) << 1;
    // Forms this program never writes but a JSON reader takes.
    const auto with = [](const char *key, const QByteArray &literal) {
        return '[' + withLiteral(sessionObject(), key, literal) + ']';
    };
    QTest::newRow("escaped practice") << with("practiceID", R"("br\u0065ath\n")") << 1;
    // Not raw: a real tab byte lies inside the string. Strict JSON wants it escaped, but Qt's
    // reader takes it, so this history must too.
    QTest::newRow("tab inside practice") << with("practiceID", "\"br\teath\"") << 1;
    QTest::newRow("practice beyond ASCII") << with("practiceID", "\"r\xc3\xa9spiration\"") << 1;
    QTest::newRow("exponent date") << with("startedAt", "7.9E8") << 1;
    QTest::newRow("minus zero date") << with("endedAt", "-0") << 1;
    QTest::newRow("minus zero fraction") << with("endedAt", "-0.5") << 1;
    QTest::newRow("long fraction date") << with("startedAt", "790000000.1234567890123456789012345678") << 1;
    // Judged by value and not by spelling: 300.0 here and 3e2 below are whole numbers, whereas
    // 12.5 in the other table is refused.
    QTest::newRow("elapsed written as fraction") << with("elapsedSeconds", "300.0") << 1;
    QTest::newRow("elapsed with exponent") << with("elapsedSeconds", "3e2") << 1;
    QTest::newRow("carriage returns and tabs")
        << QByteArray("[\r\n\t" + withLiteral(sessionObject(), "mood", "1") + "\r\n]\r\n") << 1;
    // The count is 1 whichever value wins. That both readers pick the same one is settled by the
    // last comparison in readableHistory().
    QTest::newRow("a key twice")
        << QByteArray(
               R"([{"id": "9B2E4C1A-7D3F-4A5B-8C6D-0E1F2A3B4C5D", "startedAt": 1, "endedAt": 2,
        "practiceID": "breath", "elapsedSeconds": 300, "completed": true, "completed": false}])")
        << 1;
    // Long enough to be read in parts side by side.
    const QByteArray history = longHistory();
    // The plain case that the rows after it vary, to show that reading in parts loses or doubles
    // nothing.
    QTest::newRow("long, as saved") << history << longHistoryCount;
    // Without line breaks there is no regular layout to cut at, only the bare "},{" between
    // sessions.
    QTest::newRow("long, without space")
        << QJsonDocument::fromJson(history).toJson(QJsonDocument::Compact) << longHistoryCount;
    // Every cut looks for a gap between two sessions; these strings hold such gaps.
    QTest::newRow("long, strings holding gaps")
        << QByteArray(history).replace("\"breath\"", "\"b}, {r\"").replace("\"eyes\"", "\"} ,  {\"")
        << longHistoryCount;
    // Only the general reader takes an escape; the parts already read must not count.
    QTest::newRow("long, escape near the end")
        << replacedAfter(history, 0.95, "\"breath\"", "\"br\\u0065ath\"") << longHistoryCount;
}

// The count comes from the file by way of load(), the contents from the same bytes through both
// readers. A reader that found the right number of wrong sessions would fail the second check.
void tst_BreakLog::readableHistory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);

    QVERIFY(writeFile(path(), bytes));
    QCOMPARE(BreakLog::load(path()).size(), count);
    // The direct reader of the plain form reads exactly what a JSON document holds.
    QCOMPARE(BreakLog::decode(bytes), BreakLog::decodeJson(bytes));
}

/// `count` sessions whose dates are decimals of 1 to 20 digits, with up to 23 after the point.
QByteArray datesOfEveryLength(int count)
{
    // A fixed seed gives the same dates at each run, so a failure can be repeated.
    QRandomGenerator random(11);
    // `length` random digits. The first is 1 to 9 unless a leading zero is allowed, because JSON
    // refuses a number such as 07.
    const auto digits = [&](int length, bool leadingZero) {
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text += char('0' + random.bounded(i == 0 && !leadingZero ? 1 : 0, 10));
        return text;
    };
    // Up to 11 whole digits stay within the years 1 to 9999 (10 before the reference date), and
    // the whole literal within the 32 characters the direct reader takes.
    const auto decimal = [&](bool negative) {
        // The upper bound of bounded() is excluded, so this gives 1 to 11 digits, or 1 to 10 after
        // a minus sign.
        const int whole = int(random.bounded(1, negative ? 11 : 12));
        // Worked through for the longest negative case: 10 whole digits leave min(24, 21), so at
        // most 20 after the point, and sign, digits and point make 1 + 10 + 1 + 20 = 32
        // characters.
        const int fraction = int(random.bounded(0, std::min(24, 31 - whole)));
        QByteArray text = negative ? "-" : "";
        // A leading zero is allowed only where it is the whole integer part of a positive number,
        // as in 0 or 0.5.
        text += digits(whole, whole == 1 && !negative);
        if (fraction > 0)
            text += '.' + digits(fraction, true);
        return text;
    };
    QByteArray text = "[";
    for (int n = 0; n < count; ++n) {
        QByteArray object = withLiteral(sessionObject(), "startedAt", decimal(false));
        object = withLiteral(QJsonDocument::fromJson(object).object(), "endedAt", decimal(true));
        text += (n ? "," : "") + object;
    }
    return text + ']';
}

// Picks dates on either side of the points where arithmetic on doubles or 64-bit integers stops
// being exact. With the 20-digit row, for instance, an unsigned 64-bit total would wrap to 5 and
// give 0.0000000005 instead of about 1844674407.37.
void tst_BreakLog::directReaderReadsAsAJsonDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const auto with = [](const char *key, const QByteArray &literal) {
        return '[' + withLiteral(sessionObject(), key, literal) + ']';
    };
    // A date whose digits and power of ten are exact doubles is their quotient; any other is
    // converted in general.
    QTest::newRow("digits 2^53") << with("startedAt", "9007199.254740992");
    // 9007199254740993 has no double of its own. Rounding the digits first and dividing by 10^9
    // afterwards would round twice and could miss the nearest double.
    QTest::newRow("digits 2^53 + 1") << with("startedAt", "9007199.254740993");
    QTest::newRow("negative, digits 2^53") << with("endedAt", "-9007199254.740992");
    QTest::newRow("19 digits") << with("startedAt", "790000000.1234567891");
    // Its digits are 2^64 + 5.
    QTest::newRow("20 digits, beyond 64 bits") << with("startedAt", "1844674407.3709551621");
    // 10^22 is the largest power of ten that a double holds exactly. The next row needs 10^23,
    // which it does not.
    QTest::newRow("22 after the point") << with("startedAt", "0.0000000000000000000001");
    QTest::newRow("23 after the point") << with("startedAt", "0.00000000000000000000001");
    QTest::newRow("zero") << with("startedAt", "0");
    QTest::newRow("zero point zero") << with("startedAt", "0.0");
    // As a double this would be 10^18, one too many, so it shows that the digits are gathered as
    // an integer. The negative row below does the same near -10^17.
    QTest::newRow("largest 18-digit elapsed") << with("elapsedSeconds", "999999999999999999");
    QTest::newRow("smallest 17-digit elapsed") << with("elapsedSeconds", "-99999999999999999");
    QTest::newRow("lower-case id") << with("id", '"' + sessionIdText.toLower().toLatin1() + '"');
    QTest::newRow("dates of every length") << datesOfEveryLength(2000);
}

// Calls PlainBreakLog directly, because decode() can fall back on the general reader and would
// hide a refusal. Such a refusal is an empty optional, caught before the results are compared.
void tst_BreakLog::directReaderReadsAsAJsonDocument()
{
    QFETCH(QByteArray, bytes);

    const std::optional<QList<BreakSession>> direct = PlainBreakLog::read(bytes);
    QVERIFY(direct);
    QCOMPARE(direct, BreakLog::decodeJson(bytes));
}

// Values whose shortest exact decimal is long, negative or very small. Each row also tests its
// opposite, as the test stores -seconds as the end.
void tst_BreakLog::datesRoundTripExactly_data()
{
    QTest::addColumn<double>("seconds");

    QTest::newRow("reference date") << 0.0;
    QTest::newRow("tenth of a second") << 0.1;
    QTest::newRow("recent, with fraction") << 793456789.123456;
    QTest::newRow("a third") << 800000000.0 + 1.0 / 3.0;
    QTest::newRow("before 2001") << -1234.5678;
    QTest::newRow("before 1970") << -1000000000.75;
    QTest::newRow("tiny") << 1e-7;
    // The very next double after 790000000, about 0.00000012 seconds later. It is lost if the
    // writer spares a digit.
    QTest::newRow("smallest fraction step") << std::nextafter(790000000.0, 1e9);
}

void tst_BreakLog::datesRoundTripExactly()
{
    QFETCH(double, seconds);

    BreakSession s = session(0);
    s.startedAt = Date(seconds);
    s.endedAt = Date(-seconds);
    QVERIFY(BreakLog::save({s}, path()));

    // Read through Qt's own JSON, not load(), so an error that writer and reader share can't
    // cancel out.
    const QJsonObject stored = QJsonDocument::fromJson(readFile(path())).array().first().toObject();
    QCOMPARE(exact(stored.value("startedAt").toDouble()), exact(seconds)); // a plain number in the file

    const QList<BreakSession> loaded = BreakLog::load(path());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(exact(loaded.first().startedAt.secondsSinceReferenceDate()), exact(seconds));
    QCOMPARE(exact(loaded.first().endedAt.secondsSinceReferenceDate()), exact(-seconds));
    QCOMPARE(loaded.first(), s);
}

// The numbers run from 250 down to 1, newest first as the application keeps them, so a reader or
// writer that sorted by date would fail.
void tst_BreakLog::manySessionsKeepOrderAndDuplicates()
{
    QList<BreakSession> sessions;
    for (int n = 0; n < 250; ++n)
        sessions.append(session(250 - n, n % 3 != 0));
    // Session 243 again, identifier included, now behind session 1: it breaks both the order and
    // the uniqueness that the code might be tempted to assume.
    sessions.append(sessions.at(7)); // duplicates are not removed
    QVERIFY(BreakLog::save(sessions, path()));
    QCOMPARE(BreakLog::load(path()), sessions);
    // What this program saves is read directly, without a JSON document: a long history loads fast.
    QCOMPARE(PlainBreakLog::read(readFile(path())), sessions);
}

void tst_BreakLog::savedFileIsSortedIndentedUpperCase()
{
    BreakSession s = session(1);
    // A QUuid doesn't remember letter case, so the capitals found in the file below come from the
    // writer.
    s.id = QUuid::fromString(sessionIdText.toLower());
    QVERIFY(BreakLog::save({s, session(2)}, path()));
    const QByteArray bytes = readFile(path());

    const QJsonArray array = QJsonDocument::fromJson(bytes).array();
    QCOMPARE(array.size(), 2);
    QCOMPARE(array.first().toObject().value("id").toString(), sessionIdText);

    // Each object lists its keys in ascending order, one per line.
    const QList<QByteArray> keys{"completed", "elapsedSeconds", "endedAt", "id", "practiceID", "startedAt"};
    QList<QByteArray> firstObjectKeys;
    // Looks at the text itself, since a parsed object would list its keys in order however they
    // were written. The first closing brace ends the search: one session is enough.
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed == "}," || trimmed == "}")
            break;
        if (trimmed.startsWith('"')) {
            QVERIFY2(line.startsWith(' '), line.constData());
            // Takes what stands between the first two quotes: for a line starting with "id" in
            // quotes the second quote is at 3, so two characters are taken from position 1.
            firstObjectKeys.append(trimmed.mid(1, trimmed.indexOf('"', 1) - 1));
        }
    }
    QCOMPARE(firstObjectKeys, keys);
}

// `writtenDirectly` tells whether PlainBreakLog is expected to write the row itself. It is false
// where the practice needs escaping or leaves printable ASCII, and for a date that is not finite;
// the bytes must match the document's in either case.
void tst_BreakLog::savedBytesAreThoseOfAJsonDocument_data()
{
    QTest::addColumn<QString>("practiceID");
    QTest::addColumn<double>("startedAt");
    QTest::addColumn<qint64>("elapsedSeconds");
    QTest::addColumn<bool>("writtenDirectly");

    // 2^53, up to which every whole number has its own double.
    constexpr double largestExactInteger = 9007199254740992.0;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    QTest::newRow("plain") << "breath" << 790000000.123 << qint64(300) << true;
    QTest::newRow("whole seconds") << "eyes" << 790000000.0 << qint64(0) << true;
    QTest::newRow("before 2001") << "eyes" << -1234.5678 << qint64(-1) << true;
    QTest::newRow("negative zero") << "eyes" << -0.0 << qint64(1) << true;
    QTest::newRow("tiny") << "eyes" << 1e-7 << qint64(1) << true;
    QTest::newRow("under a second") << "eyes" << 0.25 << qint64(1) << true;
    QTest::newRow("just over a second") << "eyes" << std::nextafter(1.0, 2.0) << qint64(1) << true;
    QTest::newRow("smallest double") << "eyes" << 5e-324 << qint64(1) << true;
    QTest::newRow("earliest storable") << "eyes" << Date::earliestSeconds << qint64(1) << true;
    QTest::newRow("latest storable") << "eyes" << Date::latestSeconds << qint64(1) << true;
    QTest::newRow("largest exact integer") << "eyes" << largestExactInteger << largest << true;
    // 9.1e15 lies above 2^53, about 9.007e15, where a whole-number date can no longer be taken for
    // exact. It is paired with the smallest count, whose sign can't be dropped within 64 bits.
    QTest::newRow("beyond the exact integers")
        << "eyes" << 9.1e15 << std::numeric_limits<qint64>::min() << true;
    QTest::newRow("round beyond") << "eyes" << 1e16 << qint64(1) << true;
    QTest::newRow("huge") << "eyes" << 1.7976931348623157e308 << qint64(1) << true;
    QTest::newRow("empty practice") << "" << 1.5 << qint64(1) << true;
    // Printable ASCII from the space to the tilde, without the quote and the backslash, which JSON
    // must escape and which have rows of their own.
    QTest::newRow("printable ASCII") << " !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~" << 1.5 << qint64(1) << true;
    QTest::newRow("quote") << "say \"hi\"" << 1.5 << qint64(1) << false;
    QTest::newRow("backslash") << "a\\b" << 1.5 << qint64(1) << false;
    QTest::newRow("control character") << "a\tb\u0001" << 1.5 << qint64(1) << false;
    QTest::newRow("delete") << "a\u007fb" << 1.5 << qint64(1) << false;
    QTest::newRow("accent") << "\u00e9t\u00e9" << 1.5 << qint64(1) << false;
    QTest::newRow("beyond the basic plane") << "\U0001F600" << 1.5 << qint64(1) << false;
    // JSON has no infinity. The direct writer has to decline, and what is written instead is left
    // to the JSON document.
    QTest::newRow("not finite") << "eyes" << infinity << qint64(1) << false;
}

void tst_BreakLog::savedBytesAreThoseOfAJsonDocument()
{
    QFETCH(QString, practiceID);
    QFETCH(double, startedAt);
    QFETCH(qint64, elapsedSeconds);
    QFETCH(bool, writtenDirectly);

    BreakSession odd = session(5, false);
    odd.practiceID = practiceID;
    odd.startedAt = Date(startedAt);
    // The negated date puts both signs through the writer in one row.
    odd.endedAt = Date(-startedAt);
    odd.elapsedSeconds = elapsedSeconds;
    // Also the commas and the lines between sessions, and the empty history.
    for (const QList<BreakSession> &history : {QList<BreakSession>{}, QList<BreakSession>{odd},
                                               QList<BreakSession>{session(1), odd, session(2, false)}}) {
        // The odd session is tried alone and between two plain ones, where a single field that
        // can't be written directly must turn the whole history over to the JSON document.
        const QByteArray document = BreakLog::encodeJson(history);
        QCOMPARE(BreakLog::encode(history), document);
        // An empty history contains nothing to decline, so it is written directly in every row.
        QCOMPARE(PlainBreakLog::write(history).has_value(), writtenDirectly || history.isEmpty());
        QVERIFY(BreakLog::save(history, path()));
        QCOMPARE(readFile(path()), document);
    }
}

// Random dates find digit patterns that the hand-picked rows miss. All practices are plain here,
// so the dates are what puts the direct writer to the test.
void tst_BreakLog::savedDatesOfEverySizeAreThoseOfAJsonDocument()
{
    QRandomGenerator random(7);
    QList<BreakSession> history;
    for (int n = 0; n < 2000; ++n) {
        // From 2^-20 to 2^53, as the upper bound is excluded. Spreading the exponent matters: with
        // one fixed scale nearly all dates would have the same number of whole digits.
        const double scale = std::ldexp(1.0, int(random.bounded(-20, 54)));
        BreakSession s = session(n);
        s.startedAt = Date(random.generateDouble() * scale);
        // Rounded to thousandths, so these are mostly short decimals, while the start dates need
        // nearly all their digits.
        s.endedAt = Date(-std::round(random.generateDouble() * scale * 1000) / 1000);
        // The 16 hexadecimal characters themselves serve as the 16 bytes. The padding is needed
        // because a number below 2^60 has fewer digits, and any other length would give a null
        // identifier. Drawn from the seeded generator, the identifiers repeat at each run.
        s.id = QUuid::fromRfc4122(QByteArray::number(random.generate64(), 16).rightJustified(16, '0'));
        history.append(s);
    }
    QCOMPARE(BreakLog::encode(history), BreakLog::encodeJson(history));
}

// load() returns an empty list for a broken file as well, so the document is examined first to
// show that a real array was written.
void tst_BreakLog::emptyHistoryIsEmptyArray()
{
    QVERIFY(BreakLog::save({}, path()));
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path()));
    QVERIFY(document.isArray());
    QVERIFY(document.array().isEmpty());
    QVERIFY(BreakLog::load(path()).isEmpty());
}

void tst_BreakLog::saveCreatesMissingFolders()
{
    const QString nested = m_dir->filePath(QStringLiteral("x/y/Ostrel/sessions.json"));
    const QList<BreakSession> sessions{session(1), session(2, false)};
    QVERIFY(BreakLog::save(sessions, nested));
    QCOMPARE(BreakLog::load(nested), sessions);
}

// A plain file stands where a folder is needed. Unlike a withdrawn permission, this stops any
// user, an administrator included.
void tst_BreakLog::saveReportsFolderFailure()
{
    const QString blocker = m_dir->filePath(QStringLiteral("Ostrel"));
    QVERIFY(writeFile(blocker, "not a folder"));

    const SaveResult saved = BreakLog::save({session(1)}, blocker + QStringLiteral("/deeper/sessions.json"));
    QVERIFY(!saved);
    QVERIFY(!saved.error().isEmpty());
    // The failed save left no folder or temporary file behind.
    QCOMPARE(entries(m_dir->path()), QStringList{"Ostrel"});
}

// A write that breaks off half-way must report an error and leave the earlier history as it was.
void tst_BreakLog::failedWriteKeepsOldFile()
{
    const QList<BreakSession> old{session(1), session(2)};
    QVERIFY(BreakLog::save(old, path()));

    QList<BreakSession> longer = old;
    // Adds 37 sessions, 39 in all, so that the text goes well past the limit set below.
    for (int n = 3; n < 40; ++n)
        longer.prepend(session(n));
    std::optional<SaveResult> saved;
    {
        // The limit lasts to the end of this block. The result is kept outside it, so that the
        // checks run with the limit lifted.
        const FileSizeLimit limit(512);
        QVERIFY(limit.isActive());
        saved = BreakLog::save(longer, path());
    }

    QVERIFY(!saved->ok());
    QVERIFY(!saved->error().isEmpty());
    QCOMPARE(BreakLog::load(path()), old);
    // The partly written temporary file is gone as well.
    QCOMPARE(entries(m_dir->path()), QStringList{"sessions.json"});
}

// `existing` without a value means no file at all, which differs from a file that holds an empty
// history. Neither is set aside, as neither has anything to rescue.
void tst_BreakLog::unreadableHistoryIsSetAsideBeforeSave_data()
{
    QTest::addColumn<std::optional<QByteArray>>("existing");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("withoutPermission");

    QTest::newRow("no file") << std::optional<QByteArray>() << false << false;
    QTest::newRow("readable history") << std::optional(arrayOf({sessionObject()})) << false << false;
    QTest::newRow("empty history") << std::optional(QByteArray("[]")) << false << false;
    // The text ends in a brace, a line break, a bracket and another line break. Cutting these four
    // leaves the last session and the array open.
    QTest::newRow("broken JSON") << std::optional(arrayOf({sessionObject(), sessionObject()}).chopped(4))
                                 << true << false;
    QTest::newRow("one bad element of three")
        << std::optional(arrayOf({sessionObject(), sessionObjectWith("id", "x"), sessionObject()})) << true
        << false;
    QTest::newRow("object, not array")
        << std::optional(QJsonDocument(sessionObject()).toJson()) << true << false;
    // The contents are fine here but can't be seen, and that must count as unreadable: overwriting
    // the file would lose a good history.
    QTest::newRow("no permission to read it") << std::optional(arrayOf({sessionObject()})) << true << true;
}

// Plays the dangerous sequence: an unreadable file loads as an empty history, the application adds
// a break, and saving that short list would wipe out all earlier breaks. save() therefore has to
// move the old file away first and report where it went.
void tst_BreakLog::unreadableHistoryIsSetAsideBeforeSave()
{
    QFETCH(std::optional<QByteArray>, existing);
    QFETCH(bool, setAside);
    QFETCH(bool, withoutPermission);

    if (existing)
        QVERIFY(writeFile(path(), *existing));
    // The application loads, records one more break and saves.
    QList<JsonFile::SetAside> reports;
    const auto report = [&](const JsonFile::SetAside &kept) { reports.append(kept); };
    QList<BreakSession> history;
    {
        // Exists only in the rows that need it and goes at the end of this block, so loading and
        // saving both happen while the file can't be read.
        std::optional<UnreadableFile> unreadable;
        if (withoutPermission)
            QVERIFY(unreadable.emplace(path(), m_dir->path()).isReady());
        // Empty if the file is missing or unreadable, otherwise the stored sessions. The new break
        // goes in front of either.
        history = BreakLog::load(path());
        history.prepend(session(9));
        QVERIFY(BreakLog::save(history, path(), report));
    }
    QCOMPARE(BreakLog::load(path()), history);

    const QStringList aside = setAsideFiles(m_dir->path(), QStringLiteral("sessions.json"));
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    // The history and any copy are all there is: no temporary file remains.
    QCOMPARE(entries(m_dir->path()).size(), 1 + aside.size());
    QCOMPARE(reports.size(), aside.size());
    if (setAside) {
        const QString keptAs = m_dir->filePath(aside.first());
        using Cause = JsonFile::SetAside::Cause;
        // The report names the original path, the copy and the reason. Missing permission is told
        // apart from damage, since in that case the copy is still a good history.
        QCOMPARE(
            reports.first(),
            (JsonFile::SetAside{path(), keptAs, withoutPermission ? Cause::noPermission : Cause::damaged}));
        // Every earlier break is kept.
        QVERIFY(QFile::setPermissions(keptAs, QFile::ReadOwner | QFile::WriteOwner));
        // Byte for byte the old file, not a repaired or shortened version.
        QCOMPARE(readFile(keptAs), *existing);
    }

    // Once replaced by a readable file, later saves set nothing more aside.
    history.prepend(session(10));
    QVERIFY(BreakLog::save(history, path(), report));
    QCOMPARE(setAsideFiles(m_dir->path(), QStringLiteral("sessions.json")), aside);
    QCOMPARE(reports.size(), aside.size());
}

// save() must judge the file as it is at that moment. Relying on the earlier successful load would
// overwrite what another process has put there since.
void tst_BreakLog::historySpoiledAfterLoadingIsSetAside()
{
    // Read and written fine by this process, then spoilt by another before the next save.
    QList<BreakSession> history{session(1), session(2)};
    QVERIFY(BreakLog::save(history, path()));
    QCOMPARE(BreakLog::load(path()), history);
    const QByteArray spoilt("[{\"id\": 3");
    QVERIFY(writeFile(path(), spoilt));
    history.prepend(session(3));
    QVERIFY(BreakLog::save(history, path()));
    const QStringList aside = setAsideFiles(m_dir->path(), QStringLiteral("sessions.json"));
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(m_dir->filePath(aside.first())), spoilt);
}

// Cleaning up deletes files, so most rows are names that come close to the pattern and must stay.
void tst_BreakLog::leftoversOfInterruptedSavesAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Item>("item");
    QTest::addColumn<bool>("removed");

    // Only the temporary names QSaveFile gives this file: its name, a dot, six ASCII letters.
    QTest::newRow("temporary file") << "sessions.json.AbCdEf" << Item::file << true;
    QTest::newRow("temporary file in lower case") << "sessions.json.zqxwvu" << Item::file << true;
    QTest::newRow("five letters") << "sessions.json.AbCdE" << Item::file << false;
    QTest::newRow("seven letters") << "sessions.json.AbCdEfG" << Item::file << false;
    QTest::newRow("a digit") << "sessions.json.AbC1Ef" << Item::file << false;
    // One accented letter in two bytes, making six characters in all. A test that asks for any
    // letter, and not an ASCII one, would delete this file.
    QTest::newRow("a letter beyond ASCII") << "sessions.json.AbCdE\xc3\xa9" << Item::file << false;
    QTest::newRow("set-aside copy") << "sessions.json.unreadable-20260310-120000" << Item::file << false;
    QTest::newRow("another file's") << "settings.json.AbCdEf" << Item::file << false;
    QTest::newRow("other letter case") << "Sessions.json.AbCdEf" << Item::file << false;
    QTest::newRow("longer name") << "old-sessions.json.AbCdEf" << Item::file << false;
    // Here and in the next row the name fits but the thing is not a regular file. QSaveFile leaves
    // no folder or link behind, so these belong to someone else.
    QTest::newRow("folder of that name") << "sessions.json.AbCdEf" << Item::folder << false;
    QTest::newRow("link of that name") << "sessions.json.AbCdEf" << Item::danglingLink << false;
}

void tst_BreakLog::leftoversOfInterruptedSavesAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(Item, item);
    QFETCH(bool, removed);

    // The first save puts a history in place, so the second one replaces a file as it would after
    // an interrupted run.
    QVERIFY(BreakLog::save({session(1)}, path()));
    const QString leftover = m_dir->filePath(name);
    QVERIFY(make(leftover, item));

    const QList<BreakSession> history{session(2), session(1)};
    QVERIFY(BreakLog::save(history, path()));

    QCOMPARE(BreakLog::load(path()), history);
    const QFileInfo info(leftover);
    // exists() follows a link and denies a dangling one, so isSymLink() is needed to see that the
    // link itself is still there.
    QCOMPARE(info.exists() || info.isSymLink(), !removed);
    QCOMPARE(entries(m_dir->path()).size(), removed ? 1 : 2);
}

// Uses a real interrupted save in place of an invented name, which ties the clean-up pattern to
// the names that QSaveFile actually produces.
void tst_BreakLog::leftoverOfAKilledSaveGoesWithTheNext()
{
    const QList<BreakSession> old{session(1), session(2)};
    QVERIFY(BreakLog::save(old, path()));

    // The writer stops just before its temporary file would replace the history; kill -9 it there.
    QProcess writer;
    writer.start(QStringLiteral(STALLED_SAVE_PROGRAM), {path()});
    // The helper prints the path from inside its own rename(), so once this line arrives the
    // temporary file exists and the history is not yet replaced. Killing it sooner could leave
    // nothing to clean up.
    QVERIFY2(writer.waitForReadyRead(30000), qPrintable(writer.errorString()));
    const QString temporary = QFileInfo(QString::fromLocal8Bit(writer.readLine().trimmed())).fileName();
    writer.kill();
    QVERIFY(writer.waitForFinished());
    // An ordinary exit would mean that the helper ended by itself and not in mid-save.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QCOMPARE(entries(m_dir->path()), (QStringList{"sessions.json", temporary}));
    // The old history is untouched and the helper's own session has not become part of it.
    QCOMPARE(BreakLog::load(path()), old);

    const QList<BreakSession> history{session(3), session(1), session(2)};
    QVERIFY(BreakLog::save(history, path()));
    QCOMPARE(entries(m_dir->path()), QStringList{"sessions.json"});
    QCOMPARE(BreakLog::load(path()), history);
}

// Passing the base keeps the user's real data folder out of the test. Asking for a location only
// puts a path together; "Ostrel" is not created.
void tst_BreakLog::dataFolderLocation()
{
    const QString base = m_dir->path();
    QCOMPARE(BreakLog::applicationSupportURL(QStringLiteral("settings.json"), base),
             base + QStringLiteral("/Ostrel/settings.json"));
    QCOMPARE(BreakLog::applicationSupportURL(QStringLiteral("sessions.json"), base),
             base + QStringLiteral("/Ostrel/sessions.json"));
    QVERIFY(entries(base).isEmpty()); // a fresh installation: nothing is created until a save
}

void tst_BreakLog::applicationSupportIsXdgDataHome()
{
    // The variable belongs to the whole process. It is put back before the comparisons, because a
    // failed one leaves the function at once and would pass the temporary folder on to the later
    // tests.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dir->path().toLocal8Bit());
    const QString directory = BreakLog::applicationSupportDirectory();
    const QString location = BreakLog::applicationSupportURL(QStringLiteral("settings.json"));
    qputenv("XDG_DATA_HOME", previous);

    QCOMPARE(directory, m_dir->path());
    QCOMPARE(location, m_dir->filePath(QStringLiteral("Ostrel/settings.json")));
}

// The move happens only if the old folder exists and nothing of any kind holds the new name.
// Merging or replacing is not attempted, so with both folders present each keeps its contents.
void tst_BreakLog::legacyMove_data()
{
    QTest::addColumn<Item>("legacy");
    QTest::addColumn<Item>("current");
    QTest::addColumn<bool>("moved");

    QTest::newRow("neither") << Item::none << Item::none << false;
    QTest::newRow("only legacy folder") << Item::folder << Item::none << true;
    QTest::newRow("both folders") << Item::folder << Item::folder << false;
    QTest::newRow("new name is a plain file") << Item::folder << Item::file << false;
    // A plain existence check calls this name free, so the link itself has to be looked for.
    QTest::newRow("new name is a dangling link") << Item::folder << Item::danglingLink << false;
    QTest::newRow("only new folder") << Item::none << Item::folder << false;
}

void tst_BreakLog::legacyMove()
{
    QFETCH(Item, legacy);
    QFETCH(Item, current);
    QFETCH(bool, moved);

    const QDir base(m_dir->path());
    const QString legacyPath = base.filePath(QStringLiteral("Tarvel"));
    const QString currentPath = base.filePath(QStringLiteral("Ostrel"));
    QVERIFY(make(legacyPath, legacy));
    QVERIFY(make(currentPath, current));
    // Files at two depths show that the folder moves as a whole, not just the history in it.
    if (legacy == Item::folder) {
        QVERIFY(writeFile(legacyPath + QStringLiteral("/sessions.json"), "old history"));
        QVERIFY(QDir().mkpath(legacyPath + QStringLiteral("/nested/deeper")));
        QVERIFY(writeFile(legacyPath + QStringLiteral("/nested/deeper/note"), "inside"));
    }
    // Taken after both items are set up and before the call, so the list shows any entry that the
    // call adds, removes or renames.
    const QStringList before = entries(base.path());

    BreakLog::migrateLegacyDataIfNeeded(base.path());

    if (!moved) {
        QCOMPARE(entries(base.path()), before);
        if (legacy == Item::folder)
            QCOMPARE(readFile(legacyPath + QStringLiteral("/sessions.json")), QByteArray("old history"));
        if (current == Item::file)
            QCOMPARE(readFile(currentPath), QByteArray("a plain file"));
        // What follows holds only for a completed move.
        return;
    }
    QVERIFY(!QFileInfo::exists(legacyPath));
    QCOMPARE(readFile(currentPath + QStringLiteral("/sessions.json")), QByteArray("old history"));
    QCOMPARE(readFile(currentPath + QStringLiteral("/nested/deeper/note")), QByteArray("inside"));

    // Later calls find the new folder and do nothing.
    QVERIFY(QDir().mkpath(legacyPath));
    // The old name exists again, but so does the new one, so this call meets the "both folders"
    // case and must leave the two alone.
    BreakLog::migrateLegacyDataIfNeeded(base.path());
    QVERIFY(QFileInfo(legacyPath).isDir());
    QCOMPARE(readFile(currentPath + QStringLiteral("/sessions.json")), QByteArray("old history"));
}

// Joins the move with real files: what was saved under the old name must load from the locations
// that the application is given.
void tst_BreakLog::legacyFolderCarriesDataOver()
{
    const QDir base(m_dir->path());
    AppSettings settings = AppSettings::defaults();
    settings.language = AppLanguage::japanese;
    settings.reminderIntervalMinutes = 25;
    const QList<BreakSession> history{session(1), session(2, false)};
    // Saving creates the "Tarvel" folder, so the test need not make it.
    QVERIFY(SettingsPersistence::save(settings, base.filePath(QStringLiteral("Tarvel/settings.json"))));
    QVERIFY(BreakLog::save(history, base.filePath(QStringLiteral("Tarvel/sessions.json"))));

    // The application asks for its two locations at start-up, settings first.
    const QString settingsPath =
        BreakLog::applicationSupportURL(QStringLiteral("settings.json"), base.path());
    const QString sessionsPath =
        BreakLog::applicationSupportURL(QStringLiteral("sessions.json"), base.path());

    // Asking for a location carried out the move. Since the folder moves as a whole on the first
    // request, the history is already in place when the second one asks for it.
    QCOMPARE(entries(base.path()), QStringList{"Ostrel"});
    QCOMPARE(SettingsPersistence::load(settingsPath), settings);
    QCOMPARE(BreakLog::load(sessionsPath), history);
}

// Supplies a QCoreApplication but no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_BreakLog)
#include "tst_BreakLog.moc"
