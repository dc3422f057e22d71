/*
 * Checks that the symbol names of the interface lead to glyphs of the embedded font and that these
 * are painted in the requested colour, size and place. Most checks on painting draw a symbol on a
 * transparent canvas and count the pixels that have exactly the ink's colour. The counts are
 * compared with bounds or with each other, so the tests don't depend on a glyph's exact outline.
 */
#include "Symbols.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace {

// Every symbol name the interface draws: sidebar, pages, buttons, practices, effects, widget.
const QStringList interfaceSymbols{
    QStringLiteral("wind"),
    QStringLiteral("eye"),
    QStringLiteral("figure.mind.and.body"),
    QStringLiteral("window.vertical.open"),
    QStringLiteral("waveform"),
    QStringLiteral("pawprint"),
    QStringLiteral("circle.dotted"),
    QStringLiteral("sparkles"),
    QStringLiteral("moon.zzz"),
    QStringLiteral("pause.fill"),
    QStringLiteral("play.fill"),
    QStringLiteral("arrow.clockwise"),
    QStringLiteral("arrow.counterclockwise"),
    QStringLiteral("dial.low"),
    QStringLiteral("pause.circle"),
    QStringLiteral("calendar"),
    QStringLiteral("figure.walk"),
    QStringLiteral("gearshape"),
    QStringLiteral("info.circle"),
    QStringLiteral("bell.badge"),
    QStringLiteral("plus"),
    QStringLiteral("minus.circle.fill"),
    QStringLiteral("checkmark.circle.fill"),
    QStringLiteral("circle"),
    QStringLiteral("chevron.right"),
    QStringLiteral("square.grid.2x2"),
    QStringLiteral("lock.shield"),
    QStringLiteral("exclamationmark.circle"),
    QStringLiteral("timer"),
    QStringLiteral("safari"),
    QStringLiteral("arrow.up.right"),
    QStringLiteral("arrow.up.left.and.arrow.down.right"),
    QStringLiteral("arrow.down.right.and.arrow.up.left"),
};

/// The number of pixels of `color` (any alpha above half) in the image.
int inkedPixels(const QImage &image, const QColor &color)
{
    // The colour must match in all three channels, and an alpha of 128 is not enough, so faint
    // antialiased edge pixels stay out of the count.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 128 && pixel.red() == color.red() && pixel.green() == color.green() &&
                pixel.blue() == color.blue())
                ++count;
        }
    }
    return count;
}

QImage drawn(const QString &name, const QColor &color, qreal pixelSize, QSize canvas = QSize(32, 32))
{
    QImage image(canvas, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, which could otherwise be counted as ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The rectangle is the whole canvas and the symbol's size is passed separately, so symbols of
    // different sizes can be drawn on equal canvases.
    Symbols::paint(painter, QRectF(QPointF(), canvas), name, color, pixelSize);
    return image;
}

} // namespace

class tst_Symbols final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyInterfaceSymbolHasAGlyphOfTheEmbeddedFont_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : interfaceSymbols)
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyInterfaceSymbolHasAGlyphOfTheEmbeddedFont()
    {
        QFETCH(QString, name);
        const QString glyph = Symbols::glyph(name);
        // Stops an unknown name, whose glyph is empty, before at(0) is reached below. One UTF-16
        // unit also means the character is no surrogate pair.
        QCOMPARE(glyph.size(), 1);
        // The glyphs live in the font's private use area; a fallback font would not have them.
        QVERIFY(glyph.at(0).category() == QChar::Other_PrivateUse);
        QVERIFY(QFontMetricsF(Symbols::font(16)).inFont(glyph.at(0)));
        // More than 40 of the canvas's 4096 pixels: enough to rule out a blank glyph, low enough
        // for thin line symbols.
        QVERIFY(inkedPixels(drawn(name, Qt::red, 48, QSize(64, 64)), Qt::red) > 40);
    }

    void distinctSymbolsGetDistinctGlyphs()
    {
        QSet<QString> glyphs;
        for (const QString &name : interfaceSymbols)
            glyphs.insert(Symbols::glyph(name));
        // The set drops repeats, so two names sharing a glyph make it smaller than the list.
        // Listing a name twice in interfaceSymbols would fail here too.
        QCOMPARE(glyphs.size(), interfaceSymbols.size());
    }

    void anUnknownNameDrawsNothing()
    {
        QVERIFY(Symbols::glyph(u"no.such.symbol").isEmpty());
        // Names are matched by case: "wind" is in the list above, "Wind" is unknown.
        QVERIFY(Symbols::glyph(u"Wind").isEmpty());
        QCOMPARE(inkedPixels(drawn(QStringLiteral("no.such.symbol"), Qt::red, 24), Qt::red), 0);
    }

    void drawsInAnyColourAndSizeCentred()
    {
        const QImage small = drawn(QStringLiteral("plus"), QColor(0x31, 0x5C, 0x4A), 12, QSize(64, 64));
        const QImage large = drawn(QStringLiteral("plus"), QColor(0x31, 0x5C, 0x4A), 48, QSize(64, 64));
        const int smallInk = inkedPixels(small, QColor(0x31, 0x5C, 0x4A));
        const int largeInk = inkedPixels(large, QColor(0x31, 0x5C, 0x4A));
        QVERIFY(smallInk > 0);
        // Four times the size gives about 4 × 4 = 16 times the area. Asking for 8 leaves room for
        // edge pixels, which weigh more in the small symbol.
        QVERIFY(largeInk > 8 * smallInk);
        // The plus's crossing sits at the centre of the rectangle.
        QCOMPARE(large.pixelColor(32, 32).alpha(), 255);
        // A 48-pixel symbol centred on 64 pixels leaves a margin of about 8 on each side, so a
        // point 2 pixels from the corner must stay empty.
        QCOMPARE(large.pixelColor(2, 2).alpha(), 0);
    }

    void fractionalSizesFallBetweenWholeOnes()
    {
        const QColor ink(Qt::blue);
        const int at11 = inkedPixels(drawn(QStringLiteral("pause.fill"), ink, 11), ink);
        const int at11half = inkedPixels(drawn(QStringLiteral("pause.fill"), ink, 11.5), ink);
        const int at12 = inkedPixels(drawn(QStringLiteral("pause.fill"), ink, 12), ink);
        // Size 11.5 may give as much ink as one of its neighbours but must not fall outside them.
        // The strict comparison of 11 with 12 keeps the test from passing when the size has no
        // effect.
        QVERIFY(at11 <= at11half);
        QVERIFY(at11half <= at12);
        QVERIFY(at11 < at12);
    }
};

// Fonts need a QGuiApplication, which this macro sets up before the tests run; QTEST_GUILESS_MAIN
// would provide only a QCoreApplication.
QTEST_MAIN(tst_Symbols)
#include "tst_Symbols.moc"
