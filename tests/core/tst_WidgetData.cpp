/*
 * Checks how a widget snapshot is saved to and loaded from a settings store. Before each test,
 * init points QSettings at a fresh temporary folder, and everything after that works on this
 * store. Tests go through WidgetData on one side, and on the other through stored() and store(),
 * which reach the raw value directly. That lets them check the exact bytes written and plant
 * values that loading must refuse.
 */
#include "CoreTestSupport.h"
#include "WidgetData.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// QCOMPARE finds this overload by argument type and prints the JSON when two snapshots differ. The
// array is allocated by QTest::toString and released by the test framework.
char *toString(const WidgetSnapshot &snapshot)
{
    return QTest::toString(snapshot.toJson());
}

namespace {

// A valid snapshot with its four optional values left absent. The half second in updatedAt would
// expose a store that rounds dates.
WidgetSnapshot sample()
{
    WidgetSnapshot snapshot;
    snapshot.updatedAt = Date(793000000.5);
    snapshot.remindersEnabled = true;
    snapshot.intervalMinutes = 45;
    snapshot.practiceID = QStringLiteral("eyes");
    snapshot.practiceTitle = QStringLiteral("Eyes 20-20-20");
    snapshot.completedCount = 2;
    snapshot.completedMinutes = 10;
    snapshot.language = AppLanguage::english;
    return snapshot;
}

// Adds the four optional values to sample(). The fractions .25 and .125 are exact in binary, so
// equality after loading is a fair demand.
WidgetSnapshot running()
{
    WidgetSnapshot snapshot = sample();
    snapshot.nextBreakDate = Date(793005400.25);
    snapshot.breakPhase = WidgetSnapshot::BreakPhase::running;
    snapshot.breakDeadline = Date(793000300.125);
    snapshot.breakRemainingSeconds = 300;
    return snapshot;
}

// Built anew on each call, so it follows the path that init set last.
QSettings suite()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1StringView(WidgetData::suiteName));
}

QVariant stored()
{
    return suite().value(QLatin1StringView(WidgetData::snapshotKey));
}

void store(const QVariant &value)
{
    QSettings settings = suite();
    settings.setValue(QLatin1StringView(WidgetData::snapshotKey), value);
    // Writes the value out now, so that the next load finds it in the store.
    settings.sync();
}

} // namespace

class tst_WidgetData final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void names();
    void nothingBeforeFirstSave();
    void saveThenLoad_data();
    void saveThenLoad();
    void storedBytesAreCompactWithoutAbsentKeys();
    void saveReplacesEarlierSnapshot();
    void unreadableBytesGiveNothingAndStay_data();
    void unreadableBytesGiveNothingAndStay();
    void saveFailsWhenStoreCannotBeWritten();

private:
    // Assigning a new folder in init deletes the previous test's folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_WidgetData::init()
{
    // Every test gets a store of its own, far from the user's real configuration.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Affects QSettings objects created afterwards, so it must come before any use of the store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
}

void tst_WidgetData::names()
{
    // The names are pinned as literals: with either one changed, a snapshot saved earlier would no
    // longer be found.
    QCOMPARE(QLatin1StringView(WidgetData::suiteName), "app.kemb.ostrel.shared");
    QCOMPARE(QLatin1StringView(WidgetData::suiteName).size(), 22);
    QCOMPARE(QLatin1StringView(WidgetData::snapshotKey), "snapshot");
}

void tst_WidgetData::nothingBeforeFirstSave()
{
    QCOMPARE(WidgetData::loadSnapshot(), std::nullopt);
    QVERIFY(entries(m_dir->path()).isEmpty()); // the widget only reads
}

void tst_WidgetData::saveThenLoad_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");

    QTest::newRow("every value present") << running();
    QTest::newRow("every optional absent") << sample();
    WidgetSnapshot deferred = sample();
    deferred.reminderDeferredByQuietHours = true;
    QTest::newRow("optionals absent, deferred") << deferred;
}

