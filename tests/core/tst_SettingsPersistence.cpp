/*
 * Checks how settings are read from and written to a JSON file. Loading has three outcomes: a
 * missing, null or unknown value costs just its own field, a value of the wrong type costs the
 * whole record, and an unreadable file gives the defaults while its bytes stay as they are. Saving
 * writes the values unrepaired, leaves the old file whole if the write fails, and first moves an
 * unreadable file aside under a dated name. Each run of a test gets a fresh temporary folder from
 * init(), and path() names the settings file in it.
 */
#include "CoreTestSupport.h"
#include "FileSizeLimit.h"
#include "JsonFile.h"
#include "SettingsPersistence.h"
#include "UnreadableFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>

// Lets a failed QCOMPARE print both records in their encoded form. Qt Test takes over the returned
// buffer and frees it.
char *toString(const AppSettings &settings)
{
    return QTest::toString(SettingsPersistence::encode(settings));
}

namespace {

const QUuid periodId = QUuid::fromString(u"3F2504E0-4F89-41D3-9A0C-0305E82C3301");
// Kept as text in upper case because QUuid::toString() gives lower case, so the expected spelling
// cannot be derived from periodId.
const QString periodIdText = QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301");

/// A settings record in which every field differs from its default.
AppSettings nonDefault()
{
    AppSettings settings;
    settings.reminderIntervalMinutes = 45;
    settings.quietHoursEnabled = false;
    settings.quietHoursPresetIndex = 1;
    settings.quietHoursPeriods = QList{QuietHoursPeriod(periodId, 60, 120)};
    settings.remindersEnabled = false;
    settings.fullScreenReminderEnabled = false;
    settings.soundEnabled = false;
    settings.launchAtLogin = true;
    settings.desktopWidgetEnabled = false;
    settings.selectedPracticeID = QStringLiteral("window");
    settings.reminderEffect = ReminderEffect::fireflies;
    settings.themePreference = ThemePreference::dark;
    settings.language = AppLanguage::french;
    return settings;
}

// Builds the JSON directly and not through QuietHoursPeriod, so minutes out of range and malformed
// ids reach the reader unchanged.
QJsonObject period(qint64 start, qint64 end, const QString &id = periodIdText)
{
    return QJsonObject{{"id", id}, {"startMinute", start}, {"endMinute", end}};
}

/// nonDefault() as a file would hold it, written by hand so the test does not trust encode().
QJsonObject nonDefaultObject()
{
    return QJsonObject{
        {"desktopWidgetEnabled", false},
        {"fullScreenReminderEnabled", false},
        {"language", "fr"},
        {"launchAtLogin", true},
        {"quietHoursEnabled", false},
        {"quietHoursPeriods", QJsonArray{period(60, 120)}},
        {"quietHoursPresetIndex", 1},
        {"reminderEffect", "fireflies"},
        {"reminderIntervalMinutes", 45},
        {"remindersEnabled", false},
        {"selectedPracticeID", "window"},
        {"soundEnabled", false},
        {"themePreference", "dark"},
    };
}

// Returns a fresh nonDefault() with one change applied, which is how a row says that one field
// differs and the rest were kept.
AppSettings nonDefaultWith(const std::function<void(AppSettings &)> &change)
{
    AppSettings settings = nonDefault();
    change(settings);
    return settings;
}

// The thirteen keys in the ascending order that a saved file must have. A new setting has to be
// put in at its sorted place.
const QStringList sortedKeys{"desktopWidgetEnabled",
                             "fullScreenReminderEnabled",
                             "language",
                             "launchAtLogin",
                             "quietHoursEnabled",
                             "quietHoursPeriods",
                             "quietHoursPresetIndex",
                             "reminderEffect",
                             "reminderIntervalMinutes",
                             "remindersEnabled",
                             "selectedPracticeID",
                             "soundEnabled",
                             "themePreference"};

} // namespace

class tst_SettingsPersistence final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // sees files left by another.
    void init();

    void loadWithoutFileGivesDefaults();
    void loadFolderInPlaceOfFile();
    void unreadableFileGivesDefaults_data();
    void unreadableFileGivesDefaults();
    void perKey_data();
    void perKey();

    void savedDefaultsAreSortedAndIndented();
    void savedPeriodsUseUpperCaseIdsAndSortedKeys();
    void saveDoesNotNormalize();
    void roundTrip_data();
    void roundTrip();
    void saveCreatesMissingFolders();
    void saveIntoBareFileName();
    void saveReportsFolderFailure();
    void failedWriteKeepsOldFile();

    void unreadableFileIsSetAsideBeforeSave_data();
    void unreadableFileIsSetAsideBeforeSave();
    void setAsideOnlyOnce();
    void setAsideName();

