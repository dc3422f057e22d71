/*
 * Holds ShapedText::drawLine to the exact pixels of QPainter::drawText. Each case paints the same
 * text twice on equal backdrops, once through each path, and compares the images with no
 * tolerance. The first test varies font, alignment, fractional position, box width and scale; the
 * second draws several lines in a row to show that a line kept from an earlier call is not reused
 * for a different font or text.
 */
#include "Pixels.h"
#include "ShapedText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

namespace {

// Sizes are in pixels, so the screen's DPI does not change them. Letter spacing is absolute too:
// -1 takes one pixel from each character's advance, about 5 pixels over "04:17".
QFont font(const QString &family, int pixelSize, qreal letterSpacing = 0)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

using Draw = std::function<void(QPainter &, const QRectF &)>;

// Paints one image through the given callback. The canvas reaches 12 units past the box on the
// right and bottom, so ink that spills over still counts in the comparison: a box ending at
// (164.5, 33) gives 176 by 45. The scale goes to the backdrop alone; the rectangle is passed on
// unscaled. Font and pen are set on the painter, which is where both drawing paths take them from.
QImage drawn(const QFont &font, const QRectF &rect, qreal scale, const Draw &draw)
{
    QImage image = Pixels::backdrop(QSize(int(rect.right()) + 12, int(rect.bottom()) + 12), scale);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x26, 0x22));
    draw(painter, rect);
    return image;
}

} // namespace

class tst_ShapedText final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsAsThePainterDraws_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        // Alignment travels as a plain int, and each streamed value must have exactly its column's
        // type. That is why combined flags are wrapped in int() and zeros are written 0.0.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("scale");
        const QFont label = font(QStringLiteral("Inter"), 11);
        const QFont time = font(QStringLiteral("JetBrains Mono"), 49, -1);
        const QFont han = font(QStringLiteral("Noto Sans CJK SC"), 13);
        const int centre = Qt::AlignCenter;
        const int top = Qt::AlignHCenter | Qt::AlignTop;
        // A width of 0 is the text's own, as a label measured for its text is given.
        QTest::newRow("label, its own width")
            << label << QStringLiteral("Sound waves") << centre << 0.0 << 0.0 << 1.0;
        QTest::newRow("label, fractional place")
            << label << QStringLiteral("Breathing glow") << centre << 0.37 << 0.0 << 1.0;
        QTest::newRow("label, twice the scale")
            << label << QStringLiteral("Fireflies") << centre << 0.5 << 0.0 << 2.0;
        QTest::newRow("label, wider box") << label << QStringLiteral("End") << centre << 0.25 << 120.0 << 1.0;
        // The trailing space counts in the measured width, so dropping it would move the centred
        // text.
        QTest::newRow("label, a trailing space")
            << label << QStringLiteral("Quitter le plein écran ") << centre << 0.0 << 0.0 << 1.0;
        QTest::newRow("label, left and bottom")
            << label << QStringLiteral("Pause") << int(Qt::AlignLeft | Qt::AlignBottom) << 0.6 << 90.0 << 1.0;
        // drawText clips to its rectangle unless told otherwise, so the 40-pixel box must cut both
        // drawings at the same pixel.
        QTest::newRow("label, cut by a narrow box")
            << label << QStringLiteral("A title much too long") << centre << 0.0 << 40.0 << 1.0;
        QTest::newRow("time, spaced tighter")
            << time << QStringLiteral("04:17") << top << 0.3 << 240.0 << 1.0;
        QTest::newRow("time, twice the scale")
            << time << QStringLiteral("00:59") << top << 0.3 << 240.0 << 2.0;
        QTest::newRow("Han") << han << QStringLiteral("呼吸练习 4–6") << centre << 0.77 << 0.0 << 1.0;
        QTest::newRow("Han and Latin, cut")
            << han << QStringLiteral("让肩膀放松 Breathe") << centre << 0.5 << 60.0 << 1.0;
        // With TextSingleLine the painter treats the line break as a space, and drawLine has to
        // give the same single line.
        QTest::newRow("a line break: the painter's own")
            << label << QStringLiteral("two\nlines") << centre << 0.0 << 80.0 << 1.0;
        QTest::newRow("right-aligned: the painter's own")
            << label << QStringLiteral("Reset") << int(Qt::AlignRight | Qt::AlignVCenter) << 0.4 << 90.0
            << 1.0;
    }

    /// Pixel for pixel the painter's own drawing, wherever the box lies, however wide it is.
    void drawsAsThePainterDraws()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(qreal, offset);
        QFETCH(qreal, width);
        QFETCH(qreal, scale);
        // The measured width is fractional and kept so, since rounding it would shift centred text
        // by part of a pixel.
        const qreal boxWidth = width > 0 ? width : QFontMetricsF(font).horizontalAdvance(text);
        // The offset moves the box off whole pixels: 0.37 puts its left edge at 6.37. An 11-pixel
        // font gets a height of 17.6.
        const QRectF box(6 + offset, 4 + offset, boxWidth, 1.6 * font.pixelSize());
        const QImage expected = drawn(font, box, scale, [&](QPainter &painter, const QRectF &rect) {
            painter.drawText(rect, alignment | Qt::TextSingleLine, text);
        });
        // drawLine gets no TextSingleLine flag; it lays out one line by itself.
        const QImage actual = drawn(font, box, scale, [&](QPainter &painter, const QRectF &rect) {
            ShapedText::drawLine(painter, rect, Qt::Alignment(alignment), text);
        });
        // Guards against an empty success: if neither path drew anything, two bare backdrops would
        // compare equal.
        QVERIFY(expected != drawn(font, box, scale, [](QPainter &, const QRectF &) {}));
        QCOMPARE(actual, expected);
    }

    /// The lines kept are told apart by their font and their text.
    void anotherFontOrTextIsLaidOutAfresh()
    {
        const QRectF box(4.5, 3, 160, 30);
        const QFont regular = font(QStringLiteral("Inter"), 12);
        QFont bold = regular;
        bold.setWeight(QFont::Bold);
        // The order matters. Each step changes one thing from the step before, first the weight
        // and then the text, so a lookup that ignored either would repeat the previous line and
        // fail. The box stays the same, so it cannot be what tells the lines apart.
        for (const auto &[used, text] :
             {std::pair{regular, QStringLiteral("In progress")},
              std::pair{bold, QStringLiteral("In progress")}, std::pair{bold, QStringLiteral("Paused")}}) {
            // The reference is painted anew for each pair by the painter itself, so it does not
            // depend on what ShapedText has kept.
            const QImage expected = drawn(used, box, 1, [&](QPainter &painter, const QRectF &rect) {
                painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
            });
            QCOMPARE(drawn(used, box, 1,
                           [&](QPainter &painter, const QRectF &rect) {
                               ShapedText::drawLine(painter, rect, Qt::AlignCenter, text);
                           }),
                     expected);
        }
    }
};

QTEST_MAIN(tst_ShapedText)
#include "tst_ShapedText.moc"
