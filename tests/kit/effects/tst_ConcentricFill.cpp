#include "ConcentricFill.h"
#include "Theme.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

namespace {

struct Circle
{
    double radius;
    double width; // 0 fills the circle
    double opacity;
};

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
    ConcentricFill fill(centre);
    for (const Circle &circle : circles) {
        if (circle.width > 0)
            fill.addRing(circle.radius, circle.width, circle.opacity);
        else
            fill.addDisc(circle.radius, circle.opacity);
    }
    fill.paint(painter, Theme::accent);
    return image;
}

} // namespace

class tst_ConcentricFill final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesShapeByShapeDrawing_data();
    void matchesShapeByShapeDrawing();
    void nothingToDraw();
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
    const double maxAlpha = 255 * std::max_element(circles.cbegin(), circles.cend(), [](auto a, auto b) {
                                      return a.opacity < b.opacity;
                                  })->opacity;
    QCOMPARE_LE(worst, int(0.35 * maxAlpha) + 2);
    QCOMPARE_LT(sum / (expected.width() * expected.height()), 0.25);
}

void tst_ConcentricFill::nothingToDraw()
{
    QImage image = canvas(1);
    QPainter painter(&image);
    ConcentricFill fill(QPointF(50, 50));
    fill.addDisc(0, 1);
    fill.addRing(30, 0, 1);
    fill.paint(painter, Theme::accent);
    painter.end();
    QCOMPARE(image, canvas(1));
}

QTEST_MAIN(tst_ConcentricFill)
#include "tst_ConcentricFill.moc"