private:
    // Valid once init() has run, since m_dir is null before that.
    QString path() const { return m_dir->filePath(QStringLiteral("settings.json")); }
    // Held by pointer so that init() can replace it. Dropping the old QTemporaryDir deletes its
    // folder and what is in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SettingsPersistence::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_SettingsPersistence::loadWithoutFileGivesDefaults()
{
    const AppSettings settings = SettingsPersistence::load(path());
    QCOMPARE(settings, AppSettings::defaults());
    // Names the value outright, because the comparison above would pass whatever defaults()
    // contains.
    QCOMPARE(settings.language, AppLanguage::simplifiedChinese);
    QVERIFY(entries(m_dir->path()).isEmpty()); // reading creates nothing
}

void tst_SettingsPersistence::loadFolderInPlaceOfFile()
{
    // The path exists but cannot be read as a file, which has to end in the defaults just like a
    // file that is not there.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("settings.json")));
    QCOMPARE(SettingsPersistence::load(path()), AppSettings::defaults());
}

void tst_SettingsPersistence::unreadableFileGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Swaps one value in an otherwise good record whose fields all differ from the defaults.
    // Getting the defaults back therefore proves that this one value made the reader drop
    // everything.
    const auto with = [](const QString &key, const QJsonValue &value) {
        QJsonObject object = nonDefaultObject();
        object.insert(key, value);
        return QJsonDocument(object).toJson();
    };
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("settings, please");
    // The indented text ends in a line break, a closing brace and a line break, so cutting three
    // bytes removes the brace and leaves the object open.
    QTest::newRow("cut short") << QJsonDocument(nonDefaultObject()).toJson().chopped(3);
    QTest::newRow("trailing garbage") << QJsonDocument(nonDefaultObject()).toJson() + "}";
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("number") << QByteArray("42");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("language as number") << with("language", 3);
    QTest::newRow("period without id")
        << with("quietHoursPeriods", QJsonArray{QJsonObject{{"startMinute", 1}, {"endMinute", 2}}});
    // One below the smallest qint64. It is put in as text because neither a qint64 nor a double
    // can hold this number exactly.
    QTest::newRow("interval -2^63 - 1")
        << withLiteral(nonDefaultObject(), "reminderIntervalMinutes", "-9223372036854775809");
    // The bytes FF and FE do not occur in UTF-8. The JSON around them is well formed, so the
    // encoding alone makes the file unreadable.
    QTest::newRow("not UTF-8") << QByteArray("{\"selectedPracticeID\": \"\xff\xfe\"}");
}

void tst_SettingsPersistence::unreadableFileGivesDefaults()
{
    QFETCH(QByteArray, bytes);

    QVERIFY(writeFile(path(), bytes));
    QCOMPARE(SettingsPersistence::load(path()), AppSettings::defaults());
    QCOMPARE(readFile(path()), bytes); // nothing is repaired on disk
}

