/*
 * Compares the circles that ConcentricFill paints as one gradient with the same picture made by
 * plain QPainter calls. A data row gives a centre and a list of circles, which fillOf turns into a
 * fill; the reference draws the ellipses one after another, or lays a veil over the unveiled
 * gradient as a second layer. Both pictures are then walked pixel by pixel, with bounds that allow
 * for rounding and for different antialiasing. The region a fill reports as its coverage is
 * checked against the pixels it really colours, on the same rows as the drawing.
 */
#include "Circles.h"
#include "ConcentricFill.h"
#include "Pixels.h"
#include "Theme.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>
#include <QTest>
#include <functional>

namespace {

// A transparent square of 240 logical pixels a side; at a ratio of 2 it holds 480 device pixels a
// side while painters still use coordinates up to 240. Sixteen bits a channel keep faint layers
// precise: an opacity of 0.012 is about 786 of 65535, but only about 3 of 255.
QImage canvas(double devicePixelRatio)
{
    QImage image(QSize(240, 240) * devicePixelRatio, QImage::Format_RGBA64_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

// The same circles through QPainter's own antialiased ellipses, one shape at a time.
QImage drawnOneByOne(QPointF centre, const QList<Circle> &circles, double devicePixelRatio)
{
    QImage image = canvas(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Circle &circle : circles) {
        const QColor color = Theme::accent.resolve(circle.opacity);
        // A stroke lies half on each side of the radius, so radius 100 and width 1.2 cover 99.4 to
        // 100.6. Pen and brush are both set in either branch because the painter keeps them from
        // one circle to the next: a ring drawn after a disc would otherwise be filled with the
        // disc's brush.
        if (circle.width > 0) {
            painter.setPen(QPen(color, circle.width));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
        }
        painter.drawEllipse(centre, circle.radius, circle.radius);
    }
    return image;
}

QImage drawnTogether(QPointF centre, const QList<Circle> &circles, double devicePixelRatio)
{
    QImage image = canvas(devicePixelRatio);
    QPainter painter(&image);
    fillOf(centre, circles).paint(painter, Theme::accent);
    return image;
}

// The board with the circles' gradient over it, as the window's backing store holds it.
QImage onTheBoard(const QBrush &brush)
{
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Theme::board.resolve());
    QPainter painter(&image);
    painter.fillRect(image.rect(), brush);
    return image;
}

} // namespace

// Lets RadialFade be a column of a data table and be fetched by QFETCH.
Q_DECLARE_METATYPE(RadialFade)

class tst_ConcentricFill final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesShapeByShapeDrawing_data();
    void matchesShapeByShapeDrawing();
    void nothingToDraw();
    // Sharing the rows means that a shape added for the drawing test has its coverage checked too.
    void coverageHoldsEveryColouredPixel_data() { matchesShapeByShapeDrawing_data(); }
    void coverageHoldsEveryColouredPixel();
    void takesAVeilIntoItsColours_data();
    void takesAVeilIntoItsColours();
};

void tst_ConcentricFill::matchesShapeByShapeDrawing_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QList<Circle>>("circles");
    QTest::addColumn<double>("devicePixelRatio");

    const QPointF middle(120, 120);
    QTest::newRow("disc") << middle << QList<Circle>{{100, 0, 0.45}} << 1.0;
    QTest::newRow("disc off the pixel grid") << QPointF(117.3, 121.8) << QList<Circle>{{60.4, 0, 0.8}} << 1.0;
    QTest::newRow("tiny disc") << QPointF(30.6, 40.2) << QList<Circle>{{1.2, 0, 0.8}} << 1.0;
    QTest::newRow("thin ring") << middle << QList<Circle>{{100, 1.2, 0.22}} << 1.0;
    QTest::newRow("wide ring") << QPointF(119.5, 120.25) << QList<Circle>{{80, 4.4, 0.3}} << 1.0;
    QTest::newRow("rings apart") << middle << QList<Circle>{{40, 1.2, 0.22}, {53, 1.2, 0.17}, {66, 1.2, 0.1}}
                                 << 1.0;
    // Twelve discs with radii 50, 54 and so on to 94, their opacities falling from 0.03 to 0.0135,
    // so the middle lies under all twelve. The ring is centred on the edge of the tenth disc,
    // radius 86, and covers 85.3 to 86.7, so a disc ends inside the ring's stroke.
    QList<Circle> aura;
    for (int i = 0; i < 12; ++i)
        aura.append({50.0 + 4 * i, 0, (1 - i / 12.0) * 0.018 + 0.012});
    aura.append({86, 1.4, 0.3});
    QTest::newRow("stacked discs and a ring over them") << middle << aura << 1.0;
    QTest::newRow("halo and core") << QPointF(80.2, 99.7) << QList<Circle>{{9.6, 0, 0.06}, {2.4, 0, 0.8}}
                                   << 1.0;
    QTest::newRow("double density") << middle << QList<Circle>{{60, 0, 0.5}, {90, 1.2, 0.4}} << 2.0;
}

