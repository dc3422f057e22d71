/*
 * Checks the sizes that LineSpacedText reports for its text, font, line spacing and minimum
 * height. The widgets are never shown: the tests call heightForWidth() and the size hints
 * directly. Expected heights are rebuilt from one measured line, as n line heights plus n - 1
 * gaps, rounded up to whole pixels.
 */
#include "LineSpacedText.h"
#include "Theme.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextLayout>
#include <cmath>

class TestLineSpacedText final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heightCountsTheSpaceBetweenLines_data();
    void heightCountsTheSpaceBetweenLines();
    void wrapsAtTheGivenWidth();
    void minimumHeightHoldsAShortText();
    void minimumSizeDoesNotAssumeTheNarrowestWidth();

private:
    // Measures one line with Qt's own text layout. The leading has to be switched on before
    // height() is read, otherwise the font's own line gap would be missing from the result.
    static qreal lineHeight(const QFont &font)
    {
        QTextLayout layout(QStringLiteral("x"), font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLeadingIncluded(true);
        layout.endLayout();
        return line.height();
    }
};

void TestLineSpacedText::heightCountsTheSpaceBetweenLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<int>("lines");

    QTest::newRow("one line") << "Look into the distance" << 6.0 << 1;
    QTest::newRow("two lines") << "Five minutes are up.\nEase back into work." << 6.0 << 2;
    // An empty line counts in full: three line heights and two gaps, so 14 is added for the
    // spacing.
    QTest::newRow("empty line between") << "One\n\nTwo" << 7.0 << 3;
    QTest::newRow("no spacing") << "One\nTwo" << 0.0 << 2;
}

void TestLineSpacedText::heightCountsTheSpaceBetweenLines()
{
    QFETCH(QString, text);
    QFETCH(qreal, spacing);
    QFETCH(int, lines);
    const QFont font = Theme::font(14);
    LineSpacedText paragraph(text, font, Theme::secondary, spacing);

    const qreal expected = lines * lineHeight(font) + (lines - 1) * spacing;
    // 2000 pixels are wide enough for these texts to break only at their newlines, so the size
    // hint gives the same height.
    QCOMPARE(paragraph.heightForWidth(2000), int(std::ceil(expected)));
    QCOMPARE(paragraph.sizeHint().height(), int(std::ceil(expected)));
}

void TestLineSpacedText::wrapsAtTheGivenWidth()
{
    const QFont font = Theme::font(13);
    const QString text = QStringLiteral("Let your shoulders leave your ears, then lower slowly.");
    LineSpacedText paragraph(text, font, Theme::secondary, 6);
    const int natural = paragraph.sizeHint().width();
    // One pixel of tolerance, since the measured advance is fractional and is cut to an int.
    QVERIFY(natural >= int(QFontMetricsF(font).horizontalAdvance(text)) - 1);

    // Just under the natural width the last word moves to a second line, 6 points lower.
    const int oneLine = paragraph.heightForWidth(natural);
    QCOMPARE(paragraph.heightForWidth(natural - 20), int(std::ceil(2 * lineHeight(font) + 6)));
    QVERIFY(paragraph.heightForWidth(natural / 4) > paragraph.heightForWidth(natural / 2));
    QVERIFY(oneLine < paragraph.heightForWidth(natural - 20));
}

void TestLineSpacedText::minimumHeightHoldsAShortText()
{
    LineSpacedText paragraph(QStringLiteral("Ready"), Theme::font(18), Theme::ink, 6);
    // The minimum height acts as a floor for both results: a text that needs less still reports
    // 52.
    paragraph.setMinimumHeight(52);
    QCOMPARE(paragraph.heightForWidth(400), 52);
    QCOMPARE(paragraph.sizeHint().height(), 52);
}

void TestLineSpacedText::minimumSizeDoesNotAssumeTheNarrowestWidth()
{
    // A long paragraph squeezed to its minimum width would be very tall; its minimum height
    // stays that of its natural layout, so a page around it scrolls only for real content.
    LineSpacedText paragraph(QString(QStringLiteral("quiet ")).repeated(40), Theme::font(14),
                             Theme::secondary, 6);
    QCOMPARE(paragraph.minimumSizeHint().height(), paragraph.sizeHint().height());
    // The width may still shrink; only the height keeps to the natural layout.
    QVERIFY(paragraph.minimumSizeHint().width() < paragraph.sizeHint().width());
}

QTEST_MAIN(TestLineSpacedText)
#include "tst_LineSpacedText.moc"