// The expected record tells the outcomes apart: "unchanged" means the key had no effect, a record
// made by expect() means one field was replaced and the others kept, and "fallback" means the
// whole file was rejected.
void tst_SettingsPersistence::perKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // undefined: the key is left out
    QTest::addColumn<AppSettings>("expected");

    // Undefined cannot be stored in JSON, so it is free to stand for a key that is left out. Null
    // is a real value and stays in the file.
    const QJsonValue missing(QJsonValue::Undefined);
    const QJsonValue null(QJsonValue::Null);
    const AppSettings fallback = AppSettings::defaults();
    const AppSettings unchanged = nonDefault();
    const auto expect = nonDefaultWith;

    QTest::newRow("unknown key ignored") << "snoozeMinutes" << QJsonValue(10) << unchanged;
    QTest::newRow("unknown key of any type ignored")
        << "future" << QJsonValue(QJsonObject{{"a", 1}}) << unchanged;

    struct Flag
    {
        const char *key;
        // A pointer to member lets one loop set the matching field for each key.
        bool AppSettings::*field;
        // The opposite of what nonDefault() holds for this flag, so a row that expects the default
        // differs from the unchanged record.
        bool byDefault;
    };
    const Flag flags[]{
        {"desktopWidgetEnabled", &AppSettings::desktopWidgetEnabled, true},
        {"fullScreenReminderEnabled", &AppSettings::fullScreenReminderEnabled, true},
        {"launchAtLogin", &AppSettings::launchAtLogin, false},
        {"quietHoursEnabled", &AppSettings::quietHoursEnabled, true},
        {"remindersEnabled", &AppSettings::remindersEnabled, true},
        {"soundEnabled", &AppSettings::soundEnabled, true},
    };
    for (const Flag &flag : flags) {
        // The lambda runs inside expect() before it returns, so capturing the loop variable by
        // reference is fine here.
        const AppSettings defaulted = expect([&](AppSettings &s) { s.*flag.field = flag.byDefault; });
        QTest::addRow("%s missing", flag.key) << flag.key << missing << defaulted;
        QTest::addRow("%s null", flag.key) << flag.key << null << defaulted;
        QTest::addRow("%s read", flag.key) << flag.key << QJsonValue(flag.byDefault) << defaulted;
        // The numbers 1 and 0 are not taken as Booleans. A wrong type drops the whole record,
        // while null above cost just this flag.
        QTest::addRow("%s as 1", flag.key) << flag.key << QJsonValue(1) << fallback;
        QTest::addRow("%s as 0", flag.key) << flag.key << QJsonValue(0) << fallback;
        QTest::addRow("%s as text", flag.key) << flag.key << QJsonValue("true") << fallback;
    }

    const auto language = [&](AppLanguage value) {
        // The value is captured by copy into a function that expect() calls at once on a new
        // record.
        return expect([=](AppSettings &s) { s.language = value; });
    };
    QTest::newRow("language missing") << "language" << missing << language(AppLanguage::simplifiedChinese);
    QTest::newRow("language null") << "language" << null << language(AppLanguage::simplifiedChinese);
    QTest::newRow("language ja") << "language" << QJsonValue("ja") << language(AppLanguage::japanese);
    // A text that names no known language keeps the file readable and resets just this field,
    // whereas the number 3 below rejects the file.
    QTest::newRow("language de") << "language" << QJsonValue("de")
                                 << language(AppLanguage::simplifiedChinese);
    // Raw values are compared with regard to case: "fr" is French, "FR" is unknown.
    QTest::newRow("language FR") << "language" << QJsonValue("FR")
                                 << language(AppLanguage::simplifiedChinese);
    QTest::newRow("language number") << "language" << QJsonValue(3) << fallback;
    QTest::newRow("language array") << "language" << QJsonValue(QJsonArray{"en"}) << fallback;

    const auto effect = [&](ReminderEffect value) {
        return expect([=](AppSettings &s) { s.reminderEffect = value; });
    };
    QTest::newRow("effect missing") << "reminderEffect" << missing << effect(ReminderEffect::soundRipple);
    QTest::newRow("effect null") << "reminderEffect" << null << effect(ReminderEffect::soundRipple);
    QTest::newRow("effect pixel-pets")
        << "reminderEffect" << QJsonValue("pixel-pets") << effect(ReminderEffect::pixelPets);
    // The record already holds the effect written "fireflies". With a capital letter it is
    // unknown, so the default comes out and not the old value.
    QTest::newRow("effect other text")
        << "reminderEffect" << QJsonValue("Fireflies") << effect(ReminderEffect::soundRipple);
    QTest::newRow("effect Boolean") << "reminderEffect" << QJsonValue(true) << fallback;

    const auto theme = [&](ThemePreference value) {
        return expect([=](AppSettings &s) { s.themePreference = value; });
    };
    QTest::newRow("theme missing") << "themePreference" << missing << theme(ThemePreference::system);
    QTest::newRow("theme null") << "themePreference" << null << theme(ThemePreference::system);
    QTest::newRow("theme light") << "themePreference" << QJsonValue("light") << theme(ThemePreference::light);
    // Same rule as for the effect: "dark" would be kept, "Dark" falls back to the system theme.
    QTest::newRow("theme other text")
        << "themePreference" << QJsonValue("Dark") << theme(ThemePreference::system);
    QTest::newRow("theme object") << "themePreference" << QJsonValue(QJsonObject()) << fallback;

    const auto interval = [&](qint64 value) {
        return expect([=](AppSettings &s) { s.reminderIntervalMinutes = value; });
    };
    QTest::newRow("interval missing") << "reminderIntervalMinutes" << missing << interval(90);
    QTest::newRow("interval null") << "reminderIntervalMinutes" << null << interval(90);
    QTest::newRow("interval 0") << "reminderIntervalMinutes" << QJsonValue(0) << interval(90);
    QTest::newRow("interval 1") << "reminderIntervalMinutes" << QJsonValue(1) << interval(1);
    QTest::newRow("interval 240") << "reminderIntervalMinutes" << QJsonValue(240) << interval(240);
    // An interval out of range goes back to the default of 90 and is not moved to the nearest
    // limit, so 500 does not become 240. The limits 1 and 240 themselves are kept.
    QTest::newRow("interval 500") << "reminderIntervalMinutes" << QJsonValue(500) << interval(90);
    // The largest and smallest qint64 still decode as integers and are then out of range, which
    // resets one field. 1e19 below exceeds 2^63 - 1, about 9.22e18, so decoding itself fails and
    // the whole record is lost.
    QTest::newRow("interval largest integer")
        << "reminderIntervalMinutes" << QJsonValue(std::numeric_limits<qint64>::max()) << interval(90);
    QTest::newRow("interval smallest integer")
        << "reminderIntervalMinutes" << QJsonValue(std::numeric_limits<qint64>::min()) << interval(90);
    // A fraction is not rounded to a whole number but counts as a wrong type.
    QTest::newRow("interval fraction") << "reminderIntervalMinutes" << QJsonValue(45.5) << fallback;
    QTest::newRow("interval beyond 64 bits") << "reminderIntervalMinutes" << QJsonValue(1e19) << fallback;
    QTest::newRow("interval as text") << "reminderIntervalMinutes" << QJsonValue("45") << fallback;

    const auto preset = [&](qint64 value) {
        return expect([=](AppSettings &s) { s.quietHoursPresetIndex = value; });
    };
    QTest::newRow("preset missing") << "quietHoursPresetIndex" << missing << preset(0);
    QTest::newRow("preset null") << "quietHoursPresetIndex" << null << preset(0);
    QTest::newRow("preset 2") << "quietHoursPresetIndex" << QJsonValue(2) << preset(2);
    // Unlike the interval, the index is clamped to the nearest end of 0 to 2: -1 becomes 0 and 7
    // becomes 2.
    QTest::newRow("preset -1") << "quietHoursPresetIndex" << QJsonValue(-1) << preset(0);
    QTest::newRow("preset 7") << "quietHoursPresetIndex" << QJsonValue(7) << preset(2);
    QTest::newRow("preset fraction") << "quietHoursPresetIndex" << QJsonValue(1.5) << fallback;
    QTest::newRow("preset Boolean") << "quietHoursPresetIndex" << QJsonValue(false) << fallback;

    const auto practice = [&](const QString &id) {
        return expect([=](AppSettings &s) { s.selectedPracticeID = id; });
    };
    QTest::newRow("practice missing") << "selectedPracticeID" << missing << practice("breath");
    QTest::newRow("practice null") << "selectedPracticeID" << null << practice("breath");
    QTest::newRow("practice eyes") << "selectedPracticeID" << QJsonValue("eyes") << practice("eyes");
    // An empty or unknown id falls back to "breath". The comparison heeds case, so "Breath" is
    // unknown too, although its result looks like a match.
    QTest::newRow("practice empty") << "selectedPracticeID" << QJsonValue("") << practice("breath");
    QTest::newRow("practice Breath") << "selectedPracticeID" << QJsonValue("Breath") << practice("breath");
    QTest::newRow("practice number") << "selectedPracticeID" << QJsonValue(5) << fallback;

    // The optional keeps two cases apart: nullopt when the file has no list of its own, and an
    // empty list when it has one without entries.
    const auto periods = [&](const std::optional<QList<QuietHoursPeriod>> &list) {
        return expect([=](AppSettings &s) { s.quietHoursPeriods = list; });
    };
    const QString key = QStringLiteral("quietHoursPeriods");
    QTest::newRow("periods missing") << key << missing << periods(std::nullopt);
    QTest::newRow("periods null") << key << null << periods(std::nullopt);
    // An empty array must stay an empty list. Turning it into nullopt would lose the difference
    // between no periods and none given.
    QTest::newRow("periods empty") << key << QJsonValue(QJsonArray()) << periods(QList<QuietHoursPeriod>());
    // The later start comes first on purpose: a reader that sorted the periods would fail this
    // row.
    QTest::newRow("periods in order")
        << key << QJsonValue(QJsonArray{period(1320, 450), period(720, 780)})
        << periods(QList{QuietHoursPeriod(periodId, 1320, 450), QuietHoursPeriod(periodId, 720, 780)});
    // Integers out of range are clamped one by one, 2000 to 1439 and -20 to 0, and do not make the
    // period unreadable.
    QTest::newRow("period minutes clamped after reading")
        << key << QJsonValue(QJsonArray{period(2000, -20)})
        << periods(QList{QuietHoursPeriod(periodId, 1439, 0)});
    QTest::newRow("period id in lower case")
        << key << QJsonValue(QJsonArray{period(60, 120, periodIdText.toLower())})
        << periods(QList{QuietHoursPeriod(periodId, 60, 120)});
    QJsonObject extra = period(60, 120);
    extra.insert("label", "lunch");
    QTest::newRow("period unknown key ignored") << key << QJsonValue(QJsonArray{extra}) << unchanged;

    // Inside a period the fields are required: a missing id or a null end rejects the whole file,
    // while a missing or null key at the top level takes its default.
    QJsonObject noId = period(60, 120);
    noId.remove("id");
    QJsonObject nullEnd = period(60, 120);
    nullEnd.insert("endMinute", QJsonValue::Null);
    QTest::newRow("period without id") << key << QJsonValue(QJsonArray{noId}) << fallback;
    QTest::newRow("period with null end") << key << QJsonValue(QJsonArray{nullEnd}) << fallback;
    QTest::newRow("period id not a UUID")
        << key << QJsonValue(QJsonArray{period(60, 120, "lunch")}) << fallback;
    // QUuid::fromString() accepts braces around an id, so the reader has to be stricter than that
    // function to reject this text.
    QTest::newRow("period id in braces")
        << key << QJsonValue(QJsonArray{period(60, 120, '{' + periodIdText + '}')}) << fallback;
    QJsonObject fraction = period(60, 120);
    fraction.insert("startMinute", 1.5);
    QTest::newRow("period minute fraction") << key << QJsonValue(QJsonArray{fraction}) << fallback;
    // The good period is not rescued. One bad entry loses the list and with it all other settings.
    QTest::newRow("one bad period of two")
        << key << QJsonValue(QJsonArray{period(60, 120), noId}) << fallback;
    QTest::newRow("period null element") << key << QJsonValue(QJsonArray{QJsonValue::Null}) << fallback;
    QTest::newRow("periods as object") << key << QJsonValue(QJsonObject()) << fallback;
    QTest::newRow("periods as text") << key << QJsonValue("12:30") << fallback;
}

