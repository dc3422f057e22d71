/*
 * Checks the settings type in memory, without touching a file: the raw texts of its enums, its
 * defaults, how normalize() repairs values and which quiet hours result. Nearly all rows start
 * from the defaults and change only the fields under test, so an unexpected change elsewhere shows
 * up as well. Qt Test runs a slot once for each row that its namesake ending in _data has added.
 * The tests share only two constant identifiers, so they don't depend on their order.
 */
#include "AppSettings.h"
#include "SettingsPersistence.h"

#include <QTest>
#include <functional>
#include <limits>

// QCOMPARE finds this overload through the argument's type when it has to print two settings that
// differ, and deletes the returned array itself. It must stay outside the anonymous namespace,
// next to the global type, for that lookup to reach it.
char *toString(const AppSettings &settings)
{
    return QTest::toString(SettingsPersistence::encode(settings));
}

namespace {

// Builds settings that differ from the defaults only by `change`. Used for inputs and expected
// results alike, so a field that `change` leaves alone is expected to hold its default.
AppSettings changed(const std::function<void(AppSettings &)> &change)
{
    AppSettings settings = AppSettings::defaults();
    change(settings);
    return settings;
}

// Follows the order of allCases(), so comparing the list checks the order of the cases as well as
// their texts.
template <typename E> QStringList rawValues()
{
    QStringList values;
    for (E value : allCases<E>())
        values.append(rawValue(value));
    return values;
}

// The raw value of the case that `text` names, or an empty string when it names none. Going back
// through rawValue() also shows that the right case was found. An empty result can only mean
// refusal, since casesInOrder() pins raw values that are all non-empty.
template <typename E> QString parsed(const QString &text)
{
    const auto value = fromRawValue<E>(text);
    return value ? rawValue(*value) : QString();
}

// Fixed, because two lists of periods are equal only if their identifiers are, so input and
// expectation must name the same ones.
const QUuid firstId = QUuid::fromString(u"0C1D6F2E-5B7A-4E8C-9D3F-1A2B3C4D5E6F");
const QUuid secondId = QUuid::fromString(u"F0E1D2C3-B4A5-4968-8776-5A4B3C2D1E0F");

} // namespace

class tst_AppSettings final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void casesInOrder();
    void fromRawValueIsExact_data();
    void fromRawValueIsExact();
    void languageNamesAndLocales_data();
    void languageNamesAndLocales();
    void defaults();
    void normalize_data();
    void normalize();
    void quietHours_data();
    void quietHours();
    void presetIndexOutOfRangeBeforeAndAfterNormalize();
    void equalityComparesPeriodIdentifiers();
};

// Pins texts and order together: renaming, adding or moving a case fails here.
void tst_AppSettings::casesInOrder()
{
    QCOMPARE(rawValues<AppLanguage>(), QStringList({"en", "zh-Hans", "zh-Hant", "ja", "fr"}));
    QCOMPARE(rawValues<ThemePreference>(), QStringList({"system", "light", "dark"}));
    QCOMPARE(rawValues<ReminderEffect>(),
             QStringList({"sound-ripple", "pixel-pets", "breathing-aura", "fireflies"}));
}

// Each raw value is tried against all three enums and expected from its own alone: "ja" must give
// "ja" as a language and nothing as a theme or effect.
void tst_AppSettings::fromRawValueIsExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("effect");

    for (const QString &raw : rawValues<AppLanguage>())
        QTest::addRow("%s", qPrintable(raw)) << raw << raw << QString() << QString();
    for (const QString &raw : rawValues<ThemePreference>())
        QTest::addRow("%s", qPrintable(raw)) << raw << QString() << raw << QString();
    for (const QString &raw : rawValues<ReminderEffect>())
        QTest::addRow("%s", qPrintable(raw)) << raw << QString() << QString() << raw;

    // Near misses that a lenient parser would take: other letter case, "_" for "-", a space at
    // either end, a bare "zh", and "soundRipple", which is the enumerator's name and not its raw
    // value.
    const QStringList near{"JA", "zh-hans", "zh_Hans", "zh",          "en ",       " fr",          "",
                           "de", "System",  "DARK",    "soundRipple", "Fireflies", "sound_ripple", "ready"};
    for (const QString &text : near)
        QTest::addRow("near '%s'", qPrintable(text)) << text << QString() << QString() << QString();
}

