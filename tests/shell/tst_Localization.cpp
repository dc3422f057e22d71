/*
 * Checks that the translation keys and the code agree, and that finished texts come out right. The
 * keys in the English file must have a fixed form, and keys found as literals in the sources, or
 * put together from enum cases and practice ids, must be among them. Those checks read the
 * translation file and the source folder named by build macros, while the other tests ask
 * Localization::text() for a text in a given language. The file is parsed once and shared, and the
 * run stops at the start if it could not be read.
 */
#include "AppSection.h"
#include "LinguistFile.h"
#include "Localization.h"
#include "Practice.h"
#include "SourceLiterals.h"
#include "Symbols.h"

#include <QSet>
#include <QTest>

namespace {

const LinguistFile &englishFile()
{
    static const LinguistFile file =
        LinguistFile::read(QStringLiteral(OSTREL_TRANSLATIONS_DIR "/ostrel_en.ts"));
    return file;
}

// Adds one row per language, named after its raw value. A test that uses these rows has to fetch a
// column called "language" of type AppLanguage.
void addLanguageRows()
{
    QTest::addColumn<AppLanguage>("language");
    for (const AppLanguage language : allCases<AppLanguage>())
        QTest::newRow(qPrintable(rawValue(language))) << language;
}

} // namespace

class tst_Localization final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(englishFile().error.isEmpty(), qPrintable(englishFile().error)); }
    void keysAreWellFormed();
    void keysUsedInTheSourcesExist();
    void composedKeysExist_data();
    void composedKeysExist();
    void appNameInEveryLanguage_data() { addLanguageRows(); }
    void appNameInEveryLanguage();
    void simplifiedChinesePracticeTextsAreTheCatalogue();
    void unknownKeyReturnsItself_data() { addLanguageRows(); }
    void unknownKeyReturnsItself();
    void placeholdersTakeArgumentsInOrder();
};

void tst_Localization::keysAreWellFormed()
{
    // One lowercase area, then one or two parts that begin with a lowercase letter and hold only
    // letters. "settings.theme.dark" fits; "settings", "time.Spoken" and a key of four parts do
    // not.
    static const QRegularExpression form(QStringLiteral("^[a-z]+(\\.[a-z][A-Za-z]*){1,2}$"));
    for (const QString &key : englishFile().ids())
        QVERIFY2(form.match(key).hasMatch(), qPrintable(key));
}

void tst_Localization::keysUsedInTheSourcesExist()
{
    const QStringList keys = englishFile().ids();
    QSet<QString> areas;
    // Keeps what stands before the first dot, so "settings.minutes" gives "settings".
    for (const QString &key : keys)
        areas.insert(key.section(u'.', 0, 0));
    // Names in the keys' form that are not texts: the application's id and the settings file.
    const QStringList otherNames{QStringLiteral("app.kemb.ostrel"), QStringLiteral("settings.json")};
    static const QRegularExpression keyForm(QStringLiteral("^[a-z]+(\\.[a-z][A-Za-z]*){1,2}$"));

    const SourceLiterals sources = SourceLiterals::under(QStringLiteral(OSTREL_SOURCE_DIR "/app"));
    // Keys in an unreadable file would go unchecked, so such a file fails the test by itself.
    QVERIFY2(sources.unreadable.isEmpty(), qPrintable(sources.unreadable.join(u'\n')));
    QStringList unknown;
    qsizetype checked = 0;
    for (const SourceLiterals::Literal &literal : sources.literals) {
        const QString &name = literal.text;
        // Form alone does not make a key. The literal must also start with an area known from the
        // translation file, and must be neither one of the other names nor the name of a symbol
        // that has a glyph.
        if (!keyForm.match(name).hasMatch() || !areas.contains(name.section(u'.', 0, 0)) ||
            otherNames.contains(name) || !Symbols::glyph(name).isEmpty())
            continue;
        ++checked;
        if (!keys.contains(name))
            unknown.append(literal.place + QStringLiteral(": ") + name);
    }
    // Missing keys are gathered first and reported together with their places, so one run shows
    // them all.
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("keys missing from ostrel_en.ts:\n") + unknown.join(u'\n')));
    // An empty scan, for example of a wrong folder, would leave nothing unknown and pass without
    // this check.
    QVERIFY2(checked > 0, "no key found in the sources");
}

