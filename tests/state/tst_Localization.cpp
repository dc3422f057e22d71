/*
 * Guards the translation tables and the lookup and formatting built on them. Most checks run once
 * per language: addLanguageRows turns languageTables into rows, and a case uses its row's index to
 * reach the raw table, the lookup by language, or both. English is the reference for placeholders,
 * while the key list fixes the order of entries in the tables. The remaining cases check keys
 * composed from other types and the rules by which format() fills in arguments.
 */
#include "Localization.h"
#include "LocalizationTables.h"
#include "Practice.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Pairs a language with the function that returns its raw entries, so that a case can compare the
// table itself with what Localization::text() answers.
struct LanguageTable
{
    AppLanguage language;
    std::span<const LocalizationTables::Entry> (*entries)();
};

// The position in this array is the row index handed to the cases, so a language added here gets
// its own row in the per-language checks.
const LanguageTable languageTables[] = {
    {AppLanguage::english, LocalizationTables::english},
    {AppLanguage::simplifiedChinese, LocalizationTables::simplifiedChinese},
    {AppLanguage::traditionalChinese, LocalizationTables::traditionalChinese},
    {AppLanguage::japanese, LocalizationTables::japanese},
    {AppLanguage::french, LocalizationTables::french},
};

// Lists the placeholders of `text` in order, repeats included: "%ld min %ld sec" gives two "%ld",
// while "100% %@" gives just "%@". Comparing two such lists therefore checks number, kind and
// order together.
QStringList placeholders(QStringView text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:@|ld)"));
    QStringList found;
    for (auto matches = placeholder.globalMatch(text); matches.hasNext();)
        found.append(matches.next().captured());
    return found;
}

// Fills the rows for a per-language case. Qt Test calls the function named like the case plus
// "_data" first, which is why the class forwards several such names to this one.
void addLanguageRows()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(languageTables)); ++index)
        QTest::newRow(qPrintable(rawValue(languageTables[index].language))) << index;
}

} // namespace

class tst_Localization final : public QObject
{
    Q_OBJECT

private slots:
    void keysAreUniqueAndWellFormed();
    void everyTableHoldsTheKeysInOrder_data() { addLanguageRows(); }
    void everyTableHoldsTheKeysInOrder();
    void placeholdersFollowEnglish_data() { addLanguageRows(); }
    void placeholdersFollowEnglish();
    void appNameInEveryLanguage_data() { addLanguageRows(); }
    void appNameInEveryLanguage();
    void composedKeysExist();
    void simplifiedChinesePracticeTextsAreTheCatalogue();
    void unknownKeyReturnsItself_data() { addLanguageRows(); }
    void unknownKeyReturnsItself();
    void formatFillsInOrder();
    void formatKeepsPlaceholdersWithoutArguments();
    void formatUsesPlainDigitsOfTheLanguage();
};

void tst_Localization::keysAreUniqueAndWellFormed()
{
    const QStringList keys = Localization::keys();
    // Pins the size of the catalogue: adding or removing a key means changing this number as well.
    QCOMPARE(keys.size(), 190);
    // A set drops repeats, so one duplicate key would make it smaller than the list.
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
    // Two or three parts joined by dots: the first all lower-case, the others starting lower-case
    // and holding letters only. "settings.widgetToggle" and "notification.test.title" fit; "Today"
    // and "menu" do not.
    static const QRegularExpression form(QStringLiteral("^[a-z]+(\\.[a-z][A-Za-z]*){1,2}$"));
    for (const QString &key : keys)
        QVERIFY2(form.match(key).hasMatch(), qPrintable(key));
}

void tst_Localization::everyTableHoldsTheKeysInOrder()
{
    QFETCH(int, index);
    const LanguageTable &table = languageTables[index];
    const QStringList keys = Localization::keys();
    const auto entries = table.entries();
    // Has to pass before the loop, which indexes `entries` by the position of the key and would
    // read past the end of a shorter table.
    QCOMPARE(qsizetype(entries.size()), keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const auto &entry = entries[std::size_t(i)];
        QCOMPARE(entry.key.toString(), keys.at(i));
        // Trimming makes a text of nothing but spaces count as missing.
        QVERIFY2(!entry.text.trimmed().isEmpty(), qPrintable(keys.at(i)));
        // The lookup answers from this language's own table, never from the English fallback.
        QCOMPARE(Localization::text(entry.key, table.language), entry.text.toString());
    }
}

void tst_Localization::placeholdersFollowEnglish()
{
    QFETCH(int, index);
    const LanguageTable &table = languageTables[index];
    // Matches a percent sign that does not begin "%@" or "%ld", such as the one in "%d" or "50%".
    static const QRegularExpression stray(QStringLiteral("%(?!@|ld)"));
    for (const QString &key : Localization::keys()) {
        const QString text = Localization::text(key, table.language);
        // format() fills placeholders from left to right, so a translation must keep the English
        // order. If English had "%ld" then "%@" and a translation swapped them, the arguments
        // would land in the wrong places.
        QCOMPARE(placeholders(text), placeholders(Localization::text(key, AppLanguage::english)));
        QVERIFY2(!stray.match(text).hasMatch(), qPrintable(key));
    }
}

