/*
 * Compares the brand mark with its source artwork by drawing both at the same size and scale and
 * checking them pixel by pixel. Coverage is judged through alpha, since the artwork supplies only
 * the shape, and colour is checked separately against the theme's accent. A final count makes sure
 * that there was a shape to compare.
 */
#include "Pixels.h"
#include "WidgetBrandMark.h"

#include <QSvgRenderer>
#include <QTest>

using Scheme = WidgetTheme::ColorScheme;
Q_DECLARE_METATYPE(Scheme)

class tst_WidgetBrandMark final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsTheApplicationsArtwork_data();
    void drawsTheApplicationsArtwork();
};

void tst_WidgetBrandMark::drawsTheApplicationsArtwork_data()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<Scheme>("scheme");
    // The sizes of the small and medium header, the state view and the large header.
    QTest::newRow("12, light") << 12.0 << 1.0 << Scheme::light;
    QTest::newRow("12 at two pixels a point, dark") << 12.0 << 2.0 << Scheme::dark;
    QTest::newRow("20, dark") << 20.0 << 1.0 << Scheme::dark;
    // At two pixels a point, 13.5 points make 27 whole pixels.
    QTest::newRow("13.5 at two pixels a point, light") << 13.5 << 2.0 << Scheme::light;
}

/// The mark is the shape of the "MenuBarIcon" artwork of the source tree, pixel for pixel, in
/// the accent colour: not the dotted circle drawn when the artwork is missing.
void tst_WidgetBrandMark::drawsTheApplicationsArtwork()
{
    QFETCH(qreal, size);
    QFETCH(qreal, scale);
    QFETCH(Scheme, scheme);
    QVERIFY(WidgetBrandMark::icon());
    const WidgetTheme theme{scheme};
    const QImage drawn = Pixels::draw(QSizeF(size, size), scale, [&](QPainter &painter) {
        WidgetBrandMark{size, theme}.paint(painter, QRectF(0, 0, size, size));
    });

    QSvgRenderer source(QStringLiteral(OSTREL_MENU_BAR_ICON));
    QVERIFY(source.isValid());
    const QImage expected = Pixels::draw(QSizeF(size, size), scale, [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        source.render(&painter, QRectF(0, 0, size, size));
    });

    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            const int alpha = expected.pixelColor(x, y).alpha();
            // The two drawings may round the antialiased edges differently, so alpha may differ by
            // up to 8 of 255.
            QVERIFY2(std::abs(pixel.alpha() - alpha) <= 8,
                     qPrintable(QStringLiteral("at %1, %2: alpha %3, the artwork's %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(pixel.alpha())
                                    .arg(alpha)));
            // Colour is judged only where the artwork is nearly opaque, because faint edge pixels
            // keep too little colour precision. Going through rgb() drops the alpha, leaving the
            // bare colour to compare.
            if (alpha > 200) {
                ++inked;
                QVERIFY(Pixels::near(QColor(pixel.rgb()), theme.accent(), Pixels::blended));
            }
        }
    }
    // Two empty images would pass every check above. At 12 points and scale 1 there are 144
    // pixels, so at least 15 must be inked.
    QVERIFY(inked > drawn.width() * drawn.height() / 10);
}

QTEST_MAIN(tst_WidgetBrandMark)
#include "tst_WidgetBrandMark.moc"