void tst_AppSettings::fromRawValueIsExact()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(QString, effect);

    QCOMPARE(parsed<AppLanguage>(text), language);
    QCOMPARE(parsed<ThemePreference>(text), theme);
    QCOMPARE(parsed<ReminderEffect>(text), effect);
}

void tst_AppSettings::languageNamesAndLocales_data()
{
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QLocale::Language>("localeLanguage");
    QTest::addColumn<QLocale::Script>("localeScript");

    QTest::newRow("en") << AppLanguage::english << "English" << QLocale::English << QLocale::LatinScript;
    QTest::newRow("zh-Hans") << AppLanguage::simplifiedChinese << "简体中文" << QLocale::Chinese
                             << QLocale::SimplifiedHanScript;
    QTest::newRow("zh-Hant") << AppLanguage::traditionalChinese << "繁體中文" << QLocale::Chinese
                             << QLocale::TraditionalHanScript;
    QTest::newRow("ja") << AppLanguage::japanese << "日本語" << QLocale::Japanese << QLocale::JapaneseScript;
    QTest::newRow("fr") << AppLanguage::french << "Français" << QLocale::French << QLocale::LatinScript;
}

void tst_AppSettings::languageNamesAndLocales()
{
    QFETCH(AppLanguage, language);
    QFETCH(QString, displayName);
    QFETCH(QLocale::Language, localeLanguage);
    QFETCH(QLocale::Script, localeScript);

    // The local variable of the same name hides the function, hence the "::". The same holds two
    // lines down, where `locale` is already in scope inside its own initialiser.
    QCOMPARE(::displayName(language), displayName);
    const QLocale locale = ::locale(language);
    QCOMPARE(locale.language(), localeLanguage);
    QCOMPARE(locale.script(), localeScript);
}

// Written out value by value, because the other tests take defaults() as their starting point and
// would not notice a changed default by themselves.
void tst_AppSettings::defaults()
{
    const AppSettings settings = AppSettings::defaults();
    QCOMPARE(settings.reminderIntervalMinutes, 90);
    QVERIFY(settings.quietHoursEnabled);
    QCOMPARE(settings.quietHoursPresetIndex, 0);
    // No list at all, so the preset index above decides the quiet hours.
    QVERIFY(!settings.quietHoursPeriods);
    QVERIFY(settings.remindersEnabled);
    QVERIFY(settings.fullScreenReminderEnabled);
    QVERIFY(settings.soundEnabled);
    QVERIFY(!settings.launchAtLogin);
    QVERIFY(settings.desktopWidgetEnabled);
    QCOMPARE(settings.selectedPracticeID, "breath");
    QCOMPARE(settings.reminderEffect, ReminderEffect::soundRipple);
    QCOMPARE(settings.themePreference, ThemePreference::system);
    QCOMPARE(settings.language, AppLanguage::simplifiedChinese);
}