void tst_SettingsPersistence::perKey()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(AppSettings, expected);

    QJsonObject object = nonDefaultObject();
    // Starts from a full record, so the chosen key is the single thing that can change the result.
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    QVERIFY(writeFile(path(), QJsonDocument(object).toJson(QJsonDocument::Compact)));

    QCOMPARE(SettingsPersistence::load(path()), expected);
}

void tst_SettingsPersistence::savedDefaultsAreSortedAndIndented()
{
    QVERIFY(SettingsPersistence::save(AppSettings::defaults(), path()));
    const QByteArray bytes = readFile(path());

    // Written out by hand with the texts used in the file, such as "zh-Hans" and "sound-ripple".
    // Changing one of these texts would make existing files lose that setting.
    const QJsonObject expected{
        {"desktopWidgetEnabled", true},
        {"fullScreenReminderEnabled", true},
        {"language", "zh-Hans"},
        {"launchAtLogin", false},
        {"quietHoursEnabled", true},
        {"quietHoursPresetIndex", 0},
        {"reminderEffect", "sound-ripple"},
        {"reminderIntervalMinutes", 90},
        {"remindersEnabled", true},
        {"selectedPracticeID", "breath"},
        {"soundEnabled", true},
        {"themePreference", "system"},
    };
    // This compares content alone. QJsonObject orders its keys itself, so the order in the file
    // has to be checked on the raw lines below.
    QCOMPARE(QJsonDocument::fromJson(bytes).object(), expected);

    // One key per line, in ascending order; the absent periods are not written at all (never null).
    QStringList keysInFile;
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('"')) {
            // The outer braces do not start with a quote and are skipped. A key at the start of
            // its line means the file was not indented.
            QVERIFY2(line.startsWith(' '), line.constData());
            // Takes the text between the first two quotes. For a line starting with "language" in
            // quotes, the second quote is at index 9, so 8 characters from index 1 are the key.
            keysInFile.append(QString::fromUtf8(trimmed.mid(1, trimmed.indexOf('"', 1) - 1)));
        }
    }
    QStringList withoutPeriods = sortedKeys;
    withoutPeriods.removeOne("quietHoursPeriods");
    QCOMPARE(keysInFile, withoutPeriods);
}

