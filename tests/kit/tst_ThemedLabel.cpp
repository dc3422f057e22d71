#include "Pixels.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QTest>
#include <memory>

namespace {

const QString paragraph =
    QStringLiteral("Open the widget from the applications menu, or run it from a terminal "
                   "to choose small, medium or large.");

/// The smallest rectangle holding every painted pixel of `image`; empty when none is painted.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class tst_ThemedLabel final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spacingGoesBetweenLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("spacing");
        QTest::newRow("one line: nothing added") << QStringLiteral("Short") << 300 << qreal(7);
        QTest::newRow("two lines by a newline")
            << QStringLiteral("Let these five minutes\nbe about one thing.") << 400 << qreal(7);
        QTest::newRow("a paragraph wrapped narrow") << paragraph << 160 << qreal(4);
        QTest::newRow("the same, fractional spacing") << paragraph << 160 << qreal(2.5);
    }

    /// Each line but the last gets the extra space below it, so the height grows by the spacing
    /// times the gaps between lines, never more.
    void spacingGoesBetweenLines()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(qreal, spacing);
        ThemedLabel label(text, Theme::font(13), Theme::secondary);
        label.setWordWrap(true);
        const int plain = label.heightForWidth(width);
        const QFontMetricsF metrics(label.font());
        const int lines = int(std::lround(plain / metrics.lineSpacing()));
        QVERIFY(lines >= 1);

        label.setLineSpacing(spacing);
        QCOMPARE(label.lineSpacing(), spacing);
        const qreal expected = plain + (lines - 1) * spacing;
        QVERIFY2(std::abs(label.heightForWidth(width) - expected) <= 1,
                 qPrintable(QStringLiteral("%1 lines: height %2, expected %3")
                                .arg(lines)
                                .arg(label.heightForWidth(width))
                                .arg(expected)));
        // The natural size is the unwrapped text at its spaced height.
        QCOMPARE(label.sizeHint().height(), label.heightForWidth(label.sizeHint().width()));
    }

    /// At the height it asks for, every line is drawn: nothing is cut off at the bottom and
    /// nothing runs below.
    void paintsEveryLineWithinItsHeight()
    {
        ThemedLabel label(paragraph, Theme::font(13), Theme::secondary);
        label.setWordWrap(true);
        label.setLineSpacing(4);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const int width = 160;
        const int height = label.heightForWidth(width);
        const qreal lineHeight = QFontMetricsF(label.font()).height();
        // Room to spare below shows whether anything would run past the asked height.
        label.resize(width, height + 40);
        const QRect ink = inkBounds(Pixels::render(label));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.bottom() < height,
                 qPrintable(QStringLiteral("ink at %1 of %2").arg(ink.bottom()).arg(height)));
        QVERIFY2(ink.bottom() > height - lineHeight, "the last line is missing");
    }

    void spacedLinesFollowEachChange()
    {
        // A label painted once and changed must paint as a new label with the change does.
        const auto spaced = [](const QString &text, int width, Qt::Alignment alignment, const QFont &font) {
            auto label = std::make_unique<ThemedLabel>(text, font, Theme::ink);
            label->setWordWrap(true);
            label->setLineSpacing(7);
            label->setAlignment(alignment);
            label->resize(width, 200);
            return label;
        };
        const auto label = spaced(paragraph, 300, Qt::AlignCenter, Theme::font(15));
        Pixels::render(*label);
        label->setText(QStringLiteral("Soften your jaw and let your shoulders drop"));
        QCOMPARE(Pixels::render(*label),
                 Pixels::render(*spaced(label->text(), 300, Qt::AlignCenter, Theme::font(15))));
        label->resize(180, 200);
        QCOMPARE(Pixels::render(*label),
                 Pixels::render(*spaced(label->text(), 180, Qt::AlignCenter, Theme::font(15))));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(Pixels::render(*label),
                 Pixels::render(*spaced(label->text(), 180, Qt::AlignLeft | Qt::AlignTop, Theme::font(15))));
        label->setFont(Theme::font(20));
        QCOMPARE(Pixels::render(*label),
                 Pixels::render(*spaced(label->text(), 180, Qt::AlignLeft | Qt::AlignTop, Theme::font(20))));
    }

    void centredTextStaysCentredWithSpacing()
    {
        ThemedLabel label(QStringLiteral("Let these five minutes\nbe about one thing."), Theme::font(20),
                          Theme::ink);
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignCenter);
        label.setLineSpacing(7);
        label.resize(500, label.heightForWidth(500) + 60);
        const QRect ink = inkBounds(Pixels::render(label));
        QVERIFY(!ink.isEmpty());
        // Glyph ascents and descents make the ink a few points off the text's box.
        QVERIFY2(
            std::abs(ink.top() - (label.height() - 1 - ink.bottom())) <= 8,
            qPrintable(
                QStringLiteral("ink rows %1-%2 of %3").arg(ink.top()).arg(ink.bottom()).arg(label.height())));
        QVERIFY2(std::abs(ink.left() - (label.width() - 1 - ink.right())) <= 2,
                 qPrintable(QStringLiteral("ink columns %1-%2 of %3")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(label.width())));
    }

    void singleLineIgnoresSpacing()
    {
        ThemedLabel label(QStringLiteral("First\nsecond"), Theme::font(13), Theme::ink);
        const QSize plain = label.sizeHint();
        label.setLineSpacing(7);
        QCOMPARE(label.sizeHint(), plain);
        QVERIFY(!label.hasHeightForWidth());
    }
};

QTEST_MAIN(tst_ThemedLabel)
#include "tst_ThemedLabel.moc"