// Two kinds of repair stand side by side: an interval outside 1 to 240 falls back to the default
// 90, while a preset index is moved to the nearest end of 0 to 2. Thus interval 241 gives 90 and
// not 240, but preset 7 gives 2 and not 0.
void tst_AppSettings::normalize_data()
{
    QTest::addColumn<AppSettings>("input");
    QTest::addColumn<AppSettings>("expected");

    QTest::newRow("defaults stay") << AppSettings::defaults() << AppSettings::defaults();

    const auto interval = [](qint64 value) {
        return changed([=](AppSettings &s) { s.reminderIntervalMinutes = value; });
    };
    QTest::newRow("interval 0 resets") << interval(0) << interval(90);
    QTest::newRow("interval 1 stays") << interval(1) << interval(1);
    QTest::newRow("interval 45 stays") << interval(45) << interval(45);
    QTest::newRow("interval 240 stays") << interval(240) << interval(240);
    QTest::newRow("interval 241 resets, not clamped") << interval(241) << interval(90);
    QTest::newRow("interval -5 resets") << interval(-5) << interval(90);
    QTest::newRow("interval max resets") << interval(std::numeric_limits<qint64>::max()) << interval(90);

    const auto preset = [](qint64 value) {
        return changed([=](AppSettings &s) { s.quietHoursPresetIndex = value; });
    };
    QTest::newRow("preset -1 raised") << preset(-1) << preset(0);
    QTest::newRow("preset min raised") << preset(std::numeric_limits<qint64>::min()) << preset(0);
    QTest::newRow("preset 1 stays") << preset(1) << preset(1);
    QTest::newRow("preset 2 stays") << preset(2) << preset(2);
    QTest::newRow("preset 3 lowered") << preset(3) << preset(2);
    QTest::newRow("preset 7 lowered") << preset(7) << preset(2);

    // Identifiers are matched exactly: "Breath" and "eyes " are unknown, and an unknown one
    // becomes "breath", not the practice it resembles.
    const auto practice = [](const QString &id) {
        return changed([=](AppSettings &s) { s.selectedPracticeID = id; });
    };
    QTest::newRow("practice Breath") << practice("Breath") << practice("breath");
    QTest::newRow("practice empty") << practice("") << practice("breath");
    QTest::newRow("practice with space") << practice("eyes ") << practice("breath");
    QTest::newRow("practice unknown") << practice("yoga") << practice("breath");
    QTest::newRow("practice window stays") << practice("window") << practice("window");

    const auto periods = [](const std::optional<QList<QuietHoursPeriod>> &list) {
        return changed([=](AppSettings &s) { s.quietHoursPeriods = list; });
    };
    // Filled field by field, so that normalize() meets 1500 and -20 as they are. They become 1439,
    // the last minute of a day, and 0, each limited by itself and with no regard to which comes
    // first.
    QuietHoursPeriod outOfRange;
    outOfRange.id = firstId;
    outOfRange.startMinute = 1500;
    outOfRange.endMinute = -20;
    QuietHoursPeriod inRange;
    inRange.id = secondId;
    inRange.startMinute = 600;
    inRange.endMinute = 660;
    QTest::newRow("periods clamped, ids and order kept")
        << periods(QList{outOfRange, inRange})
        << periods(QList{QuietHoursPeriod(firstId, 1439, 0), QuietHoursPeriod(secondId, 600, 660)});
    // An empty list means no quiet hours while an absent one leaves the choice to the preset, so
    // normalize() must not turn one into the other.
    QTest::newRow("empty periods stay empty")
        << periods(QList<QuietHoursPeriod>()) << periods(QList<QuietHoursPeriod>());
    QTest::newRow("absent periods stay absent") << periods(std::nullopt) << periods(std::nullopt);

    // The expected side doesn't mention the interval or the practice: changed() supplies their
    // defaults, 90 and "breath", which is what 0 and "Eyes" must become. The sound switch and the
    // language are valid and must survive the repairs around them.
    QTest::newRow("everything at once") << changed([&](AppSettings &s) {
        s.reminderIntervalMinutes = 0;
        s.quietHoursPresetIndex = 9;
        s.quietHoursPeriods = QList{outOfRange};
        s.selectedPracticeID = "Eyes";
        s.soundEnabled = false;
        s.language = AppLanguage::french;
    }) << changed([&](AppSettings &s) {
        s.quietHoursPresetIndex = 2;
        s.quietHoursPeriods = QList{QuietHoursPeriod(firstId, 1439, 0)};
        s.soundEnabled = false;
        s.language = AppLanguage::french;
    });
}

void tst_AppSettings::normalize()
{
    QFETCH(AppSettings, input);
    QFETCH(AppSettings, expected);

    input.normalize();
    QCOMPARE(input, expected);
}

