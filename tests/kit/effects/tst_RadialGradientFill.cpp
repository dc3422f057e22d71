#include "Circles.h"
#include "Pixels.h"
#include "RadialGradientFill.h"
#include "Theme.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QWidget>

namespace {

/// The circles' gradient as the effects build it, veiled about its centre like the ripple's.
QRadialGradient circlesGradient(QPointF centre, const QList<Circle> &circles, double pixel,
                                const RadialFade &veil = {})
{
    return fillOf(centre, circles).gradient(Theme::accent, pixel, veil, centre);
}

/// What lies under the gradient: the board on an opaque image; on a translucent one, stripes of
/// colours at several opacities, so the blend meets all kinds of pixels.
QImage ground(QSize size, QImage::Format format, double devicePixelRatio)
{
    QImage image(size * devicePixelRatio, format);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Theme::board.resolve());
    if (format == QImage::Format_RGB32)
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int x = 0; x < size.width(); x += 12)
        painter.fillRect(QRectF(x, 0, 6, size.height()), Theme::line.resolve(0.2 + 0.1 * (x % 7)));
    return image;
}

/// The device pixels Qt fills for `areas`: the image's pixels the comparison must leave alone
/// are the others.
QImage maskOf(const QRegion &areas, QSize size, double devicePixelRatio)
{
    QImage mask(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(devicePixelRatio);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    for (const QRect &area : areas)
        painter.fillRect(area, Qt::black);
    return mask;
}

/// Qt draws the gradient from single-precision distances summed along each span; where a
/// pixel's distance falls within that rounding of halfway between two of its table's entries,
/// Qt and an exact distance may take neighbouring entries. That leaves a few pixels in ten
/// thousand of a steep edge a step apart; a misplaced centre or radius, a wrong table or a wrong
/// blend moves thousands.
struct Differences
{
    int outsideAreas = 0;
    int beyondTolerance = 0;
    int coloured = 0;
};

/// The pixel as stored, premultiplied; opaque images store no alpha.
QRgb premultiplied(const QImage &image, int x, int y)
{
    const QRgb pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
    return image.format() == QImage::Format_RGB32 ? pixel | 0xff000000 : pixel;
}

Differences compare(const QImage &actual, const QImage &expected, const QImage &mask, const QImage &before)
{
    Differences differences;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (mask.pixelColor(x, y).alpha() == 0) {
                differences.outsideAreas += actual.pixel(x, y) != before.pixel(x, y);
                continue;
            }
            differences.coloured += expected.pixel(x, y) != before.pixel(x, y);
            differences.beyondTolerance += !Pixels::nearPremultiplied(
                premultiplied(actual, x, y), premultiplied(expected, x, y), Pixels::blended);
        }
    }
    return differences;
}

int allowedTies(int coloured)
{
    return 2 + coloured / 2000;
}

/// A widget inside a window that fills the whole of itself with a gradient, whatever part of it
/// is repainted: the window's other pixels must keep what they hold.
class GradientView final : public QWidget
{
public:
    GradientView(const QRadialGradient &gradient, QWidget *parent)
        : QWidget(parent)
        , m_gradient(gradient)
    {}

    bool drewItself = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drewItself = RadialGradientFill::fillsItself(painter, m_gradient);
        RadialGradientFill::fillAreas(painter, rect(), rect(), m_gradient);
    }

private:
    QRadialGradient m_gradient;
};

class BoardView final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Theme::board.resolve()); }
};

} // namespace

Q_DECLARE_METATYPE(RadialFade)

class tst_RadialGradientFill final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsAsQtDraws_data();
    void drawsAsQtDraws();
    void drawsIntoAWidgetAtItsPlaceInTheWindow_data();
    void drawsIntoAWidgetAtItsPlaceInTheWindow();
    void leavesUnsuitedPaintersToQt_data();
    void leavesUnsuitedPaintersToQt();
};

