/*
 * Checks how the widget's text is set, against reference results computed in the test itself. One
 * test asks which font faces really serve a Latin text and at which weight; the other draws a
 * countdown through WidgetText::draw and again as one shaped string, then compares the two images.
 * Both start from a Style and from an image that stands for the paint device, since font metrics
 * depend on the device. The second test repeats the shrink and elide steps of the drawing code, so
 * the two must change together.
 */
#include "FontProbe.h"
#include "WidgetText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

// Lets a Style travel through QVariant, which the data columns and QFETCH rely on.
Q_DECLARE_METATYPE(WidgetText::Style)

// The test's fontconfig makes the generic families prefer the Han face, and the offscreen
// desktop names only generic families; the widget's Latin text must still come from the Latin
// faces, at the weights its layouts ask for.
class tst_WidgetText final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void latinTextTakesTheLatinFaceAtItsWeight_data()
    {
        QTest::addColumn<WidgetText::Style>("style");
        QTest::addColumn<QString>("latinFace");
        QTest::addColumn<QString>("text");
        // The texts mix letters with marks such as ’ and ·, which Han faces also contain and could
        // therefore take over from the Latin face.
        QTest::newRow("name, semibold") << WidgetText::Style{13, QFont::DemiBold} << QStringLiteral("Inter")
                                        << QStringLiteral("Ostrel · l’heure");
        QTest::newRow("badge, medium") << WidgetText::Style{10.5, QFont::Medium} << QStringLiteral("Inter")
                                       << QStringLiteral("Aujourd’hui · Prochaine pause");
        QTest::newRow("interval, regular") << WidgetText::Style{10} << QStringLiteral("Inter")
                                           << QStringLiteral("Every 90 min · “Breathing”");
        QTest::newRow("count, monospaced light")
            << WidgetText::Style{18, QFont::Light, true} << QStringLiteral("JetBrains Mono")
            << QStringLiteral("04:59 · 3");
        QTest::newRow("clock, monospaced medium")
            << WidgetText::Style{10.5, QFont::Medium, true} << QStringLiteral("JetBrains Mono")
            << QStringLiteral("15:48 · 05:00");
    }

    void latinTextTakesTheLatinFaceAtItsWeight()
    {
        QFETCH(WidgetText::Style, style);
        QFETCH(QString, latinFace);
        QFETCH(QString, text);
        const QImage device(10, 10, QImage::Format_ARGB32_Premultiplied);
        const QFont font = WidgetText::font(style, device);
        // A list of exactly one face means that no character, punctuation included, fell back to
        // another font.
        QCOMPARE(FontProbe::faces(text, font), QStringList{latinFace});
        QCOMPARE(FontProbe::faceWeight(font), int(style.weight));
        const QString marks = QStringLiteral("’·");
        // Checks the marks a second way: their widths must equal those from a font pinned to the
        // Latin face. A Han face often gives such marks a full-width cell, which would open gaps
        // in the text.
        QCOMPARE(FontProbe::advances(font, marks, &device),
                 FontProbe::advances(FontProbe::inFace(font, latinFace), marks, &device));
    }

    // The countdown's digits are placed without shaping: they must land exactly where the shaped
    // text would, letter spacing and a shrink to fit included, and text that shaping changes
    // ("--" joined by the monospaced face) must still be shaped.
    void countdownTextDrawsAsShapedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<WidgetText::Style>("style");
        QTest::addColumn<QRectF>("rect");
        const WidgetText::Style shortTimer{31, QFont::Light, true, -0.5};
        const WidgetText::Style longTimer{25, QFont::Light, true, -0.7};
        const QRectF wide(3.3, 2.6, 180, 44);
        QTest::newRow("minutes") << QStringLiteral("04:59") << shortTimer << wide;
        QTest::newRow("hours, tighter") << QStringLiteral("12:34:56") << longTimer << wide;
        // A width of 96.7 is meant to be too narrow for this text at size 31, so the row goes
        // through the scaling branch. The fractional widths and origins also bring out differences
        // in rounding.
        QTest::newRow("shrunk to fit") << QStringLiteral("1:04:59") << shortTimer << QRectF(0.5, 0, 96.7, 44);
        QTest::newRow("no countdown") << QStringLiteral("--:--") << shortTimer << wide;
    }

    void countdownTextDrawsAsShapedText()
    {
        QFETCH(QString, text);
        QFETCH(WidgetText::Style, style);
        QFETCH(QRectF, rect);
        constexpr qreal minimumScale = 0.55;
        QImage drawn(200, 50, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        // Copies the image while it is still blank, so both drawings start from the same white
        // pixels.
        QImage shaped = drawn;
        {
            QPainter painter(&drawn);
            WidgetText::draw(painter, rect, text, style, Qt::black, Qt::AlignLeft | Qt::AlignVCenter,
                             minimumScale);
        }
        QFont font = WidgetText::font(style, shaped);
        const qreal natural = QFontMetricsF(font, &shaped).horizontalAdvance(text);
        // Shrinks in proportion to the overflow, but not below the minimum. A natural width of 120
        // in 96.7 gives a scale of about 0.81; a width of 200 would need 0.48 and stops at 0.55.
        if (natural > rect.width())
            font = WidgetText::font(style, shaped, std::max(minimumScale, rect.width() / natural));
        const QFontMetricsF metrics(font, &shaped);
        // Text still too wide at the smallest scale is elided. The 0.01 of slack keeps a text that
        // was scaled to fit exactly from losing characters to rounding.
        const QString shown = metrics.horizontalAdvance(text) > rect.width() + 0.01
                                  ? metrics.elidedText(text, Qt::ElideRight, rect.width())
                                  : text;
        {
            QPainter painter(&shaped);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(
                QPointF(rect.left(), rect.center().y() - metrics.height() / 2 + metrics.ascent()), shown);
        }
        // Compares pixel by pixel, so even a digit shifted by a fraction of a pixel shows up
        // through its antialiasing.
        QCOMPARE(drawn, shaped);
    }
};

QTEST_MAIN(tst_WidgetText)
#include "tst_WidgetText.moc"
