/*
 * Checks that the Han families ScriptFonts names for each case of AppLanguage exist in the font
 * database, and that apply() registers them as substitutes of the interface and fixed-width fonts.
 * The first test runs once per language; the second changes substitutions that belong to the whole
 * process.
 */
#include "ScriptFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

class tst_ScriptFonts final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fallbackFamiliesAreInstalled_data()
    {
        QTest::addColumn<AppLanguage>("language");
        for (const AppLanguage language : allCases<AppLanguage>())
            QTest::newRow(qPrintable(rawValue(language))) << language;
    }

    // A misspelt family would silently leave the desktop's choice in place.
    void fallbackFamiliesAreInstalled()
    {
        QFETCH(AppLanguage, language);
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains(ScriptFonts::hanFamily(language, false)), "proportional");
        QVERIFY2(families.contains(ScriptFonts::hanFamily(language, true)), "monospaced");
    }

    // Qt keeps substitutes in lower case.
    void applySetsTheHanFallbackOfBothFonts()
    {
        ScriptFonts::apply(AppLanguage::japanese);
        const QString ui = QGuiApplication::font().family();
        const QString mono = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        QCOMPARE(QFont::substitute(ui).toLower(), QStringLiteral("noto sans cjk jp"));
        QCOMPARE(QFont::substitute(mono).toLower(), QStringLiteral("noto sans mono cjk jp"));
        ScriptFonts::apply(AppLanguage::english);
        // QFont::substitute returns the first substitute in the list, so the second apply() must
        // put the new family ahead of the Japanese one, not append it.
        QCOMPARE(QFont::substitute(ui).toLower(), QStringLiteral("noto sans cjk sc"));
    }
};

QTEST_MAIN(tst_ScriptFonts)
#include "tst_ScriptFonts.moc"
