#include "PageContainer.h"
#include "Theme.h"
#include "ThemedLabel.h"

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

    void wrappingTextScrollsToItsEndAndNoFurther_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("narrow window") << 640;
        QTest::newRow("wide window") << 1200;
    }

    /// Wrapping labels are tall at their narrowest width; the page must still end where its
    /// content ends at the width it has, the bottom padding below the last child.
    void wrappingTextScrollsToItsEndAndNoFurther()
    {
        QFETCH(int, windowWidth);
        PageContainer page(820, 18);
        const QString text = QStringLiteral("Reminders support you. They do not pressure you; a quiet "
                                            "hour delays them and a short break resets the count.");
        QList<ThemedLabel *> labels;
        for (int i = 0; i < 12; ++i) {
            auto *label = new ThemedLabel(text, Theme::font(13), Theme::secondary);
            label->setWordWrap(true);
            label->setLineSpacing(i % 2 ? 4 : 0);
            page.contentLayout()->addWidget(label);
            labels.append(label);
        }
        page.resize(windowWidth, 300);
        page.show();
        settleLayouts();

        const ThemedLabel *last = labels.last();
        QVERIFY(last->width() > 80);
        QCOMPARE(last->height(), last->heightForWidth(last->width()));
        const int contentBottom = last->mapTo(page.widget(), QPoint(0, last->height())).y();
        QCOMPARE(page.widget()->height(), contentBottom + PageContainer::bottomPadding);
        QCOMPARE(page.verticalScrollBar()->maximum(), page.widget()->height() - page.viewport()->height());
    }

    void shortContentFillsTheViewport()
    {
        PageContainer page(820, 18);
        auto *label = new ThemedLabel(QStringLiteral("A line that wraps when the page is narrow enough."),
                                      Theme::font(13), Theme::secondary);
        label->setWordWrap(true);
        page.contentLayout()->addWidget(label);
        page.resize(900, 600);
        page.show();
        settleLayouts();
        QCOMPARE(page.verticalScrollBar()->maximum(), 0);
        QCOMPARE(page.widget()->height(), page.viewport()->height());
        QCOMPARE(label->mapTo(page.widget(), QPoint(0, 0)).y(), PageContainer::topPadding);
    }
};

QTEST_MAIN(tst_PageContainer)
#include "tst_PageContainer.moc"
