/*
 * Paints the dial ring into an image and compares single pixels with theme colours, beside direct
 * checks of its geometry and filled-tick count. ring() produces the image; tick() and onArc() turn
 * a tick index or an angle into a sample point through the ring's own geometry(), so samples move
 * with the layout. For that reason geometry() pins the absolute numbers separately. Angles are in
 * degrees, with -90 at the top and growing clockwise, the direction in which progress fills.
 */
#include "Pixels.h"
#include "WidgetDialRing.h"

#include <QTest>
#include <QtMath>
#include <cmath>
#include <limits>

namespace {
// The expected numbers in geometry() hold for this side length, so changing it means working them
// out again.
constexpr qreal side = 200;
constexpr qreal scale = 4;
const WidgetTheme light(WidgetTheme::ColorScheme::light);

QImage ring(double progress, bool muted = false, QSizeF size = {side, side})
{
    return Pixels::draw(size, scale, [&](QPainter &painter) {
        WidgetDialRing{progress, muted, light}.paint(painter, QRectF(QPointF(), size));
    });
}

QPointF polar(const WidgetDialRing::Geometry &geometry, qreal radius, qreal degrees)
{
    // The y axis points down in painter coordinates, so growing angles run clockwise: 0 is right,
    // 90 is bottom and -90 is top.
    const qreal radians = qDegreesToRadians(degrees);
    return geometry.centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

// The middle of tick `index`.
QColor tick(const QImage &image, int index, QSizeF size = {side, side})
{
    const WidgetDialRing::Geometry geometry = WidgetDialRing::geometry(size);
    // Every fifth tick is a long one. Ticks run inwards from the outer radius, so half the length
    // gives the middle: 96 - 4.4 = 91.6 for a long tick and 96 - 2.5 = 93.5 for a short one at
    // side 200.
    const qreal length = index % 5 == 0 ? geometry.majorLength : geometry.minorLength;
    // Sixty ticks lie 6 degrees apart starting at the top: index 0 is at -90, index 15 at 0 and
    // index 30 at 90.
    return Pixels::at(image, polar(geometry, geometry.outerRadius - length / 2, 6.0 * index - 90));
}

// The colour of a tick that progress hasn't reached; long ticks are drawn stronger than short
// ones.
QColor neutral(int index)
{
    return index % 5 == 0 ? light.secondary(0.45) : light.line();
}

// A point on the inner circle, where the arc runs.
QColor onArc(const QImage &image, qreal degrees)
{
    const WidgetDialRing::Geometry geometry = WidgetDialRing::geometry({side, side});
    return Pixels::at(image, polar(geometry, geometry.innerRadius, degrees));
}
} // namespace

class tst_WidgetDialRing final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry();
    void ticks_data();
    void ticks();
    void emptyRing();
    void halfRing();
    void fullRing();
    void justBelowOneTick();
    void mutedChangesOnlyTheKnob();
    void outOfRangeProgress_data();
    void outOfRangeProgress();
    void nonSquareAreaCentresTheRing();
};

void tst_WidgetDialRing::geometry()
{
    const WidgetDialRing::Geometry ring = WidgetDialRing::geometry({side, side});
    QCOMPARE(ring.centre, QPointF(100, 100));
    QCOMPARE(ring.outerRadius, 96.0);
    QCOMPARE(ring.majorLength, 8.8);
    QCOMPARE(ring.minorLength, 5.0);
    QCOMPARE(ring.gap, 7.2);
    // The inner circle is what remains after the long tick and the gap: 96 - 8.8 - 7.2 = 80.
    QCOMPARE(ring.innerRadius, 80.0);
    // Small rings keep the minimum lengths.
    const WidgetDialRing::Geometry small = WidgetDialRing::geometry({60, 60});
    // In proportion to side 200, a side of 60 would give 8.8 * 60 / 200 = 2.64, below the minimum
    // of 5. The short tick and the gap reach their minimums in the same way.
    QCOMPARE(small.majorLength, 5.0);
    QCOMPARE(small.minorLength, 2.8);
    QCOMPARE(small.gap, 4.0);
}

void tst_WidgetDialRing::ticks_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("filled");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("1/60") << 1.0 / 60 << 1;
    QTest::newRow("0.5") << 0.5 << 30;
    QTest::newRow("1") << 1.0 << 60;
}

void tst_WidgetDialRing::ticks()
{
    QFETCH(double, progress);
    QFETCH(int, filled);
    QCOMPARE(WidgetDialRing::filledTicks(progress), filled);
    const QImage image = ring(progress);
    for (int index = 0; index < WidgetDialRing::tickCount; ++index) {
        // Filling starts at index 0, so with 30 filled ticks indices 0 to 29 are accented and
        // index 30 is the first neutral one.
        const QColor expected = index < filled ? light.accent() : neutral(index);
        QVERIFY2(
            Pixels::near(tick(image, index), expected, Pixels::blended),
            qPrintable(QStringLiteral("tick %1: %2").arg(index).arg(Pixels::describe(tick(image, index)))));
    }
}