void tst_SettingsPersistence::savedPeriodsUseUpperCaseIdsAndSortedKeys()
{
    AppSettings settings = AppSettings::defaults();
    // The id is read from lower-case text, so upper case in the file must come from the writer and
    // cannot be carried over from the input.
    settings.quietHoursPeriods = QList{QuietHoursPeriod(QUuid::fromString(periodIdText.toLower()), 750, 840)};
    QVERIFY(SettingsPersistence::save(settings, path()));
    const QByteArray bytes = readFile(path());

    const QJsonArray periods = QJsonDocument::fromJson(bytes).object().value("quietHoursPeriods").toArray();
    // The inner parentheses are needed: without them the preprocessor would split the braces at
    // their commas into extra macro arguments.
    QCOMPARE(periods,
             (QJsonArray{QJsonObject{{"endMinute", 750 + 90}, {"id", periodIdText}, {"startMinute", 750}}}));
    QVERIFY(bytes.contains(periodIdText.toUtf8()));
    // Looks at positions in the raw bytes because a parsed object no longer shows the order. There
    // is one period, so the first hit for each name is the one wanted.
    const qsizetype end = bytes.indexOf("\"endMinute\"");
    const qsizetype id = bytes.indexOf("\"id\"");
    const qsizetype start = bytes.indexOf("\"startMinute\"");
    // An absent key has position -1, which makes one of these comparisons fail, so they check
    // presence as well as order.
    QVERIFY(bytes.indexOf("\"quietHoursEnabled\"") < bytes.indexOf("\"quietHoursPeriods\""));
    QVERIFY(bytes.indexOf("\"quietHoursPeriods\"") < end);
    QVERIFY(end < id && id < start);
    QVERIFY(start < bytes.indexOf("\"quietHoursPresetIndex\""));
}