void tst_ConcentricFill::matchesShapeByShapeDrawing()
{
    QFETCH(QPointF, centre);
    QFETCH(QList<Circle>, circles);
    QFETCH(double, devicePixelRatio);
    const QImage expected = drawnOneByOne(centre, circles, devicePixelRatio);
    const QImage actual = drawnTogether(centre, circles, devicePixelRatio);

    // Both antialias each edge over about one pixel but estimate an edge pixel's coverage
    // differently (area against distance), so single edge pixels differ by up to a third of
    // the opacity; a misplaced edge or a wrong composite moves the mean far beyond the bound.
    double sum = 0;
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const int difference = qAbs(expected.pixelColor(x, y).alpha() - actual.pixelColor(x, y).alpha());
            worst = qMax(worst, difference);
            sum += difference;
        }
    }
    // The strongest single circle sets the scale, so a row needs at least one circle. For an
    // opacity of 0.22 this is 56.1, and the worst pixel may differ by int(19.6) + 2 = 21 steps of
    // alpha.
    const double maxAlpha = 255 * std::max_element(circles.cbegin(), circles.cend(), [](auto a, auto b) {
                                      return a.opacity < b.opacity;
                                  })->opacity;
    QCOMPARE_LE(worst, int(0.35 * maxAlpha) + 2);
    // The mean runs over the whole image, untouched pixels included: at a ratio of 1 the
    // differences of all 57600 pixels must add up to less than 14400.
    QCOMPARE_LT(sum / (expected.width() * expected.height()), 0.25);
}

void tst_ConcentricFill::nothingToDraw()
{
    QImage image = canvas(1);
    QPainter painter(&image);
    ConcentricFill fill(QPointF(50, 50));
    // A disc without radius and a ring without width, both at full opacity, so that a trace of
    // either would show in the exact comparison below.
    fill.addDisc(0, 1);
    fill.addRing(30, 0, 1);
    fill.paint(painter, Theme::accent);
    painter.end();
    QCOMPARE(image, canvas(1));
}

QTEST_MAIN(tst_ConcentricFill)
#include "tst_ConcentricFill.moc"

void tst_ConcentricFill::coverageHoldsEveryColouredPixel()
{
    QFETCH(QPointF, centre);
    QFETCH(QList<Circle>, circles);
    QFETCH(double, devicePixelRatio);
    const QImage drawn = drawnTogether(centre, circles, devicePixelRatio);
    const QRegion coverage = fillOf(centre, circles).coverage(8);
    int outside = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // The region is in logical pixels, so the device pixel is divided by the ratio and
            // rounded to the nearest point: at a ratio of 2, device column 101 becomes 50.5 and is
            // looked up at 51. The faintest 16-bit alphas come out as 0 from alpha() and do not
            // count as coloured.
            if (drawn.pixelColor(x, y).alpha() > 0 &&
                !coverage.contains(QPointF(x / devicePixelRatio, y / devicePixelRatio).toPoint()))
                ++outside;
        }
    }
    QCOMPARE(outside, 0);
}

void tst_ConcentricFill::takesAVeilIntoItsColours_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QList<Circle>>("circles");
    QTest::addColumn<QPointF>("veilCentre");
    QTest::addColumn<RadialFade>("veil");

    const QPointF middle(120, 120);
    // The veil's middle stop lies halfway between the radii 25 and 115, at 70. The rings of the
    // second row thus fall inside the start, between the start and the middle, on the middle, and
    // between the middle and the end.
    const RadialFade steep{0.72, 0.28, 25, 115};
    QList<Circle> aura;
    for (int i = 0; i < 12; ++i)
        aura.append({50.0 + 4 * i, 0, (1 - i / 12.0) * 0.018 + 0.012});
    aura.append({86, 1.4, 0.3});
    QTest::newRow("stacked discs about the veil's centre") << middle << aura << middle << steep;
    QTest::newRow("rings about the veil's centre, across its stops")
        << middle << QList<Circle>{{20, 1.2, 0.22}, {45, 1.2, 0.17}, {70, 1.2, 0.6}, {100, 4, 0.5}} << middle
        << steep;
    // As the ripple's dots lie under the full-screen rest's veil: some 200 px out on a veil
    // that fades over 360 px.
    QTest::newRow("a small disc off the veil's centre")
        << QPointF(160.3, 98.6) << QList<Circle>{{6.4, 0, 0.45}} << QPointF(-40, 120)
        << RadialFade{0.72, 0.28, 100, 460};
}

// The two pictures can agree because the ground has the veil's own colour. A circle of opacity a
// under a veil of opacity v leaves a * (1 - v) of its colour on the board, just as a fainter
// circle would: the ring of 0.6 at radius 70, where the veil is 0.28, shows as 0.432. Over a
// ground of another colour the veil would tint the ground as well, and the equality would fail.
void tst_ConcentricFill::takesAVeilIntoItsColours()
{
    // Veiling the circles must look as the board colour's veil laid over them does.
    QFETCH(QPointF, centre);
    QFETCH(QList<Circle>, circles);
    QFETCH(QPointF, veilCentre);
    QFETCH(RadialFade, veil);
    const ConcentricFill fill = fillOf(centre, circles);

    QImage expected = onTheBoard(fill.gradient(Theme::accent, 1));
    // The start radius is passed as the focal radius, which puts stop 0 on that circle instead of
    // at the centre. Inside it the inner opacity holds, and beyond the end radius the veil is
    // fully transparent.
    QRadialGradient veilBrush(veilCentre, veil.endRadius, veilCentre, veil.startRadius);
    veilBrush.setColorAt(0, Theme::board.resolve(veil.innerOpacity));
    veilBrush.setColorAt(0.5, Theme::board.resolve(veil.middleOpacity));
    veilBrush.setColorAt(1, Theme::board.resolve(0));
    QPainter painter(&expected);
    painter.fillRect(expected.rect(), veilBrush);
    painter.end();

    const QImage actual = onTheBoard(fill.gradient(Theme::accent, 1, veil, veilCentre));
    // Pixels away from the circles are compared too; there both pictures must show the plain
    // board.
    int misses = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (!Pixels::near(actual.pixelColor(x, y), expected.pixelColor(x, y), Pixels::blended))
                ++misses;
        }
    }
    QCOMPARE(misses, 0);
}