void tst_WidgetDialRing::emptyRing()
{
    const QImage image = ring(0);
    COMPARE_COLOR(Pixels::at(image, {side / 2, side / 2}), light.dialFace(0.72), blended);
    // No arc: the inner circle shows in its line colour all round.
    COMPARE_COLOR(onArc(image, 0), light.line(), exact);
    COMPARE_COLOR(onArc(image, 180), light.line(), exact);
    // The resting dot at the top, over the circle.
    COMPARE_COLOR(onArc(image, -90), Pixels::over(light.accent(0.65), light.line()), blended);
}

void tst_WidgetDialRing::halfRing()
{
    const QImage image = ring(0.5);
    // Half progress sweeps 180 degrees from the top, through the right, to the bottom. The left
    // side at 180 degrees stays bare.
    COMPARE_COLOR(onArc(image, 0), light.accent(), exact);
    COMPARE_COLOR(onArc(image, 90), light.accent(), exact);
    COMPARE_COLOR(onArc(image, 180), light.line(), exact);
    // The knob sits at the bottom, wider than the arc.
    const WidgetDialRing::Geometry geometry = WidgetDialRing::geometry({side, side});
    // A radius of 82.2 lies in the gap between the inner circle at 80 and the long ticks' inner
    // ends at 87.2. Only the knob reaches there, so the same radius at 0 degrees is transparent
    // although the arc passes.
    COMPARE_COLOR(Pixels::at(image, polar(geometry, geometry.innerRadius + 2.2, 90)), light.accent(), exact);
    COMPARE_COLOR(Pixels::at(image, polar(geometry, geometry.innerRadius + 2.2, 0)), QColor(Qt::transparent),
                  exact);
}

void tst_WidgetDialRing::fullRing()
{
    const QImage image = ring(1);
    // 269 degrees is one degree short of the top, so this catches an arc that fails to close.
    for (const qreal degrees : {-90.0, 0.0, 90.0, 180.0, 269.0})
        COMPARE_COLOR(onArc(image, degrees), light.accent(), exact);
    const WidgetDialRing::Geometry geometry = WidgetDialRing::geometry({side, side});
    COMPARE_COLOR(Pixels::at(image, polar(geometry, geometry.innerRadius + 2.2, -90)), light.accent(), exact);
}

void tst_WidgetDialRing::justBelowOneTick()
{
    // Every tick stays neutral while the arc and the knob are already drawn.
    const double progress = 1.0 / 60 - 1e-6;
    QCOMPARE(WidgetDialRing::filledTicks(progress), 0);
    const QImage image = ring(progress);
    COMPARE_COLOR(tick(image, 0), neutral(0), blended);
    COMPARE_COLOR(onArc(image, -88), light.accent(), exact);
    const WidgetDialRing::Geometry geometry = WidgetDialRing::geometry({side, side});
    COMPARE_COLOR(Pixels::at(image, polar(geometry, geometry.innerRadius + 2.2, 360 * progress - 90)),
                  light.accent(), exact);
}

void tst_WidgetDialRing::mutedChangesOnlyTheKnob()
{
    const WidgetDialRing::Geometry geometry = WidgetDialRing::geometry({side, side});
    const QImage resting = ring(0, true);
    // The resting dot counts as the knob at zero progress, so muting recolours it too.
    COMPARE_COLOR(onArc(resting, -90), light.tertiary(), exact);

    const QImage half = ring(0.5, true);
    COMPARE_COLOR(Pixels::at(half, polar(geometry, geometry.innerRadius + 2.2, 90)), light.tertiary(), exact);
    COMPARE_COLOR(onArc(half, 0), light.accent(), exact);
    COMPARE_COLOR(tick(half, 10), light.accent(), exact);
}

void tst_WidgetDialRing::outOfRangeProgress_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<double>("drawnAs");
    QTest::newRow("negative") << -0.4 << 0.0;
    // NaN fails every ordered comparison and can slip through a plain range clamp, so it has its
    // own row and must draw as zero.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::newRow("above one") << 1.7 << 1.0;
}

void tst_WidgetDialRing::outOfRangeProgress()
{
    QFETCH(double, progress);
    QFETCH(double, drawnAs);
    // Whole images are compared, so ticks, arc and knob all have to agree on the corrected
    // progress.
    QCOMPARE(ring(progress), ring(drawnAs));
}

void tst_WidgetDialRing::nonSquareAreaCentresTheRing()
{
    const QSizeF wide(300, side);
    const QImage image = ring(0.5, false, wide);
    const WidgetDialRing::Geometry geometry = WidgetDialRing::geometry(wide);
    // The shorter side sets the radius, giving 96 as in the square, and the spare 100 points of
    // width are split evenly, which moves the centre to x = 150.
    QCOMPARE(geometry.centre, QPointF(150, 100));
    QCOMPARE(geometry.outerRadius, 96.0);
    // Ticks 29 and 30 lie on either side of the half mark, so a wrong centre or a count that is
    // off by one shows here.
    COMPARE_COLOR(tick(image, 29, wide), light.accent(), exact);
    COMPARE_COLOR(tick(image, 30, wide), neutral(30), blended);
}

QTEST_MAIN(tst_WidgetDialRing)
#include "tst_WidgetDialRing.moc"