void tst_AppSettings::quietHours_data()
{
    QTest::addColumn<AppSettings>("settings");
    QTest::addColumn<std::optional<QuietHours>>("expected");

    const auto &presets = QuietHours::presets();
    for (qint64 index = 0; index < 3; ++index) {
        QTest::addRow("preset %lld", index)
            << changed([=](AppSettings &s) { s.quietHoursPresetIndex = index; })
            << std::optional(presets.at(index));
    }
    // An index outside the presets gives no value here. Moving it into range is left to
    // normalize(), so reading unrepaired settings must not fail on it.
    QTest::newRow("preset 5 without periods")
        << changed([](AppSettings &s) { s.quietHoursPresetIndex = 5; }) << std::optional<QuietHours>();
    QTest::newRow("preset -1 without periods")
        << changed([](AppSettings &s) { s.quietHoursPresetIndex = -1; }) << std::optional<QuietHours>();

    const QList<QuietHoursPeriod> own{QuietHoursPeriod(firstId, 1320, 450),
                                      QuietHoursPeriod(secondId, 720, 780)};
    QTest::newRow("own periods replace the preset") << changed([&](AppSettings &s) {
        s.quietHoursPresetIndex = 2;
        s.quietHoursPeriods = own;
    }) << std::optional(QuietHours{own});
    // The result is a value holding no periods, which differs from the nullopt that a bad index
    // gives.
    QTest::newRow("empty own periods replace the preset")
        << changed([](AppSettings &s) { s.quietHoursPeriods = QList<QuietHoursPeriod>(); })
        << std::optional(QuietHours{});
    // The user's own list is looked at before the index, so an index of 5 does no harm while a
    // list is present.
    QTest::newRow("own periods even with an invalid preset") << changed([&](AppSettings &s) {
        s.quietHoursPresetIndex = 5;
        s.quietHoursPeriods = own;
    }) << std::optional(QuietHours{own});
    // quietHours() says which hours are chosen, not whether they apply, so a caller has to test
    // quietHoursEnabled itself.
    QTest::newRow("switch off does not matter") << changed([](AppSettings &s) {
        s.quietHoursEnabled = false;
        s.quietHoursPresetIndex = 1;
    }) << std::optional(presets.at(1));
}

void tst_AppSettings::quietHours()
{
    QFETCH(AppSettings, settings);
    QFETCH(std::optional<QuietHours>, expected);

    QCOMPARE(settings.quietHours(), expected);
}

// Follows one bad index through both steps: 5 gives no quiet hours at first, then normalize()
// lowers it to 2 and the last preset, 18:00 to 09:00, comes out.
void tst_AppSettings::presetIndexOutOfRangeBeforeAndAfterNormalize()
{
    AppSettings settings = changed([](AppSettings &s) { s.quietHoursPresetIndex = 5; });
    QVERIFY(!settings.quietHours());

    settings.normalize();
    QCOMPARE(settings.quietHoursPresetIndex, 2);
    const auto quiet = settings.quietHours();
    QVERIFY(quiet);
    QCOMPARE(quiet->display(), QString::fromUtf8("18:00—09:00"));
}

// Period identifiers count in the comparison. Without that, the normalize() rows would pass even
// if the repair gave the periods new identifiers.
void tst_AppSettings::equalityComparesPeriodIdentifiers()
{
    const AppSettings mine =
        changed([](AppSettings &s) { s.quietHoursPeriods = QList{QuietHoursPeriod(firstId, 600, 660)}; });
    const AppSettings sameMinutesOtherId =
        changed([](AppSettings &s) { s.quietHoursPeriods = QList{QuietHoursPeriod(secondId, 600, 660)}; });
    const AppSettings emptyList =
        changed([](AppSettings &s) { s.quietHoursPeriods = QList<QuietHoursPeriod>(); });

    QCOMPARE(mine, mine);
    QVERIFY(mine != sameMinutesOtherId);
    QVERIFY(emptyList != AppSettings::defaults()); // an empty list is not the same as no list
}

// Needs no application object. The .moc file is included below because a class with Q_OBJECT is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_AppSettings)
#include "tst_AppSettings.moc"