void tst_SettingsPersistence::saveDoesNotNormalize()
{
    AppSettings settings = AppSettings::defaults();
    // load() would turn these three values into 90, "breath" and 2. Saving must leave them alone,
    // since repair belongs to reading.
    settings.reminderIntervalMinutes = 0;
    settings.selectedPracticeID = QStringLiteral("yoga");
    settings.quietHoursPresetIndex = 9;
    QVERIFY(SettingsPersistence::save(settings, path()));

    // Parses the file directly, because load() would repair the values and hide what was written.
    const QJsonObject object = QJsonDocument::fromJson(readFile(path())).object();
    QCOMPARE(object.value("reminderIntervalMinutes"), QJsonValue(0));
    QCOMPARE(object.value("selectedPracticeID"), QJsonValue("yoga"));
    QCOMPARE(object.value("quietHoursPresetIndex"), QJsonValue(9));
}

// Each record holds valid values only, so the repair done by load() changes nothing and the result
// must equal the input.
void tst_SettingsPersistence::roundTrip_data()
{
    QTest::addColumn<AppSettings>("settings");

    QTest::newRow("defaults") << AppSettings::defaults();
    QTest::newRow("every field changed") << nonDefault();
    // An own but empty list has to be written as an empty array. If it were left out, it would
    // come back as nullopt.
    QTest::newRow("empty own periods")
        << nonDefaultWith([](AppSettings &s) { s.quietHoursPeriods = QList<QuietHoursPeriod>(); });
    // Covers a nearly full day, a period over midnight and an empty one (600 to 600), which must
    // be stored and not dropped.
    QTest::newRow("several periods") << nonDefaultWith([](AppSettings &s) {
        s.quietHoursPeriods = QList{QuietHoursPeriod(QUuid::createUuid(), 0, 1439),
                                    QuietHoursPeriod(QUuid::createUuid(), 1080, 540),
                                    QuietHoursPeriod(QUuid::createUuid(), 600, 600)};
    });
    // Goes through allCases(), so a newly added language that is listed there is tested without a
    // new row. The next two loops do the same for themes and effects.
    for (AppLanguage language : allCases<AppLanguage>())
        QTest::addRow("language %s", qPrintable(rawValue(language)))
            << nonDefaultWith([=](AppSettings &s) { s.language = language; });
    for (ThemePreference theme : allCases<ThemePreference>())
        QTest::addRow("theme %s", qPrintable(rawValue(theme)))
            << nonDefaultWith([=](AppSettings &s) { s.themePreference = theme; });
    for (ReminderEffect effect : allCases<ReminderEffect>())
        QTest::addRow("effect %s", qPrintable(rawValue(effect)))
            << nonDefaultWith([=](AppSettings &s) { s.reminderEffect = effect; });
}