void tst_RadialGradientFill::drawsAsQtDraws_data()
{
    QTest::addColumn<QBrush>("gradient");
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QRegion>("areas");

    const QSize canvas(420, 420);
    const QRegion whole(QRect(QPoint(), canvas));
    // Squares of a grid with gaps between them, as a frame's changed areas come.
    QRegion squares;
    for (int y = 0; y < canvas.height(); y += 64)
        for (int x = (y / 64) % 2 * 32; x < canvas.width(); x += 64)
            squares += QRect(x, y, 32, 48);
    const QList<Circle> ripple{{110, 3.8, 0.22}, {150, 3.8, 0.17}, {180, 3.8, 0.12}, {205, 3.8, 0.04}};
    QList<Circle> aura;
    for (int i = 0; i < 12; ++i)
        aura.append({120.0 + 8 * i, 0, (1 - i / 12.0) * 0.018 + 0.012});
    aura.append({196, 4.4, 0.3});
    const RadialFade veil{0.72, 0.28, 60, 260};
    const QPointF middle(210, 210);
    const auto argb = QImage::Format_ARGB32_Premultiplied;
    const auto opaque = QImage::Format_RGB32;
    const auto row = [](const char *name, QPointF centre, const QList<Circle> &circles,
                        const RadialFade &veil, double devicePixelRatio) -> QTestData & {
        return QTest::newRow(name) << QBrush(circlesGradient(centre, circles, 1 / devicePixelRatio, veil))
                                   << devicePixelRatio;
    };

    row("ripple on the board", middle, ripple, {}, 1) << opaque << whole;
    row("ripple under a veil, in squares", QPointF(209.5, 211.5), ripple, veil, 1) << opaque << squares;
    row("aura on translucent stripes", middle, aura, veil, 1) << argb << whole;
    row("aura off the pixel grid, in squares", QPointF(207.3, 212.8), aura, {}, 1) << argb << squares;
    row("small disc off the grid", QPointF(61.3, 47.8), {{6.4, 0, 0.45}}, {}, 1) << argb << whole;
    row("nearly opaque disc with a halo", QPointF(150.6, 260.2), {{38, 0, 0.06}, {9.6, 0, 0.8}}, {}, 1)
        << opaque << squares;
    row("double density", middle, ripple, veil, 2) << opaque << squares;
    row("one and a half density: areas on half pixels", QPointF(210.25, 209.75), aura, {}, 1.5)
        << argb << squares;
    row("centre outside the canvas", QPointF(-30.5, 400.2), ripple, {}, 1) << opaque << whole;
    // Qt lays out a table of two stops otherwise.
    QRadialGradient twoStops(QPointF(210.4, 205.1), 190);
    twoStops.setColorAt(0.3, Theme::accent.resolve(0.7));
    twoStops.setColorAt(0.8, Theme::secondary.resolve(0.1));
    QTest::newRow("two stops") << QBrush(twoStops) << 1.0 << argb << whole;
}

void tst_RadialGradientFill::drawsAsQtDraws()
{
    QFETCH(QBrush, gradient);
    QFETCH(double, devicePixelRatio);
    QFETCH(QImage::Format, format);
    QFETCH(QRegion, areas);
    const auto &radial = static_cast<const QRadialGradient &>(*gradient.gradient());
    const QSize size(420, 420);
    // Filled over a square that cuts into the outer circle, as the effects' squares can.
    const QRect square(20, 15, 380, 390);

    const QImage before = ground(size, format, devicePixelRatio);
    const QRegion filled = areas & square;
    QImage expected = before;
    {
        QPainter painter(&expected);
        for (const QRect &area : filled)
            painter.fillRect(area, radial);
    }
    QImage actual = before;
    {
        QPainter painter(&actual);
        QVERIFY(RadialGradientFill::fillsItself(painter, radial));
        RadialGradientFill::fillAreas(painter, square, areas, radial);
    }

    const Differences differences = compare(actual, expected, maskOf(filled, size, devicePixelRatio), before);
    QCOMPARE(differences.outsideAreas, 0);
    QCOMPARE_GT(differences.coloured, 0);
    QCOMPARE_LE(differences.beyondTolerance, allowedTies(differences.coloured));
}

