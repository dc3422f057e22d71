/*
 * Paints the straight progress scale into an image and compares sampled pixels with theme colours,
 * beside direct checks of its geometry. ruler() draws it, while tick() and baseline() find sample
 * points through the scale's own functions, so geometry() pins the absolute numbers. The other
 * tests cover the layers at chosen progress values: baseline, ticks, and the dot that marks the
 * start or the current end.
 */
#include "Pixels.h"
#include "WidgetQuietScale.h"

#include <QTest>
#include <limits>

namespace {
constexpr qreal width = 200;
constexpr qreal height = 14;
constexpr qreal scale = 4;
const WidgetTheme light(WidgetTheme::ColorScheme::light);

QImage ruler(double progress, bool muted = false)
{
    return Pixels::draw({width, height}, scale, [&](QPainter &painter) {
        WidgetQuietScale{progress, muted, light}.paint(painter, QRectF(0, 0, width, height));
    });
}

qreal baseline()
{
    return WidgetQuietScale::baselineY(height);
}

// The middle of tick `index`, away from the baseline.
QColor tick(const QImage &image, int index)
{
    // Every sixth tick is long. Sampling halfway between 1.5 above the baseline and the tip avoids
    // the line itself: y is 11 - 4.5 = 6.5 for a long tick and 11 - 2.85 = 8.15 for a short one.
    const qreal length = index % 6 == 0 ? 7.5 : 4.2;
    return Pixels::at(image, {WidgetQuietScale::tickX(index, width), baseline() - (length + 1.5) / 2});
}

QColor neutral(int index)
{
    return index % 6 == 0 ? light.secondary(0.45) : light.line();
}
} // namespace

class tst_WidgetQuietScale final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry();
    void ticks_data();
    void ticks();
    void emptyScale();
    void halfScale();
    void fullScale();
    void barelyStartedHidesTheFirstTick();
    void muted();
    void outOfRangeProgress();
};

void tst_WidgetQuietScale::geometry()
{
    // A margin of 2.5 at each end leaves 200 - 5 = 195. A width of 3 would give -2, so the length
    // is held at 1.
    QCOMPARE(WidgetQuietScale::usableLength(width), 195.0);
    QCOMPARE(WidgetQuietScale::usableLength(3), 1.0);
    QCOMPARE(WidgetQuietScale::tickX(0, width), 2.5);
    QCOMPARE(WidgetQuietScale::tickX(24, width), 197.5);
    // The end point is the margin plus progress times the usable length: 2.5 + 0.5 * 195 = 100.
    QCOMPARE(WidgetQuietScale::endX(0.5, width), 100.0);
    QCOMPARE(WidgetQuietScale::endX(1, width), 197.5);
    QCOMPARE(baseline(), 11.0);
}

void tst_WidgetQuietScale::ticks_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("filled");
    QTest::newRow("0") << 0.0 << 0;
    // Ticks lie 1/24 apart, so 1/60 has passed only the one at the start. Half reaches index 12
    // exactly, which makes 13 filled ticks, and full progress fills 25.
    QTest::newRow("1/60") << 1.0 / 60 << 1;
    QTest::newRow("0.5") << 0.5 << 13;
    QTest::newRow("1") << 1.0 << 25;
}

void tst_WidgetQuietScale::ticks()
{
    QFETCH(double, progress);
    QFETCH(int, filled);
    const QImage image = ruler(progress);
    for (int index = 0; index < WidgetQuietScale::tickCount; ++index) {
        const QColor expected = index < filled ? light.accent() : neutral(index);
        QVERIFY2(
            Pixels::near(tick(image, index), expected, Pixels::blended),
            qPrintable(QStringLiteral("tick %1: %2").arg(index).arg(Pixels::describe(tick(image, index)))));
    }
}

void tst_WidgetQuietScale::emptyScale()
{
    const QImage image = ruler(0);
    COMPARE_COLOR(Pixels::at(image, {100, baseline()}), light.line(), exact);
    // The 1.9-point dot at the start, just left of the baseline's end.
    COMPARE_COLOR(Pixels::at(image, {1.4, baseline()}), light.accent(0.65), blended);
    // The dot is centred at 2.5, so x = 0.3 is 2.2 away and outside it, while 1.4 is only 1.1
    // away.
    COMPARE_COLOR(Pixels::at(image, {0.3, baseline()}), QColor(Qt::transparent), exact);
}

void tst_WidgetQuietScale::halfScale()
{
    const QImage image = ruler(0.5);
    // Progress ends at x = 100, so 50 lies on the filled part and 150 on the bare baseline.
    COMPARE_COLOR(Pixels::at(image, {50, baseline()}), light.accent(), exact);
    COMPARE_COLOR(Pixels::at(image, {150, baseline()}), light.line(), exact);
    COMPARE_COLOR(Pixels::at(image, {100, baseline() - 2.1}), light.accent(), exact);
}

void tst_WidgetQuietScale::fullScale()
{
    const QImage image = ruler(1);
    COMPARE_COLOR(Pixels::at(image, {150, baseline()}), light.accent(), exact);
    // The 2.4-point dot at the end reaches past the baseline.
    COMPARE_COLOR(Pixels::at(image, {width - 0.6, baseline()}), light.accent(), exact);
}

void tst_WidgetQuietScale::barelyStartedHidesTheFirstTick()
{
    // The base layer leaves tick 0 out while the progress layer draws no ticks yet.
    const QImage image = ruler(0.0005);
    COMPARE_COLOR(tick(image, 0), QColor(Qt::transparent), exact);
    COMPARE_COLOR(tick(image, 1), neutral(1), blended);
    COMPARE_COLOR(Pixels::at(image, {1.4, baseline()}), light.accent(0.65), blended);
}

void tst_WidgetQuietScale::muted()
{
    COMPARE_COLOR(Pixels::at(ruler(0, true), {1.4, baseline()}), light.tertiary(), exact);
    const QImage image = ruler(1, true);
    // Muting recolours the dot at either end of the scale, while the progress line and the filled
    // ticks keep the accent.
    COMPARE_COLOR(Pixels::at(image, {width - 0.6, baseline()}), light.tertiary(), exact);
    COMPARE_COLOR(Pixels::at(image, {150, baseline()}), light.accent(), exact);
    COMPARE_COLOR(tick(image, 12), light.accent(), exact);
}

void tst_WidgetQuietScale::outOfRangeProgress()
{
    QCOMPARE(ruler(-1), ruler(0));
    // NaN isn't caught by ordinary comparisons, so it is checked separately from the values below
    // and above the range.
    QCOMPARE(ruler(std::numeric_limits<double>::quiet_NaN()), ruler(0));
    QCOMPARE(ruler(3), ruler(1));
}

QTEST_MAIN(tst_WidgetQuietScale)
#include "tst_WidgetQuietScale.moc"
