/*
 * Checks that the shapes PixelCoverage computes as images match what QPainter's antialiased fill
 * gives, for groups of overlapping squares and for ellipses. A test draws its shape through
 * drawnByQt on an empty canvas, puts the computed layer at its origin on a second such canvas with
 * laidDown, and counts the pixels that differ by more than the blending tolerance. The count must
 * be zero, and as whole canvases are compared, stray pixels outside the shape are found as well.
 */
#include "PixelCoverage.h"
#include "Pixels.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <functional>

namespace {

/// A sprite's squares as the pets lay them: cells of `pitch` in a grid, each 2 % larger than
/// the pitch so neighbours overlap, the grid's corner at `corner`.
std::vector<QRectF> sprite(QPointF corner, double pitch, const QList<QByteArray> &rows)
{
    std::vector<QRectF> squares;
    for (int i = 0; i < rows.size(); ++i) {
        for (int j = 0; j < rows[i].size(); ++j) {
            // Any other character leaves its cell empty but still takes up a place in the row.
            if (rows[i][j] == 'X')
                squares.push_back(
                    QRectF(corner.x() + j * pitch, corner.y() + i * pitch, 1.02 * pitch, 1.02 * pitch));
        }
    }
    return squares;
}

QImage canvas()
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawnByQt(const std::function<void(QPainter &)> &draw)
{
    QImage image = canvas();
    QPainter painter(&image);
    // The pen is switched off before the callback runs, as an outline would make the shape larger
    // than its rectangle.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter);
    return image;
}

QImage laidDown(const PixelCoverage::PixelImage &layer)
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.drawImage(layer.origin, layer.image);
    return image;
}

// The lines are read as premultiplied 32-bit pixels, which holds for images made by canvas();
// another format or a smaller actual image would be misread.
int misses(const QImage &actual, const QImage &expected)
{
    int count = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto *actualLine = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *expectedLine = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x)
            count += !Pixels::nearPremultiplied(actualLine[x], expectedLine[x], Pixels::blended);
    }
    return count;
}

} // namespace

class tst_PixelCoverage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void squaresAsQtFillsThem_data();
    void squaresAsQtFillsThem();
    void ellipseAsQtFillsIt_data();
    void ellipseAsQtFillsIt();
};

void tst_PixelCoverage::squaresAsQtFillsThem_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<QList<QByteArray>>("rows");
    QTest::addColumn<QColor>("color");

    const QList<QByteArray> ears{"X..........X", "XX........XX", "XXXXXXXXXXXX",
                                 "X.XXXXXXXX.X", ".XXXXXXXXXX.", "..XX....XX.."};
    // Being translucent, the colour reveals an overlap painted twice: alpha would rise from 0.82
    // to 1 - 0.18 * 0.18 = 0.9676, about 247 instead of 209.
    const QColor translucent = QColor::fromRgbF(0.3f, 0.5f, 0.35f, 0.82f);
    QTest::newRow("on the pixel grid") << QPointF(10, 12) << 8.0 << ears << translucent;
    QTest::newRow("between pixels") << QPointF(10.37, 12.81) << 8.3 << ears << translucent;
    // Twelve cells of this pitch reach to about x = 202, so the sprite runs past the right edge of
    // the 160-pixel canvas and is cut off there in both pictures.
    QTest::newRow("large cells off the grid") << QPointF(3.55, 2.2) << 16.54 << ears.mid(0, 4) << translucent;
    // Cells about 0.71 pixels wide, so one pixel gathers parts of several cells.
    QTest::newRow("cells under a pixel") << QPointF(20.1, 30.6) << 0.7 << ears << translucent;
    QTest::newRow("opaque") << QPointF(5.25, 7.75) << 9.6 << ears << QColor(Qt::white);
    // Rows apart share no edges, so bands do not merge.
    QTest::newRow("rows with gaps") << QPointF(4.4, 6.6) << 7.1 << QList<QByteArray>{"XX.X", "....", "X..X"}
                                    << translucent;
}

void tst_PixelCoverage::squaresAsQtFillsThem()
{
    // One path under the non-zero rule covers each overlap once: no seam shows between cells.
    QFETCH(QPointF, corner);
    QFETCH(double, pitch);
    QFETCH(QList<QByteArray>, rows);
    QFETCH(QColor, color);
    const std::vector<QRectF> squares = sprite(corner, pitch, rows);
    const QImage expected = drawnByQt([&](QPainter &painter) {
        QPainterPath path;
        // A path starts with the odd-even rule, under which the strip shared by two neighbouring
        // cells would stay empty.
        path.setFillRule(Qt::WindingFill);
        for (const QRectF &square : squares)
            path.addRect(square);
        painter.fillPath(path, color);
    });
    const QImage actual = laidDown(PixelCoverage::squares(squares, color));
    QCOMPARE(misses(actual, expected), 0);
}

void tst_PixelCoverage::ellipseAsQtFillsIt_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("alpha");

    // Black has no colour in premultiplied form, so these rows compare alpha alone, from 0 outside
    // to 20 where a pixel is fully covered.
    QTest::newRow("a pet's shadow, wide and flat") << QRectF(6.3, 40.6, 132.4, 19.8) << 20;
    QTest::newRow("on the pixel grid") << QRectF(10, 10, 100, 30) << 20;
}

void tst_PixelCoverage::ellipseAsQtFillsIt()
{
    QFETCH(QRectF, rect);
    QFETCH(int, alpha);
    const QImage expected = drawnByQt([&](QPainter &painter) {
        painter.setBrush(QColor(0, 0, 0, alpha));
        painter.drawEllipse(rect);
    });
    QCOMPARE(misses(laidDown(PixelCoverage::ellipse(rect, alpha)), expected), 0);
}

QTEST_MAIN(tst_PixelCoverage)
#include "tst_PixelCoverage.moc"
