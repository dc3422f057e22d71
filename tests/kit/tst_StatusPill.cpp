/*
 * Renders a status pill and reads single pixels to check its fill, dot, border and text colours,
 * then checks that its size hint follows its text. Colours are looked up from the theme at test
 * time, so the theme must be switched before the pill is built and before any expected colour is
 * resolved.
 */
#include "Pixels.h"
#include "StatusPill.h"
#include "Theme.h"

#include <QTest>

class tst_StatusPill final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The theme is shared by all tests. Qt Test calls this after every data row, even a failed
    // one, so a dark row cannot leak into the tests that assume light.
    void cleanup() { Theme::setDark(false); }

    void colours_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            // The two loop values and two states give four rows, each with its own name in the
            // test log.
            QTest::addRow("active, %s", dark ? "dark" : "light") << true << dark;
            QTest::addRow("inactive, %s", dark ? "dark" : "light") << false << dark;
        }
    }

    void colours()
    {
        QFETCH(bool, active);
        QFETCH(bool, dark);
        Theme::setDark(dark);
        StatusPill pill(QStringLiteral("Running"), {.active = active});
        pill.resize(pill.sizeHint());
        const QImage image = Pixels::render(pill, 4);
        // Takes a point in widget units and scales it to the image: x = 8 is read at pixel 32.
        const auto at = [&](QPointF point) { return image.pixelColor((point * 4).toPoint()); };
        const qreal middle = pill.height() / 2.0;

        const QColor background = (active ? Theme::pale : Theme::soft).resolve();
        // x = 8 lies within the left padding, clear of both dot and border.
        COMPARE_COLOR(at(QPointF(8, middle)), background, exact);
        // The dot is the first thing after the 12-point padding.
        const QColor dot = active ? Theme::accent.resolve() : Theme::secondary.resolve(0.45);
        // x = 15 is 3 units into the dot. A translucent colour reaches the image already mixed
        // with the fill, so the expected value is mixed the same way.
        COMPARE_COLOR(at(QPointF(15, middle)), Pixels::over(dot, background), blended);
        // The border, drawn inside the capsule.
        const QColor border = active ? Theme::accent.resolve(0.22) : Theme::line.resolve(0.8);
        COMPARE_COLOR(at(QPointF(pill.width() / 2.0, 0.5)), Pixels::over(border, background), blended);
    }

    void inactiveTextKeepsTheFullSecondary()
    {
        StatusPill pill(QStringLiteral("Ready"), {.active = false});
        pill.resize(pill.sizeHint());
        const QImage image = Pixels::render(pill, 4);
        // The darkest text pixel is the text colour itself, not faded like the dot.
        QColor darkest = Qt::white;
        // Starting a third of the way across skips the dot. Pixels that are not fully opaque are
        // ignored, and antialiased glyph edges are lighter than the strokes, so the minimum is the
        // pure text colour. This relies on the light theme.
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 3; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
                    darkest = image.pixelColor(x, y);
        COMPARE_COLOR(darkest, Theme::secondary.resolve(), blended);
    }

    void sizeFollowsTheText()
    {
        StatusPill pill(QStringLiteral("Ready"), {.active = false});
        const QSize small = pill.sizeHint();
        pill.setText(QStringLiteral("Ready for the next break"));
        QVERIFY(pill.sizeHint().width() > small.width());
        // Longer text widens the pill but must not wrap, so the height stays.
        QCOMPARE(pill.sizeHint().height(), small.height());
    }
};

QTEST_MAIN(tst_StatusPill)
#include "tst_StatusPill.moc"
