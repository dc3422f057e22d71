/*
 * Checks which font faces ScriptFonts chooses for Latin and for Han text, and that the large Han
 * files stay unopened until Han text is drawn. The language set by ScriptFonts::apply outlives a
 * test, so cleanup() returns it to English after each one. The expected results name real
 * families, such as Inter and JetBrains Mono, and hold only where these are installed.
 */
#include "FontProbe.h"
#include "ScriptFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QTest>

using ScriptFonts::Design;

namespace {
// The 14 pixels are a default for the tests that don't care about size;
// hanTextTakesTheFaceOfTheLanguage replaces them with the size of its row.
QFont weighted(Design design, QFont::Weight weight)
{
    QFont font = ScriptFonts::font(design);
    font.setPixelSize(14);
    font.setWeight(weight);
    return font;
}

// The font files holding Han faces that this process has mapped.
QStringList mappedHanFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The message takes the place of a file name, so an unreadable list fails the comparison with
    // an empty list and shows the reason, instead of passing as "nothing mapped".
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("CJK") && (line.endsWith(".ttc") || line.endsWith(".otf") || line.endsWith(".ttf")))
            files.append(QString::fromLocal8Bit(line.mid(line.indexOf('/'))));
    }
    // One file is usually mapped in several regions, each with a line of its own.
    files.removeDuplicates();
    return files;
}

// The weight nearest to `weight` among the upright faces of `family`.
int nearestInstalledWeight(const QString &family, int weight)
{
    // -1 means no upright face was found yet, so the first one is always taken. After that a face
    // must be strictly nearer: for 600, with 500 and 700 installed, the one listed first stays.
    int nearest = -1;
    for (const QString &style : QFontDatabase::styles(family)) {
        const int candidate = QFontDatabase::weight(family, style);
        if (!QFontDatabase::italic(family, style) &&
            (nearest < 0 || qAbs(candidate - weight) < qAbs(nearest - weight)))
            nearest = candidate;
    }
    return nearest;
}
} // namespace

class tst_ScriptFonts final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after every test function and every data row.
    // applyTellsWhetherTheHanFaceChanged relies on it to start from English.
    void cleanup() { ScriptFonts::apply(AppLanguage::english); }

    // First of all, while nothing in this process has drawn Han text yet.
    void hanFaceOpensOnlyWhenHanTextIsDrawn()
    {
        for (const Design design : {Design::proportional, Design::monospaced}) {
            for (const QFont::Weight weight : ScriptFonts::lookWeights) {
                const QFont font = weighted(design, weight);
                // The calls are made for their effect on the process, so the faces they return are
                // dropped. The curly quotes, dot, dash and accents matter: a character the Latin
                // face lacked could send the search on to the Han files.
                FontProbe::faces(QStringLiteral("Next break in 89:59 · “Reset”"), font);
                FontProbe::faces(QStringLiteral("Prochaine pause à 15:48 — aujourd’hui"), font);
            }
        }
        QCOMPARE(mappedHanFiles(), QStringList());
        FontProbe::faces(QStringLiteral("今天已休息"), weighted(Design::proportional, QFont::Normal));
        // Proves that mappedHanFiles() can see a Han file at all; without this, the empty list
        // above might only mean that the names did not match.
        QVERIFY(!mappedHanFiles().isEmpty());
    }

    void latinFamily_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a generic name is no face") << QStringList{"Sans Serif", "Inter"} << "Inter";
        QTest::newRow("a Han face is no Latin face") << QStringList{"Noto Sans CJK SC", "Inter"} << "Inter";
        // Order alone does not decide: DejaVu Sans comes first and is installed, but offers fewer
        // of the wanted weights. In the next row the first candidate has them all and wins.
        QTest::newRow("the face with more of the weights") << QStringList{"DejaVu Sans", "Inter"} << "Inter";
        QTest::newRow("the desktop's face when it has them all")
            << QStringList{"Inter Display", "Inter"} << "Inter Display";
        QTest::newRow("monospaced") << QStringList{"monospace", "JetBrains Mono"} << "JetBrains Mono";
        // With no usable candidate the last one is returned as it is, although no such face
        // exists, so the result is never empty here.
        QTest::newRow("nothing installed: the last")
            << QStringList{"Sans Serif", "No Such Face"} << "No Such Face";
    }

    void latinFamily()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QString, chosen);
        QCOMPARE(ScriptFonts::latinFamily(candidates), chosen);
    }

    // Han characters take the forms of the language's region, at the nearest weight installed.
    // Each row draws at a size of its own: Qt keeps one engine for a size and weight, with the
    // Han face it took when it first drew Han text.
    void hanTextTakesTheFaceOfTheLanguage_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<Design>("design");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("pixelSize");
        // Counts up across all rows, three to a language: 20, 21 and 22 for the first, 23 to 25
        // for the next. Starting at 20 also keeps clear of the 14 that weighted() sets.
        int pixelSize = 20;
        for (const AppLanguage language : allCases<AppLanguage>()) {
            const QByteArray name = rawValue(language).toUtf8();
            QTest::addRow("%s, medium", name.constData())
                << language << Design::proportional << int(QFont::Medium) << pixelSize++;
            QTest::addRow("%s, semibold", name.constData())
                << language << Design::proportional << int(QFont::DemiBold) << pixelSize++;
            QTest::addRow("%s, monospaced light", name.constData())
                << language << Design::monospaced << int(QFont::Light) << pixelSize++;
        }
    }

    void hanTextTakesTheFaceOfTheLanguage()
    {
        QFETCH(AppLanguage, language);
        QFETCH(Design, design);
        QFETCH(int, weight);
        QFETCH(int, pixelSize);
        const QString han = ScriptFonts::hanFamily(language, design);
        // Without the family installed, Qt would quietly substitute another, and the comparisons
        // below would fail for a less obvious reason.
        QVERIFY2(QFontDatabase::hasFamily(han), qPrintable(han));
        ScriptFonts::apply(language);
        QFont font = weighted(design, QFont::Weight(weight));
        font.setPixelSize(pixelSize);
        QTextLayout layout(QStringLiteral("骨直"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // A glyph run holds glyphs of one font, so a single run means both characters came from
        // the same face.
        QCOMPARE(runs.size(), 1);
        const QRawFont face = runs.first().rawFont();
        QCOMPARE(face.familyName(), han);
        // The wanted weight need not be installed: if medium (500) is asked for and the family has
        // 400 and 700, the face at 400 is the right one.
        QCOMPARE(QFontDatabase::weight(han, face.styleName()), nearestInstalledWeight(han, weight));
    }

    void applyTellsWhetherTheHanFaceChanged()
    {
        // Each call is judged against the language set by the one before, so the order matters.
        // English, French and simplified Chinese share a Han face and give false; Japanese changes
        // it once, and repeating it does not.
        QVERIFY(!ScriptFonts::apply(AppLanguage::french));
        QVERIFY(!ScriptFonts::apply(AppLanguage::simplifiedChinese));
        QVERIFY(ScriptFonts::apply(AppLanguage::japanese));
        QVERIFY(!ScriptFonts::apply(AppLanguage::japanese));
        QVERIFY(ScriptFonts::apply(AppLanguage::traditionalChinese));
    }
};

QTEST_MAIN(tst_ScriptFonts)
#include "tst_ScriptFonts.moc"