// These keys are joined from pieces, so a search for whole literals does not cover them. A new
// section, theme preference or practice adds its own rows and needs its texts in the translation
// file.
void tst_Localization::composedKeysExist_data()
{
    QTest::addColumn<QString>("key");
    for (const AppSection section : allCases<AppSection>()) {
        QTest::newRow("section") << titleKey(section);
        // The command menu has an item for every page but About.
        if (section != AppSection::about)
            QTest::newRow("commands") << QStringLiteral("commands.") + rawValue(section);
    }
    // Three keys for each practice: an id x gives practice.x.title, practice.x.guidance and
    // practice.x.detail.
    for (const Practice &practice : Practice::all()) {
        for (const char *part : {".title", ".guidance", ".detail"})
            QTest::newRow("practice") << QStringLiteral("practice.") + practice.id + QLatin1StringView(part);
    }
    for (const ThemePreference preference : allCases<ThemePreference>())
        QTest::newRow("theme") << QStringLiteral("settings.theme.") + rawValue(preference);
}

void tst_Localization::composedKeysExist()
{
    QFETCH(QString, key);
    // Rows of one group share a name, so the message has to tell which key failed.
    QVERIFY2(englishFile().ids().contains(key), qPrintable(key));
}

void tst_Localization::appNameInEveryLanguage()
{
    QFETCH(AppLanguage, language);
    // The name is not translated: each of these texts has to hold it in Latin letters, whatever
    // the language.
    for (const char *key : {"about.title", "about.description", "menu.open", "menu.quit", "menu.restStatus",
                            "notification.test.title", "settings.launch", "settings.widgetToggle",
                            "settings.widgetInstructions"}) {
        QVERIFY2(Localization::text(QString::fromLatin1(key), language).contains(u"Ostrel"), key);
    }
}

void tst_Localization::simplifiedChinesePracticeTextsAreTheCatalogue()
{
    // The catalogue carries its own texts, and the translation must match them exactly, so an edit
    // on one side needs the same edit on the other.
    for (const Practice &practice : Practice::all()) {
        const QString prefix = QStringLiteral("practice.") + practice.id;
        QCOMPARE(Localization::text(prefix + QStringLiteral(".title"), AppLanguage::simplifiedChinese),
                 practice.title);
        QCOMPARE(Localization::text(prefix + QStringLiteral(".guidance"), AppLanguage::simplifiedChinese),
                 practice.guidance);
        QCOMPARE(Localization::text(prefix + QStringLiteral(".detail"), AppLanguage::simplifiedChinese),
                 practice.detail);
    }
}

void tst_Localization::unknownKeyReturnsItself()
{
    QFETCH(AppLanguage, language);
    // Tries a well-formed key that does not exist, a word without a dot, and a null key, which
    // comes back empty.
    for (const QString &key : {QStringLiteral("today.noSuchKey"), QStringLiteral("Today"), QString()})
        QCOMPARE(Localization::text(key, language), key);
}

void tst_Localization::placeholdersTakeArgumentsInOrder()
{
    // Each arg() call fills the lowest-numbered placeholder left, so 4 goes into the first and 59
    // into the second.
    QCOMPARE(Localization::text(u"time.spoken", AppLanguage::japanese).arg(4).arg(59), u"4 分 59 秒");
    // The form with two arguments fills both places in one pass, so a percent sign inside the
    // first value could not be taken for a placeholder.
    QCOMPARE(Localization::text(u"dial.accessibility", AppLanguage::english).arg(u"4 min 59 sec", u"Ready"),
             u"4 min 59 sec remaining, Ready");
    // Counts are plain digits, never grouped (French would group with a narrow no-break space).
    QCOMPARE(Localization::text(u"settings.minutes", AppLanguage::french).arg(12345), u"12345 min");
}

QTEST_GUILESS_MAIN(tst_Localization)
#include "tst_Localization.moc"
