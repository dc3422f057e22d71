/*
 * Checks text lookup and the completeness of the translation sources. Lookup runs against a small
 * fixture catalogue that initTestCase loads once, and covers the fall back from the asked language
 * to English and then to the id itself. The completeness test reads the .ts file of each program
 * and language beside the English one, compares ids, sources and place markers, and finally asks
 * the loaded catalogue for the same texts.
 */
#include "LinguistFile.h"
#include "TextCatalog.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Builds the path below a folder fixed at compile time, in the form program_language.ts.
QString linguistPath(const QString &program, AppLanguage language)
{
    return QStringLiteral(OSTREL_TRANSLATIONS_DIR "/%1_%2.ts")
        .arg(program, TextCatalog::fileLanguage(language));
}

} // namespace

class tst_TextCatalog final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void catalogueIsComplete_data();
    void catalogueIsComplete();

private:
    // Shared by all lookup rows, which just read from it.
    std::unique_ptr<TextCatalog> m_fixture;
};

void tst_TextCatalog::initTestCase()
{
    // The fixture has English and French only.
    for (const char *missing : {"zh_CN", "zh_TW", "ja"}) {
        const QString file = QStringLiteral(":/i18n/fixture_%1.qm").arg(QLatin1StringView(missing));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Cannot load the texts ") + file));
    }
    m_fixture = std::make_unique<TextCatalog>(u"fixture");
}

void tst_TextCatalog::lookup_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("own language") << "greeting" << AppLanguage::french << "Bonjour";
    QTest::newRow("English") << "greeting" << AppLanguage::english << "Hello";
    QTest::newRow("missing from the language: English") << "farewell" << AppLanguage::french << "Goodbye";
    QTest::newRow("unfinished in the language: English") << "draft" << AppLanguage::french << "Draft";
    QTest::newRow("language without a file: English") << "greeting" << AppLanguage::japanese << "Hello";
    QTest::newRow("in no language: the id") << "nowhere" << AppLanguage::french << "nowhere";
    QTest::newRow("empty id") << "" << AppLanguage::english << "";
}

void tst_TextCatalog::lookup()
{
    QFETCH(QString, id);
    QFETCH(AppLanguage, language);
    QFETCH(QString, expected);
    QCOMPARE(m_fixture->text(id, language), expected);
}

void tst_TextCatalog::catalogueIsComplete_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<AppLanguage>("language");
    // English is among the languages and is then compared with itself, which still checks its ids
    // for duplicates, its source texts and its marker numbering.
    for (const char *program : {"ostrel", "ostrel-widget"}) {
        for (const AppLanguage language : allCases<AppLanguage>()) {
            QTest::addRow("%s %s", program, qPrintable(rawValue(language)))
                << QString::fromLatin1(program) << language;
        }
    }
}

void tst_TextCatalog::catalogueIsComplete()
{
    QFETCH(QString, program);
    QFETCH(AppLanguage, language);
    const LinguistFile english = LinguistFile::read(linguistPath(program, AppLanguage::english));
    const LinguistFile own = LinguistFile::read(linguistPath(program, language));
    QVERIFY2(english.error.isEmpty(), qPrintable(english.error));
    QVERIFY2(own.error.isEmpty(), qPrintable(own.error));
    QCOMPARE(own.language, TextCatalog::fileLanguage(language));

    // The same ids as English, once each, in the same order.
    const QStringList ids = own.ids();
    // A set drops duplicates: ids a, b, a would give 2 against 3.
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
    // Collected first so that a failure names every absent id. The list comparison below would
    // stop at the first difference, but it also catches extra ids and a wrong order.
    QStringList missing;
    for (const QString &id : english.ids()) {
        if (!ids.contains(id))
            missing.append(id);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + missing.join(u' ')));
    QCOMPARE(ids, english.ids());

    // Finds a percent sign with no digit after it: "50%" and "% 1" match, "%1" does not.
    static const QRegularExpression stray(QStringLiteral("%(?!\\d)"));
    const TextCatalog catalog(program);
    // Pairing the two files by index relies on the id lists having just been found equal.
    for (qsizetype i = 0; i < own.messages.size(); ++i) {
        const LinguistFile::Message &message = own.messages.at(i);
        const QString &englishText = english.messages.at(i).translation;
        const QByteArray id = message.id.toUtf8();
        QVERIFY2(message.finished && !message.translation.trimmed().isEmpty(), id.constData());
        // Translators read the English text as the source.
        QCOMPARE(message.source, englishText);
        // The same place markers in the same order, numbered from %1 in English.
        const QStringList markers = LinguistFile::placeholders(message.translation);
        QCOMPARE(markers, LinguistFile::placeholders(englishText));
        // Marker n must be the number n + 1, so "%1 %2" passes, while "%2 %1" fails at the first
        // marker and "%1 %1" at the second.
        for (qsizetype n = 0; n < markers.size(); ++n)
            QCOMPARE(markers.at(n), u'%' + QString::number(n + 1));
        QVERIFY2(!stray.match(message.translation).hasMatch(), id.constData());
        // What the program shows is the file's text, byte for byte, from its own language.
        QCOMPARE(catalog.text(message.id, language), message.translation);
    }
}

QTEST_GUILESS_MAIN(tst_TextCatalog)
#include "tst_TextCatalog.moc"
