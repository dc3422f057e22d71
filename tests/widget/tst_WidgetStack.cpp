/*
 * Checks how a row of fixed items, spacers and compressible texts is laid out in a given length.
 * Each data row lists items with their expected lengths, and place() derives the expected starts
 * from those.
 */
#include "WidgetStack.h"

#include <QTest>

using Items = QList<WidgetStack::Item>;
using Lengths = QList<qreal>;

class tst_WidgetStack final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void place_data();
    void place();
};

void tst_WidgetStack::place_data()
{
    using namespace WidgetStack;
    QTest::addColumn<qreal>("available");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<Items>("items");
    QTest::addColumn<Lengths>("lengths");

    // The fixed items take 50 of 100, and the two spacers get 25 each.
    QTest::newRow("spacers share what is left")
        << 100.0 << 0.0 << Items{fixed(20), spacer(8), fixed(30), spacer(8)} << Lengths{20, 25, 30, 25};
    QTest::newRow("spacing counts between neighbours")
        << 100.0 << 5.0 << Items{fixed(20), spacer(4), fixed(30)} << Lengths{20, 40, 30};
    // An even share of the remaining 90 would be 30, below the first spacer's minimum. It takes
    // 60, and the other two split the last 30.
    QTest::newRow("a large minimum holds, the rest share")
        << 100.0 << 0.0 << Items{spacer(60), fixed(10), spacer(0), spacer(0)} << Lengths{60, 10, 15, 15};
    // The spacer's 4 leaves 96, or 48 for each text. The shorter needs only 40, so the longer gets
    // 56.
    QTest::newRow("no room: spacers keep their minimum, texts give way")
        << 100.0 << 0.0 << Items{compressible(80), spacer(4), compressible(40)} << Lengths{56, 4, 40};
    QTest::newRow("the shorter text keeps its length first")
        << 60.0 << 0.0 << Items{compressible(50), compressible(20), fixed(10)} << Lengths{30, 20, 10};
    QTest::newRow("equal shares when both are long")
        << 60.0 << 0.0 << Items{compressible(50), compressible(40)} << Lengths{30, 30};
}

void tst_WidgetStack::place()
{
    QFETCH(qreal, available);
    QFETCH(qreal, spacing);
    QFETCH(Items, items);
    QFETCH(Lengths, lengths);

    const QList<WidgetStack::Slot> placed = WidgetStack::place(10, available, spacing, items);
    QCOMPARE(placed.size(), lengths.size());
    // Starting at 10 instead of 0 shows that the origin is carried into every position.
    qreal start = 10;
    for (qsizetype index = 0; index < lengths.size(); ++index) {
        QCOMPARE(placed[index].start, start);
        QCOMPARE(placed[index].length, lengths[index]);
        start += lengths[index] + spacing;
    }
}

QTEST_GUILESS_MAIN(tst_WidgetStack)
#include "tst_WidgetStack.moc"