void tst_SettingsPersistence::roundTrip()
{
    QFETCH(AppSettings, settings);

    QVERIFY(SettingsPersistence::save(settings, path()));
    QCOMPARE(SettingsPersistence::load(path()), settings);
}

void tst_SettingsPersistence::saveCreatesMissingFolders()
{
    // Neither a, b nor the last folder exists yet, so save() has to create three levels.
    const QString nested = m_dir->filePath(QStringLiteral("a/b/Ostrel/settings.json"));
    QVERIFY(SettingsPersistence::save(nonDefault(), nested));
    QCOMPARE(SettingsPersistence::load(nested), nonDefault());

    // An existing folder is no error.
    QVERIFY(SettingsPersistence::save(AppSettings::defaults(), nested));
    QCOMPARE(SettingsPersistence::load(nested), AppSettings::defaults());
}

void tst_SettingsPersistence::saveIntoBareFileName()
{
    // A location without a folder part names a file in the working folder, which exists.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const SaveResult saved = SettingsPersistence::save(nonDefault(), QStringLiteral("settings.json"));
    const AppSettings loaded = SettingsPersistence::load(QStringLiteral("settings.json"));
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(saved);
    QCOMPARE(loaded, nonDefault());
}

void tst_SettingsPersistence::saveReportsFolderFailure()
{
    // Tests may run as root, where permissions stop nothing; a plain file where a folder
    // must go makes creating the folder fail for everyone.
    const QString blocker = m_dir->filePath(QStringLiteral("Ostrel"));
    QVERIFY(writeFile(blocker, "not a folder"));

    // The folder part of this path is the plain file made above.
    const SaveResult saved =
        SettingsPersistence::save(nonDefault(), blocker + QStringLiteral("/settings.json"));
    QVERIFY(!saved);
    QVERIFY(!saved.error().isEmpty());
    // The failed save must neither replace the file that is in the way nor leave anything beside
    // it.
    QCOMPARE(readFile(blocker), QByteArray("not a folder"));
    QCOMPARE(entries(m_dir->path()), QStringList{"Ostrel"});
}

void tst_SettingsPersistence::failedWriteKeepsOldFile()
{
    QVERIFY(SettingsPersistence::save(nonDefault(), path()));
    const QByteArray old = readFile(path());

    // Declared outside the block so that the result outlives the limit. It is optional because it
    // gets its value inside.
    std::optional<SaveResult> saved;
    {
        // The new file cannot grow past 16 bytes, so writing it fails part way.
        const FileSizeLimit limit(16);
        // Without a working limit the save would succeed and the test would prove nothing about a
        // failed write.
        QVERIFY(limit.isActive());
        saved = SettingsPersistence::save(AppSettings::defaults(), path());
    }

    // Asks the result itself: "!saved" would merely ask whether the optional holds a value.
    QVERIFY(!saved->ok());
    QVERIFY(!saved->error().isEmpty());
    // The old bytes must be whole, which rules out writing into the existing file, since that
    // would leave it cut short.
    QCOMPARE(readFile(path()), old);
    QCOMPARE(SettingsPersistence::load(path()), nonDefault());
    QCOMPARE(entries(m_dir->path()), QStringList{"settings.json"}); // no temporary file left behind
}

// "existing" is the file's content before the save, or nothing for no file. "setAside" says
// whether it must be kept under another name, and "withoutPermission" whether reading it is
// blocked during the save.
void tst_SettingsPersistence::unreadableFileIsSetAsideBeforeSave_data()
{
    QTest::addColumn<std::optional<QByteArray>>("existing");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("withoutPermission");

    QTest::newRow("no file") << std::optional<QByteArray>() << false << false;
    QTest::newRow("readable file") << std::optional(QJsonDocument(nonDefaultObject()).toJson()) << false
                                   << false;
    // An unknown language and an unknown key still load, so this file counts as readable and is
    // simply replaced.
    QTest::newRow("readable with unknown values")
        << std::optional(QByteArray(R"({"language": "de", "x": 1})")) << false << false;
    QTest::newRow("not JSON") << std::optional(QByteArray("{\"language\": \"fr\",")) << true << false;
    QTest::newRow("a wrong type") << std::optional(QByteArray(R"({"language": 3, "soundEnabled": false})"))
                                  << true << false;
    // The period has no id and no end, which makes the whole file unreadable and so worth keeping.
    QTest::newRow("a bad period") << std::optional(
                                         QByteArray(R"({"quietHoursPeriods": [{"startMinute": 1}]})"))
                                  << true << false;
    // The content is good here. It is set aside because save() cannot read it, and the reported
    // cause must say so.
    QTest::newRow("no permission to read it")
        << std::optional(QJsonDocument(nonDefaultObject()).toJson()) << true << true;
}

