#include "PaintCounter.h"
#include "Pixels.h"
#include "QuietCard.h"
#include "Theme.h"
#include "WidgetShadow.h"

#include <QPainter>
#include <QTest>

namespace {

/// A parent that paints an opaque background of its own, as a card under a button does.
class OpaqueParent final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::white); }
};

QImage renderOnWhite(QWidget &top)
{
    QImage image(top.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    top.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int gray(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

} // namespace

class tst_WidgetShadow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Dark: the card shadow is black at 0.22, plain to measure on white.
    void init() { Theme::setDark(true); }
    void cleanup() { Theme::setDark(false); }

    void fallsOutsideTheWidgetWithoutTakingSpace()
    {
        QWidget top;
        top.resize(300, 220);
        auto *card = new QuietCard({.padding = 10, .cornerRadius = 12}, &top);
        card->setGeometry(50, 50, 200, 100);
        const QImage image = renderOnWhite(top);
        // Below the card (offset 3 down), fading out within the blur radius.
        QVERIFY(gray(image, 150, 152) < 235);
        QVERIFY(gray(image, 150, 152) < gray(image, 150, 158));
        QCOMPARE(gray(image, 150, 170), 255);
        // Above the card less than below it.
        QVERIFY(gray(image, 150, 48) > gray(image, 150, 152));
        QCOMPARE(gray(image, 20, 20), 255);
        QCOMPARE(card->geometry(), QRect(50, 50, 200, 100));
    }

    void transparentParentsPassTheShadowOnOnce()
    {
        QWidget direct;
        direct.resize(300, 220);
        (new QuietCard({.padding = 10, .cornerRadius = 12}, &direct))->setGeometry(50, 50, 200, 100);

        // The same card inside a transparent wrapper of exactly its size.
        QWidget nested;
        nested.resize(300, 220);
        auto *wrapper = new QWidget(&nested);
        wrapper->setGeometry(50, 50, 200, 100);
        (new QuietCard({.padding = 10, .cornerRadius = 12}, wrapper))->setGeometry(0, 0, 200, 100);

        QCOMPARE(renderOnWhite(nested), renderOnWhite(direct));
    }

    void paintsOverAnOpaqueParentsOwnBackground()
    {
        QWidget top;
        top.resize(300, 220);
        auto *parent = new OpaqueParent(&top);
        parent->setGeometry(0, 0, 300, 220);
        (new QuietCard({.padding = 10, .cornerRadius = 12}, parent))->setGeometry(50, 50, 200, 100);
        QVERIFY(gray(renderOnWhite(top), 150, 152) < 235);
    }

    void theHostsOtherEventFiltersStillSeeItsPaintEvents()
    {
        QWidget top;
        top.resize(300, 220);
        PaintCounter paints;
        top.installEventFilter(&paints);
        (new QuietCard({.padding = 10, .cornerRadius = 12}, &top))->setGeometry(50, 50, 200, 100);
        const QImage image = renderOnWhite(top);
        QCOMPARE(paints.count, 1);
        QVERIFY(gray(image, 150, 152) < 235);
    }

    void followsTheWidgetToAnotherParentAndHidesWithIt()
    {
        QWidget top;
        top.resize(600, 220);
        auto *left = new QWidget(&top);
        left->setGeometry(0, 0, 300, 220);
        auto *right = new QWidget(&top);
        right->setGeometry(300, 0, 300, 220);
        auto *card = new QuietCard({.padding = 10, .cornerRadius = 12}, left);
        card->setGeometry(50, 50, 200, 100);

        card->setParent(right);
        card->setGeometry(50, 50, 200, 100);
        card->show();
        QImage image = renderOnWhite(top);
        QCOMPARE(gray(image, 150, 152), 255);
        QVERIFY(gray(image, 450, 152) < 235);

        card->hide();
        image = renderOnWhite(top);
        QCOMPARE(gray(image, 450, 152), 255);
    }

    void renderedShadowIsTheShapeBlurred()
    {
        const QColor color = QColor::fromRgbF(0, 0, 0, 0.5f);
        const QImage shadow = WidgetShadow::render(QSizeF(100, 60), 10, 8, color, 1);
        QCOMPARE(shadow.size(), QSize(124, 84));
        // Deep inside, the colour itself; at the outer edge, nothing.
        COMPARE_COLOR(shadow.pixelColor(62, 42), color, blended);
        QCOMPARE(shadow.pixelColor(0, 42).alpha(), 0);
        // At the shape's edge, about half.
        QVERIFY(qAbs(shadow.pixelColor(12, 42).alpha() - 64) < 16);
        // A rounded corner fades sooner than the middle of an edge.
        QVERIFY(shadow.pixelColor(14, 14).alpha() < shadow.pixelColor(14, 42).alpha());

        const QImage sharp = WidgetShadow::render(QSizeF(100, 60), 10, 8, color, 2);
        QCOMPARE(sharp.size(), QSize(248, 168));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(tst_WidgetShadow)
#include "tst_WidgetShadow.moc"