void tst_WidgetData::saveThenLoad()
{
    QFETCH(WidgetSnapshot, snapshot);

    QVERIFY(WidgetData::save(snapshot));
    QCOMPARE(WidgetData::loadSnapshot(), std::optional(snapshot));
    // The store must be this one file, with nothing left beside it.
    QCOMPARE(entries(m_dir->path()), QStringList{"app.kemb.ostrel.shared.conf"});
}

void tst_WidgetData::storedBytesAreCompactWithoutAbsentKeys()
{
    QVERIFY(WidgetData::save(sample()));
    const QVariant value = stored();
    // The type matters as well as the content, since loading refuses the same JSON stored as text.
    QCOMPARE(value.typeId(), QMetaType::QByteArray);
    const QByteArray bytes = value.toByteArray();
    QCOMPARE(bytes, sample().toJson());
    QVERIFY(!bytes.contains('\n'));

    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    for (const char *key : {"nextBreakDate", "breakPhase", "breakDeadline", "breakRemainingSeconds"})
        QVERIFY2(!object.contains(QLatin1StringView(key)), key);
    QCOMPARE(object.value("reminderDeferredByQuietHours"), QJsonValue(false));
}

void tst_WidgetData::saveReplacesEarlierSnapshot()
{
    // The first snapshot has all optional values and the second has none, so any value left over
    // from the first would make the comparison fail.
    QVERIFY(WidgetData::save(running()));
    QVERIFY(WidgetData::save(sample()));
    QCOMPARE(WidgetData::loadSnapshot(), std::optional(sample()));
}

void tst_WidgetData::unreadableBytesGiveNothingAndStay_data()
{
    QTest::addColumn<QVariant>("value");

    // Each of the three objects starts from valid JSON and breaks a single key, so that key must
    // be the cause of the refusal.
    QJsonObject german = QJsonDocument::fromJson(sample().toJson()).object();
    german.insert("language", "de");
    QJsonObject ready = QJsonDocument::fromJson(sample().toJson()).object();
    ready.insert("breakPhase", "ready");
    QJsonObject noTitle = QJsonDocument::fromJson(sample().toJson()).object();
    noTitle.remove("practiceTitle");

    QTest::newRow("unknown language") << QVariant(QJsonDocument(german).toJson());
    QTest::newRow("unknown phase") << QVariant(QJsonDocument(ready).toJson());
    QTest::newRow("required key missing") << QVariant(QJsonDocument(noTitle).toJson());
    QTest::newRow("not JSON") << QVariant(QByteArray("snapshot?"));
    QTest::newRow("empty bytes") << QVariant(QByteArray());
    // The very JSON that loads as bytes, refused here for its type alone.
    QTest::newRow("text, not bytes") << QVariant(QString::fromUtf8(sample().toJson()));
    QTest::newRow("a number") << QVariant(42);
}

void tst_WidgetData::unreadableBytesGiveNothingAndStay()
{
    QFETCH(QVariant, value);

    store(value);
    QCOMPARE(WidgetData::loadSnapshot(), std::nullopt);
    QCOMPARE(stored(), value); // the widget never repairs or deletes what is stored

    QVERIFY(WidgetData::save(sample())); // the next save replaces it
    QCOMPARE(WidgetData::loadSnapshot(), std::optional(sample()));
}

void tst_WidgetData::saveFailsWhenStoreCannotBeWritten()
{
    // A plain file where the store's folder must go: the write fails even for root.
    const QString blocker = m_dir->filePath(QStringLiteral("config"));
    QVERIFY(writeFile(blocker, "not a folder"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker + QStringLiteral("/deeper"));

    QVERIFY(!WidgetData::save(running()));
    // The failed save must also leave the file in its way untouched. The changed path does not
    // reach other tests, because init sets it again.
    QCOMPARE(readFile(blocker), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(tst_WidgetData)
#include "tst_WidgetData.moc"
