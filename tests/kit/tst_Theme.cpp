/*
 * Checks that theme colours follow the current appearance and call-site opacity, and that theme
 * fonts resolve to the intended families, sizes and weights. The appearance is one global switch,
 * set through Theme::setDark, so colour tests choose it before resolving and a shared cleanup puts
 * light back afterwards. The table-driven tests take their rows from the matching _data function.
 * Font tests ask FontProbe and QFontInfo which face was really used, because a QFont alone only
 * states what was requested.
 */
#include "FontProbe.h"
#include "Theme.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

// Test columns travel as QVariant, so the pointer type has to be known to the metatype system.
// Rows carry pointers so that each one resolves the theme's own colour object.
Q_DECLARE_METATYPE(const ThemeColor *)

class tst_Theme final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every data row, even a failed one, so a dark row can't leak into the
    // next test.
    void cleanup() { Theme::setDark(false); }

    void resolvesAgainstTheAppearanceWithCallSiteOpacity_data()
    {
        QTest::addColumn<const ThemeColor *>("color");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("accent, light") << &Theme::accent << false << 1.0 << QColor(0x31, 0x5C, 0x4A);
        QTest::newRow("accent, dark") << &Theme::accent << true << 1.0 << QColor(0x8F, 0xB8, 0xA2);
        QTest::newRow("secondary at 0.45, light")
            << &Theme::secondary << false << 0.45
            << QColor::fromRgbF(0x59 / 255.f, 0x63 / 255.f, 0x5B / 255.f, 0.45f);
        QTest::newRow("card shadow, light")
            << &Theme::cardShadow << false << 1.0
            << QColor::fromRgbF(0x1A / 255.f, 0x24 / 255.f, 0x1E / 255.f, 0.045f);
        QTest::newRow("card shadow, dark: pure black")
            << &Theme::cardShadow << true << 1.0 << QColor::fromRgbF(0, 0, 0, 0.22f);
        // The light highlight has an alpha of 0.65, so an opacity of 0.5 must give 0.65 × 0.5 =
        // 0.325 rather than replace it with 0.5.
        QTest::newRow("highlight at 0.5 multiplies its own alpha")
            << &Theme::cardHighlight << false << 0.5 << QColor::fromRgbF(1, 1, 1, 0.325f);
        QTest::newRow("highlight, dark") << &Theme::cardHighlight << true << 1.0
                                         << QColor::fromRgbF(0x3A / 255.f, 0x44 / 255.f, 0x3C / 255.f, 0.45f);
        QTest::newRow("opacity above one stays opaque")
            << &Theme::ink << true << 2.0 << QColor(0xE8, 0xEC, 0xE7);
    }

    void resolvesAgainstTheAppearanceWithCallSiteOpacity()
    {
        QFETCH(const ThemeColor *, color);
        QFETCH(bool, dark);
        QFETCH(double, opacity);
        QFETCH(QColor, expected);
        Theme::setDark(dark);
        const QColor resolved = color->resolve(opacity);
        // rgb() ignores alpha, so the alpha is compared separately below. The tolerance there
        // absorbs rounding: QColor keeps 16 bits a channel, steps of about 0.000015, well under
        // 0.0001.
        QCOMPARE(resolved.rgb(), expected.rgb());
        QVERIFY2(qAbs(resolved.alphaF() - expected.alphaF()) < 1e-4,
                 qPrintable(QString::number(resolved.alphaF())));
        // The overload that is told the appearance must agree exactly with the one that reads the
        // global switch.
        QCOMPARE(color->resolve(dark, opacity), resolved);
    }

    void switchingTheAppearanceRecoloursTheSameValue()
    {
        // The reference is taken once, before either switch, so the second comparison passes only
        // if the colour is worked out at each resolve() call.
        const ThemeColor &board = Theme::board;
        Theme::setDark(false);
        QCOMPARE(board.resolve(), QColor(0xE7, 0xE8, 0xE3));
        Theme::setDark(true);
        QCOMPARE(board.resolve(), QColor(0x17, 0x1B, 0x18));
    }

    void fonts()
    {
        QCOMPARE(Theme::mono().pixelSize(), 12);
        QCOMPARE(Theme::monoSmall().pixelSize(), 11);
        const QFontMetricsF metrics(Theme::mono());
        // A narrow digit and a wide capital take equal room only in a monospaced face.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("1111")),
                 metrics.horizontalAdvance(QStringLiteral("MMMM")));
        const QFont title = Theme::font(30, QFont::Medium);
        QCOMPARE(title.pixelSize(), 30);
        QCOMPARE(title.weight(), QFont::Medium);
    }

    // The test's fontconfig makes the generic families prefer the Han face, and the offscreen
    // desktop names only generic families; Latin text must still come from the Latin faces.
    void latinTextTakesTheLatinFace_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("latinFace");
        QTest::addColumn<QString>("text");
        // The curly quotes, apostrophes and middle dot are the point of these rows: Han faces
        // often contain them too, so they can be taken from the wrong face while the letters look
        // right.
        QTest::newRow("English title") << Theme::font(30, QFont::Medium) << QStringLiteral("Inter")
                                       << QStringLiteral("Today’s “Ostrel” · 5 min");
        QTest::newRow("French label") << Theme::font(13, QFont::DemiBold) << QStringLiteral("Inter")
                                      << QStringLiteral("Aujourd’hui · 0 fois");
        QTest::newRow("French eyebrow") << Theme::mono() << QStringLiteral("JetBrains Mono")
                                        << QStringLiteral("samedi 19 décembre · l’heure");
    }

    void latinTextTakesTheLatinFace()
    {
        QFETCH(QFont, font);
        QFETCH(QString, latinFace);
        QFETCH(QString, text);
        // The list must hold the Latin face alone; one character drawn from a fallback face would
        // add a second name.
        QCOMPARE(FontProbe::faces(text, font), QStringList{latinFace});
        const QString marks = QStringLiteral("’·“");
        QCOMPARE(FontProbe::advances(font, marks),
                 FontProbe::advances(FontProbe::inFace(font, latinFace), marks));
    }

    void eachWeightOfTheLookHasItsFace_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("weight");
        for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold})
            QTest::addRow("proportional %d", weight) << Theme::font(14, weight) << int(weight);
        for (const QFont::Weight weight : {QFont::Light, QFont::Normal, QFont::Medium}) {
            // mono() takes no weight, so the weight is set on a copy.
            QFont font = Theme::mono();
            font.setWeight(weight);
            QTest::addRow("monospaced %d", weight) << font << int(weight);
        }
    }

    void eachWeightOfTheLookHasItsFace()
    {
        QFETCH(QFont, font);
        QFETCH(int, weight);
        // QFontInfo describes the font that was matched, so a missing family shows up here as a
        // substitute's name. The weight is checked as well, since font matching may settle for the
        // nearest one available.
        QCOMPARE(QFontInfo(font).family(), font.families().constFirst());
        QCOMPARE(FontProbe::faceWeight(font), weight);
    }
};

QTEST_MAIN(tst_Theme)
#include "tst_Theme.moc"