void tst_SettingsPersistence::unreadableFileIsSetAsideBeforeSave()
{
    QFETCH(std::optional<QByteArray>, existing);
    QFETCH(bool, setAside);
    QFETCH(bool, withoutPermission);

    if (existing)
        QVERIFY(writeFile(path(), *existing));
    // The name holds whole seconds, so its stamp can lie up to a second before the real time: a
    // save at 10:00:05.7 is stamped 10:00:05. The margin of one second allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QList<JsonFile::SetAside> reports;
    {
        // Lives in this block alone, so it is destroyed before the checks below read the files
        // again.
        std::optional<UnreadableFile> unreadable;
        if (withoutPermission)
            QVERIFY(unreadable.emplace(path(), m_dir->path()).isReady());
        // The callback gets one report for each file set aside, and the list collects them so that
        // their number can be checked too.
        QVERIFY(SettingsPersistence::save(nonDefault(), path(),
                                          [&](const JsonFile::SetAside &kept) { reports.append(kept); }));
    }
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    QCOMPARE(SettingsPersistence::load(path()), nonDefault());
    const QStringList aside = setAsideFiles(m_dir->path(), QStringLiteral("settings.json"));
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    // Counts the whole folder: the new file plus the one set aside, if any, and no leftover
    // temporary file.
    QCOMPARE(entries(m_dir->path()).size(), 1 + aside.size());
    if (!setAside) {
        QVERIFY(reports.isEmpty());
        return;
    }
    const QString keptAs = m_dir->filePath(aside.first());
    using Cause = JsonFile::SetAside::Cause;
    // The report has to name the original path, the new path and the cause, so each is compared
    // and not just the number of reports.
    const JsonFile::SetAside expected{path(), keptAs,
                                      withoutPermission ? Cause::noPermission : Cause::damaged};
    QCOMPARE(reports, QList{expected});

    // Everything the user had is still there, under a name that says when it was set aside.
    QVERIFY(QFile::setPermissions(keptAs, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readFile(keptAs), *existing);
    // Splits the name at its dashes and takes parts 1 and 2: from
    // settings.json.unreadable-20261218-221500 that leaves 20261218-221500, read as local time.
    const QDateTime stamp =
        QDateTime::fromString(aside.first().section('-', 1, 2), QStringLiteral("yyyyMMdd-HHmmss"));
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(aside.first()));
}

void tst_SettingsPersistence::setAsideOnlyOnce()
{
    QVERIFY(writeFile(path(), "broken one"));
    QVERIFY(SettingsPersistence::save(nonDefault(), path()));
    // The first save has left a good file, so the second one finds nothing to set aside and the
    // number stays at one.
    QVERIFY(SettingsPersistence::save(AppSettings::defaults(), path()));
    QCOMPARE(setAsideFiles(m_dir->path(), QStringLiteral("settings.json")).size(), 1);

    // A second broken file, even within the same second, gets a name of its own.
    QVERIFY(writeFile(path(), "broken two"));
    QVERIFY(SettingsPersistence::save(nonDefault(), path()));
    const QStringList aside = setAsideFiles(m_dir->path(), QStringLiteral("settings.json"));
    QCOMPARE(aside.size(), 2);
    // Collected as a set because the order of the names does not matter. Both contents must be
    // there, so the second file has not overwritten the first.
    QSet<QByteArray> kept;
    for (const QString &name : aside)
        kept.insert(readFile(m_dir->filePath(name)));
    QCOMPARE(kept, (QSet<QByteArray>{"broken one", "broken two"}));
}

void tst_SettingsPersistence::setAsideName()
{
    // The time is passed in and the file need not exist, so the name can be checked exactly:
    // folder and file name stay in front, and date and time follow as yyyyMMdd-HHmmss.
    QCOMPARE(JsonFile::setAsideName(QStringLiteral("/data/settings.json"),
                                    QDateTime(QDate(2026, 12, 18), QTime(22, 15, 0))),
             QStringLiteral("/data/settings.json.unreadable-20261218-221500"));
}

// Creates a QCoreApplication without any window system, so the tests also run where there is no
// display.
QTEST_GUILESS_MAIN(tst_SettingsPersistence)
#include "tst_SettingsPersistence.moc"