void tst_RadialGradientFill::drawsIntoAWidgetAtItsPlaceInTheWindow_data()
{
    QTest::addColumn<QRegion>("repainted");

    QTest::newRow("the whole window") << QRegion();
    QTest::newRow("part of the view") << QRegion(QRect(60, 40, 120, 90)) + QRect(150, 150, 60, 40);
}

void tst_RadialGradientFill::drawsIntoAWidgetAtItsPlaceInTheWindow()
{
    // The painter of a widget draws into its window's image, offset by the widget's place and
    // clipped to the part repainted.
    QFETCH(QRegion, repainted);
    const QPoint place(37, 23);
    const QRadialGradient gradient = circlesGradient(QPointF(100.5, 90), {{60, 3.8, 0.22}, {85, 0, 0.1}}, 1);
    BoardView window;
    window.resize(260, 220);
    GradientView view(gradient, &window);
    view.setGeometry(QRect(place, QSize(200, 180)));

    const QImage before = ground(window.size(), QImage::Format_RGB32, 1);
    QImage actual = before;
    // Qt places the region's corner at the offset given.
    window.render(&actual, repainted.boundingRect().topLeft(), repainted);
    QVERIFY(view.drewItself);

    const QRegion painted = repainted.isEmpty() ? QRegion(window.rect()) : repainted;
    QImage expected = before;
    {
        QPainter painter(&expected);
        for (const QRect &area : painted)
            painter.fillRect(area, Theme::board.resolve());
        painter.translate(place);
        for (const QRect &area : painted.translated(-place) & view.rect())
            painter.fillRect(area, gradient);
    }
    const Differences differences = compare(actual, expected, maskOf(painted, window.size(), 1), before);
    QCOMPARE(differences.outsideAreas, 0);
    QCOMPARE_LE(differences.beyondTolerance, allowedTies(differences.coloured));
}

void tst_RadialGradientFill::leavesUnsuitedPaintersToQt_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("clipped");

    QTest::newRow("16 bits a channel") << QImage::Format_RGBA64_Premultiplied << QTransform() << false;
    QTest::newRow("straight alpha") << QImage::Format_ARGB32 << QTransform() << false;
    QTest::newRow("turned") << QImage::Format_ARGB32_Premultiplied << QTransform().rotate(20) << false;
    QTest::newRow("stretched one way")
        << QImage::Format_ARGB32_Premultiplied << QTransform::fromScale(1, 2) << false;
    QTest::newRow("clipped") << QImage::Format_ARGB32_Premultiplied << QTransform() << true;
}

void tst_RadialGradientFill::leavesUnsuitedPaintersToQt()
{
    // Wherever it cannot follow Qt, the fill is Qt's own.
    QFETCH(QImage::Format, format);
    QFETCH(QTransform, transform);
    QFETCH(bool, clipped);
    const QRadialGradient gradient = circlesGradient(QPointF(60, 50), {{30, 3.8, 0.4}}, 1);
    const auto draw = [&](const std::function<void(QPainter &)> &fill) {
        QImage image(120, 120, format);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setTransform(transform);
        if (clipped)
            painter.setClipRect(QRect(40, 40, 50, 30));
        fill(painter);
        return image;
    };
    const QRect square(10, 10, 100, 100);
    const QImage expected = draw([&](QPainter &painter) { painter.fillRect(square, gradient); });
    const QImage actual = draw([&](QPainter &painter) {
        QVERIFY(!RadialGradientFill::fillsItself(painter, gradient));
        RadialGradientFill::fillAreas(painter, square, square, gradient);
    });
    QCOMPARE(actual, expected);
}

QTEST_MAIN(tst_RadialGradientFill)
#include "tst_RadialGradientFill.moc"