void tst_Localization::appNameInEveryLanguage()
{
    QFETCH(int, index);
    const AppLanguage language = languageTables[index].language;
    for (const char *key : {"about.title", "about.description", "menu.open", "menu.quit", "menu.restStatus",
                            "notification.test.title", "settings.launch", "settings.widgetToggle",
                            "settings.widgetInstructions"}) {
        QVERIFY2(Localization::text(QString::fromLatin1(key), language).contains(u"Ostrel"), key);
    }
}

// Builds keys from practice ids and theme preferences. A new practice or preference without its
// texts fails here; text() would otherwise hand back the bare key, as unknownKeyReturnsItself
// shows.
void tst_Localization::composedKeysExist()
{
    const QStringList keys = Localization::keys();
    for (const Practice &practice : Practice::all()) {
        for (const char *part : {".title", ".guidance", ".detail"})
            QVERIFY(keys.contains(QStringLiteral("practice.") + practice.id + QLatin1StringView(part)));
    }
    for (const ThemePreference preference : allCases<ThemePreference>())
        QVERIFY(keys.contains(QStringLiteral("settings.theme.") + rawValue(preference)));
}

// The practices carry the same texts as the simplified Chinese table, so an edit to one has to be
// made in the other too.
void tst_Localization::simplifiedChinesePracticeTextsAreTheCatalogue()
{
    for (const Practice &practice : Practice::all()) {
        const QString prefix = QStringLiteral("practice.") + practice.id;
        QCOMPARE(Localization::text(prefix + QStringLiteral(".title"), AppLanguage::simplifiedChinese), practice.title);
        QCOMPARE(Localization::text(prefix + QStringLiteral(".guidance"), AppLanguage::simplifiedChinese), practice.guidance);
        QCOMPARE(Localization::text(prefix + QStringLiteral(".detail"), AppLanguage::simplifiedChinese), practice.detail);
    }
}

void tst_Localization::unknownKeyReturnsItself()
{
    QFETCH(int, index);
    const AppLanguage language = languageTables[index].language;
    // A well-formed key that is not in the list, one of the wrong form, and an empty one come back
    // unchanged in the languages listed, with no error reported.
    for (const QString &key : {QStringLiteral("today.noSuchKey"), QStringLiteral("Today"), QString()})
        QCOMPARE(Localization::text(key, language), key);
}

void tst_Localization::formatFillsInOrder()
{
    using Localization::format;
    const AppLanguage en = AppLanguage::english;
    QCOMPARE(format(QStringLiteral("Version %@"), en, {QStringLiteral("1.0.0")}), u"Version 1.0.0");
    QCOMPARE(format(QStringLiteral("Every %ld min"), en, {90}), u"Every 90 min");
    QCOMPARE(format(QStringLiteral("%ld min %ld sec"), en, {4, 59}), u"4 min 59 sec");
    QCOMPARE(format(QStringLiteral("%@ remaining, %@"), en, {QStringLiteral("4 min 59 sec"), QStringLiteral("Ready")}),
             u"4 min 59 sec remaining, Ready");
    // One argument list may mix numbers and strings; each fills the next placeholder.
    QCOMPARE(format(QStringLiteral("%ld: %@"), en, {7, QStringLiteral("x")}), u"7: x");
    // An argument that looks like a placeholder is text, not a new placeholder.
    QCOMPARE(format(QStringLiteral("%@ and %@"), en, {QStringLiteral("%@"), QStringLiteral("b")}), u"%@ and b");
    // A lone percent sign is not a placeholder.
    QCOMPARE(format(QStringLiteral("100% %@"), en, {QStringLiteral("sure")}), u"100% sure");
    // Arguments beyond the placeholders are ignored.
    QCOMPARE(format(QStringLiteral("Version %@"), en, {QStringLiteral("1"), QStringLiteral("2")}), u"Version 1");
    // Runs a real translated template instead of a literal, joining lookup and formatting.
    QCOMPARE(format(Localization::text(u"time.spoken", AppLanguage::japanese), AppLanguage::japanese, {4, 59}),
             u"4 分 59 秒");
}

void tst_Localization::formatKeepsPlaceholdersWithoutArguments()
{
    using Localization::format;
    const AppLanguage en = AppLanguage::english;
    // With one argument for two placeholders, 4 fills the first and the second stays as written.
    QCOMPARE(format(QStringLiteral("%ld min %ld sec"), en, {4}), u"4 min %ld sec");
    QCOMPARE(format(QStringLiteral("Remaining %@"), en, {}), u"Remaining %@");
    QCOMPARE(format(QStringLiteral("Done"), en, {}), u"Done");
}

void tst_Localization::formatUsesPlainDigitsOfTheLanguage()
{
    using Localization::format;
    // French groups thousands with a narrow no-break space; counts never group.
    QCOMPARE(format(QStringLiteral("%ld min"), AppLanguage::french, {12345}), u"12345 min");
    // Locale-style output would give "1,234,567" here.
    QCOMPARE(format(QStringLiteral("%ld"), AppLanguage::english, {1234567}), u"1234567");
    QCOMPARE(format(QStringLiteral("%ld 次"), AppLanguage::simplifiedChinese, {qint64(2400)}), u"2400 次");
    QCOMPARE(format(QStringLiteral("%ld"), AppLanguage::japanese, {-5}), u"-5");
}

QTEST_GUILESS_MAIN(tst_Localization)
#include "tst_Localization.moc"
