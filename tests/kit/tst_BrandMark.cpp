/*
 * Checks the artwork behind BrandMark and the pixels the widget draws from it. The renderer must
 * be valid and shared between calls. The widget is rendered to an image whose pixels are then
 * compared with the theme's accent, in both appearances, or required to be empty around the mark.
 */
#include "BrandMark.h"
#include "Pixels.h"
#include "Theme.h"

#include <QSvgRenderer>
#include <QTest>

class tst_BrandMark final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dark row leaves the global theme dark, which the next test must not inherit.
    void cleanup() { Theme::setDark(false); }

    void theArtworkIsEmbeddedAndLoadedOnce()
    {
        QSvgRenderer *artwork = BrandMark::image();
        QVERIFY(artwork);
        QVERIFY(artwork->isValid());
        QCOMPARE(BrandMark::image(), artwork);
    }

    void drawsOnlyTheShapeInTheAccent_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void drawsOnlyTheShapeInTheAccent()
    {
        QFETCH(bool, dark);
        Theme::setDark(dark);
        BrandMark mark(34);
        QCOMPARE(mark.sizeHint(), QSize(34, 34));
        mark.resize(34, 34);
        const QImage image = Pixels::render(mark, 2);
        const QColor accent = Theme::accent.resolve();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 0)
                    continue;
                ++inked;
                // Whatever colours the artwork has, a template shows the accent alone (edge
                // pixels lose too much to rounding to be compared).
                if (pixel.alpha() > 200)
                    COMPARE_COLOR(QColor(pixel.rgb()), accent, blended);
            }
        }
        // Without a minimum of ink, an empty image would pass the colour loop. For 68 by 68
        // pixels, more than 462 must be drawn.
        QVERIFY(inked > image.width() * image.height() / 10);
        // The corners of the square stay empty.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    void aLargerFrameCentresTheMark()
    {
        BrandMark mark(20);
        mark.resize(40, 40);
        const QImage image = Pixels::render(mark);
        // A mark of 20 centred in 40 covers columns 10 to 29. The loop checks columns 0 to 8 and
        // 31 to 39 of the middle row, leaving one column on each side for soft edges.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(image.pixelColor(i, 20).alpha(), 0);
            QCOMPARE(image.pixelColor(39 - i, 20).alpha(), 0);
        }
    }
};

QTEST_MAIN(tst_BrandMark)
#include "tst_BrandMark.moc"
