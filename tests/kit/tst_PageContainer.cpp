#include "PageContainer.h"

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {
/// Lets nested layouts settle: each layout request can post the next one up the tree.
void settleLayouts()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}
} // namespace

class tst_PageContainer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnIsCentredAndAtMostMaxWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("columnLeft");
        QTest::addColumn<int>("columnWidth");
        QTest::newRow("wide window: centred") << 1200 << 130 << 940;
        QTest::newRow("narrow window: the padding") << 600 << 32 << 536;
    }

    void columnIsCentredAndAtMostMaxWidth()
    {
        QFETCH(int, windowWidth);
        PageContainer page(940, 22);
        auto *first = new QWidget;
        first->setFixedHeight(100);
        auto *second = new QWidget;
        second->setFixedHeight(50);
        page.contentLayout()->addWidget(first);
        page.contentLayout()->addWidget(second);
        page.resize(windowWidth, 800);
        page.show();
        settleLayouts();

        const QRect column(page.column()->mapTo(page.viewport(), QPoint(0, 0)), page.column()->size());
        QTEST(column.left(), "columnLeft");
        QTEST(column.width(), "columnWidth");
        QCOMPARE(column.top(), 30);
        QCOMPARE(first->geometry(), QRect(0, 0, column.width(), 100));
        QCOMPARE(second->y(), 100 + 22);
    }

    void scrollsVerticallyOnly()
    {
        PageContainer page(780, 18);
        auto *tall = new QWidget;
        tall->setFixedHeight(2000);
        page.contentLayout()->addWidget(tall);
        page.resize(800, 600);
        page.show();
        settleLayouts();
        QVERIFY(page.verticalScrollBar()->maximum() > 0);
        // The content plus 30 above and 32 below.
        QCOMPARE(page.widget()->height(), 2000 + 30 + 32);
        QCOMPARE(page.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
};

QTEST_MAIN(tst_PageContainer)
#include "tst_PageContainer.moc"
