#include "PixelProbe.h"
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
    return PixelProbe::draw({width, height}, scale, [&](QPainter &painter) {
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
    const qreal length = index % 6 == 0 ? 7.5 : 4.2;
    return PixelProbe::at(image, {WidgetQuietScale::tickX(index, width), baseline() - (length + 1.5) / 2});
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
    QCOMPARE(WidgetQuietScale::usableLength(width), 195.0);
    QCOMPARE(WidgetQuietScale::usableLength(3), 1.0);
    QCOMPARE(WidgetQuietScale::tickX(0, width), 2.5);
    QCOMPARE(WidgetQuietScale::tickX(24, width), 197.5);
    QCOMPARE(WidgetQuietScale::endX(0.5, width), 100.0);
    QCOMPARE(WidgetQuietScale::endX(1, width), 197.5);
    QCOMPARE(baseline(), 11.0);
}

void tst_WidgetQuietScale::ticks_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("filled");
    QTest::newRow("0") << 0.0 << 0;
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
        QVERIFY2(PixelProbe::near(tick(image, index), expected),
                 qPrintable(QStringLiteral("tick %1: %2").arg(index).arg(PixelProbe::describe(tick(image, index)))));
    }
}

void tst_WidgetQuietScale::emptyScale()
{
    const QImage image = ruler(0);
    QCOMPARE_COLOR(PixelProbe::at(image, {100, baseline()}), light.line());
    // The 1.9-point dot at the start, just left of the baseline's end.
    QCOMPARE_COLOR(PixelProbe::at(image, {1.4, baseline()}), light.accent(0.65));
    QCOMPARE_COLOR(PixelProbe::at(image, {0.3, baseline()}), QColor(Qt::transparent));
}

void tst_WidgetQuietScale::halfScale()
{
    const QImage image = ruler(0.5);
    QCOMPARE_COLOR(PixelProbe::at(image, {50, baseline()}), light.accent());
    QCOMPARE_COLOR(PixelProbe::at(image, {150, baseline()}), light.line());
    QCOMPARE_COLOR(PixelProbe::at(image, {100, baseline() - 2.1}), light.accent());
}

void tst_WidgetQuietScale::fullScale()
{
    const QImage image = ruler(1);
    QCOMPARE_COLOR(PixelProbe::at(image, {150, baseline()}), light.accent());
    // The 2.4-point dot at the end reaches past the baseline.
    QCOMPARE_COLOR(PixelProbe::at(image, {width - 0.6, baseline()}), light.accent());
}

void tst_WidgetQuietScale::barelyStartedHidesTheFirstTick()
{
    // The base layer leaves tick 0 out while the progress layer draws no ticks yet.
    const QImage image = ruler(0.0005);
    QCOMPARE_COLOR(tick(image, 0), QColor(Qt::transparent));
    QCOMPARE_COLOR(tick(image, 1), neutral(1));
    QCOMPARE_COLOR(PixelProbe::at(image, {1.4, baseline()}), light.accent(0.65));
}

void tst_WidgetQuietScale::muted()
{
    QCOMPARE_COLOR(PixelProbe::at(ruler(0, true), {1.4, baseline()}), light.tertiary());
    const QImage image = ruler(1, true);
    QCOMPARE_COLOR(PixelProbe::at(image, {width - 0.6, baseline()}), light.tertiary());
    QCOMPARE_COLOR(PixelProbe::at(image, {150, baseline()}), light.accent());
    QCOMPARE_COLOR(tick(image, 12), light.accent());
}

void tst_WidgetQuietScale::outOfRangeProgress()
{
    QCOMPARE(ruler(-1), ruler(0));
    QCOMPARE(ruler(std::numeric_limits<double>::quiet_NaN()), ruler(0));
    QCOMPARE(ruler(3), ruler(1));
}

QTEST_MAIN(tst_WidgetQuietScale)
#include "tst_WidgetQuietScale.moc"
