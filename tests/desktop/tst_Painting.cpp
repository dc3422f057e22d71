/*
 * Checks three drawing helpers: mixing two colours, finding a point on a circle, and filling a
 * shape strip by strip. The first two are compared with tables of expected values. The third is
 * painted twice on equal images, once in strips and once whole, and the two images must be
 * identical.
 */
#include "Painting.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class tst_Painting final : public QObject
{
    Q_OBJECT

private slots:
    void mix_data();
    void mix();
    void onCircle_data();
    void onCircle();
    void aRoundFillInStripsIsTheWholeFill_data();
    void aRoundFillInStripsIsTheWholeFill();
};

void tst_Painting::mix_data()
{
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<qreal>("amount");
    QTest::addColumn<QColor>("expected");

    const QColor white = QColor::fromRgbF(1, 1, 1);
    const QColor black = QColor::fromRgbF(0, 0, 0);
    const QColor clearBlack = QColor::fromRgbF(0, 0, 0, 0);
    QTest::newRow("start") << white << black << 0.0 << white;
    QTest::newRow("end") << white << black << 1.0 << black;
    QTest::newRow("halfway") << white << black << 0.5 << QColor::fromRgbF(0.5, 0.5, 0.5);
    QTest::newRow("amount below 0 stays at the start") << white << black << -1.0 << white;
    QTest::newRow("amount above 1 stays at the end") << white << black << 2.0 << black;
    // Fading out keeps the colour's own hue: the transparent end's channels carry no weight.
    QTest::newRow("fade to transparent keeps the hue")
        << white << clearBlack << 0.5 << QColor::fromRgbF(1, 1, 1, 0.5);
    // Each colour counts by its alpha times its share: clear black brings 0 × 0.75 and white 1 ×
    // 0.25, so the result is pure white at alpha 0.25. Mixing the channels without that weight
    // would give a dark grey.
    QTest::newRow("fade from transparent takes the hue")
        << clearBlack << white << 0.25 << QColor::fromRgbF(1, 1, 1, 0.25);
    // Here the weights add up to 0, so no hue can be derived from them. The two ends differ in
    // colour on purpose, and the test looks at the alpha alone.
    QTest::newRow("both transparent") << clearBlack << QColor::fromRgbF(1, 1, 1, 0) << 0.5 << clearBlack;
}

void tst_Painting::mix()
{
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(qreal, amount);
    QFETCH(QColor, expected);
    const QColor mixed = Painting::mix(from, to, amount);
    // alpha() and rgb() are 8-bit values, which absorbs small floating-point differences. rgb()
    // leaves the alpha out, hence the separate check, and the colour of a fully transparent result
    // is not compared.
    QCOMPARE(mixed.alpha(), expected.alpha());
    if (expected.alpha() > 0)
        QCOMPARE(mixed.rgb(), expected.rgb());
}

void tst_Painting::onCircle_data()
{
    QTest::addColumn<qreal>("degrees");
    QTest::addColumn<QPointF>("expected");

    // Screen coordinates: y grows downwards, so 90° is six o'clock and -90° twelve.
    QTest::newRow("three o'clock") << 0.0 << QPointF(20, 10);
    QTest::newRow("six o'clock") << 90.0 << QPointF(10, 20);
    QTest::newRow("twelve o'clock") << -90.0 << QPointF(10, 0);
    QTest::newRow("nine o'clock") << 180.0 << QPointF(0, 10);
}

void tst_Painting::onCircle()
{
    QFETCH(qreal, degrees);
    QFETCH(QPointF, expected);
    const QPointF point = Painting::onCircle(QPointF(10, 10), 10, degrees);
    // Sine and cosine of these angles are not exact in floating point (the cosine of 90° comes out
    // near 6e-17), so the distance gets a tolerance.
    QVERIFY2(QLineF(point, expected).length() < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
}

void tst_Painting::aRoundFillInStripsIsTheWholeFill_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRectF>("circle");
    QTest::addColumn<int>("rows");

    QTest::newRow("on the pixel grid") << 1.0 << QRectF(16, 16, 138, 138) << Painting::roundStripRows;
    QTest::newRow("between pixels") << 1.0 << QRectF(15.3, 16.7, 137.6, 137.6) << Painting::roundStripRows;
    QTest::newRow("at a fractional ratio")
        << 1.25 << QRectF(15.3, 16.7, 137.6, 137.6) << Painting::roundStripRows;
    QTest::newRow("at twice the pixels") << 2.0 << QRectF(16, 16.5, 137.6, 137.6) << Painting::roundStripRows;
    QTest::newRow("in the default strips") << 1.0 << QRectF(15.3, 16.7, 137.6, 137.6) << Painting::stripRows;
    // Reaches from y 20.4 to 23.6, so both its top and bottom edges cover their pixel rows only in
    // part.
    QTest::newRow("thinner than a strip") << 1.0 << QRectF(20, 20.4, 60, 3.2) << Painting::roundStripRows;
}

// Strips that overlapped would blend a translucent fill twice where they meet; a gap would
// leave a line unfilled.
void tst_Painting::aRoundFillInStripsIsTheWholeFill()
{
    QFETCH(qreal, ratio);
    QFETCH(QRectF, circle);
    QFETCH(int, rows);

    const auto drawn = [&](bool inStrips) {
        QImage image(QSize(170, 170) * ratio, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is created, so that the circle is given in logical units: at
        // ratio 2 the image has 340 pixels a side, and the drawing code still works in 170.
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(236, 240, 232));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Translucent so that an overlap shows: alpha 140 covers about 55%, and a row painted
        // twice would reach about 80%.
        painter.setBrush(QColor(40, 90, 70, 140));
        if (inStrips)
            Painting::inStrips(
                painter, circle, [&] { painter.drawEllipse(circle); }, rows);
        else
            painter.drawEllipse(circle);
        // The painter has to let go of the image before it is returned.
        painter.end();
        return image;
    };
    // Compares the pixels exactly, so a single antialiased edge pixel that differs at a strip's
    // border fails the row.
    QCOMPARE(drawn(true), drawn(false));
}

QTEST_GUILESS_MAIN(tst_Painting)
#include "tst_Painting.moc"
