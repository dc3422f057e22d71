/*
 * Lays out real PageContainer widgets at fixed window sizes and checks that the column is centred,
 * that scrolling ends exactly at the content and that the overlay scroller appears only when there
 * is something to scroll. The tests add children to contentLayout(), resize and show the page and
 * then let the layouts settle, since positions read earlier could belong to an unfinished layout.
 * TallPage takes these steps for the scroller tests, and rightEdge() turns a grab of the page into
 * the pixel pairs in which the thumb is looked for.
 */
#include "OverlayScroller.h"
#include "PageContainer.h"
#include "Pixels.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {
/// Lets nested layouts settle: each layout request can post the next one up the tree.
void settleLayouts()
{
    // processEvents() handles what is pending and returns without waiting for time to pass.
    // Geometry read without these rounds could still have the sizes from before the last request.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}
/// A page of one block of `height` in a view of 1200 × 600.
struct TallPage
{
    // The block is in the layout and the page has its size before show(), so the first layout
    // already works with the final numbers. Geometry can be read as soon as the constructor
    // returns.
    explicit TallPage(int height)
    {
        auto *block = new QWidget;
        block->setFixedHeight(height);
        page.contentLayout()->addWidget(block);
        page.resize(1200, viewHeight);
        page.show();
        settleLayouts();
    }

    // With 30 above and 32 below, a block of 600 - 62 = 538 just fills the view.
    static constexpr int viewHeight = 600;
    /// The content height that just fills the view, paddings included.
    static constexpr int fillingHeight =
        viewHeight - PageContainer::topPadding - PageContainer::bottomPadding;

    PageContainer page{{.maxWidth = 940, .spacing = 22}};
};

/// The pixels of the strip along the right edge that the scroller may cover, each with the page's
/// background beside the strip on its row.
QList<std::pair<QColor, QColor>> rightEdge(const QImage &image)
{
    QList<std::pair<QColor, QColor>> pixels;
    // The column at strip - 1 is the nearest one the scroller cannot reach. Comparing within one
    // row keeps the check right even where the background differs from row to row.
    const int strip = image.width() - OverlayScroller::hitWidth;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = strip; x < image.width(); ++x)
            pixels.append({image.pixelColor(x, y), image.pixelColor(strip - 1, y)});
    }
    return pixels;
}

} // namespace

class tst_PageContainer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A slot ending in _data fills the table for the test of the same name, which Qt Test then
    // runs once per row.
    void columnIsCentredAndAtMostMaxWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("columnLeft");
        QTest::addColumn<int>("columnWidth");
        // At 1200 the sides get (1200 - 940) / 2 = 130 each. At 600 the maximum has no effect and
        // only the side padding of 32 counts: 600 - 2 × 32 = 536.
        QTest::newRow("wide window: centred") << 1200 << 130 << 940;
        QTest::newRow("narrow window: the padding") << 600 << 32 << 536;
    }

    void columnIsCentredAndAtMostMaxWidth()
    {
        QFETCH(int, windowWidth);
        PageContainer page{{.maxWidth = 940, .spacing = 22}};
        auto *first = new QWidget;
        first->setFixedHeight(100);
        auto *second = new QWidget;
        second->setFixedHeight(50);
        page.contentLayout()->addWidget(first);
        page.contentLayout()->addWidget(second);
        page.resize(windowWidth, 800);
        page.show();
        settleLayouts();

        // A widget's own position is relative to its parent, so the column is mapped to the
        // viewport, from which the expected numbers are measured.
        const QRect column(page.column()->mapTo(page.viewport(), QPoint(0, 0)), page.column()->size());
        QTEST(column.left(), "columnLeft");
        QTEST(column.width(), "columnWidth");
        QCOMPARE(column.top(), 30);
        // Inside the column the first child starts at 0 and takes the full width. The second
        // follows after its height of 100 and the spacing of 22.
        QCOMPARE(first->geometry(), QRect(0, 0, column.width(), 100));
        QCOMPARE(second->y(), 100 + 22);
    }

    void scrollsVerticallyOnly()
    {
        PageContainer page{{.maxWidth = 780, .spacing = 18}};
        auto *tall = new QWidget;
        tall->setFixedHeight(2000);
        page.contentLayout()->addWidget(tall);
        page.resize(800, 600);
        page.show();
        settleLayouts();
        QVERIFY(page.verticalScrollBar()->maximum() > 0);
        // The content plus 30 above and 32 below.
        QCOMPARE(page.widget()->height(), 2000 + 30 + 32);
        // At 800 the side paddings leave 800 - 64 = 736 for a column of at most 780, so the column
        // gets narrower instead of scrolling sideways.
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
        PageContainer page{{.maxWidth = 820, .spacing = 18}};
        const QString text = QStringLiteral("Reminders support you. They do not pressure you; a quiet "
                                            "hour delays them and a short break resets the count.");
        QList<ThemedLabel *> labels;
        for (int i = 0; i < 12; ++i) {
            auto *label = new ThemedLabel(text, Theme::font(13), Theme::secondary);
            label->setWordWrap(true);
            // Extra line spacing alternates with none, so heights of both kinds enter the sum.
            label->setLineSpacing(i % 2 ? 4 : 0);
            page.contentLayout()->addWidget(label);
            labels.append(label);
        }
        page.resize(windowWidth, 300);
        page.show();
        settleLayouts();

        const ThemedLabel *last = labels.last();
        // Checked before the heights, because a column squeezed to a few points could satisfy the
        // later comparisons with a useless layout.
        QVERIFY(last->width() > 80);
        QCOMPARE(last->height(), last->heightForWidth(last->width()));
        // The point at height() is the first row below the label, so the bottom padding is added
        // without a correction of 1.
        const int contentBottom = last->mapTo(page.widget(), QPoint(0, last->height())).y();
        QCOMPARE(page.widget()->height(), contentBottom + PageContainer::bottomPadding);
        // The range is the part the view cannot show. A larger one would scroll into blank space,
        // a smaller one would cut off the end.
        QCOMPARE(page.verticalScrollBar()->maximum(), page.widget()->height() - page.viewport()->height());
    }

    void scrollerShowsOnlyWhileTheContentOverflows_data()
    {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<bool>("overflows");
        // The cases close in on the limit of 538: 438 and 538 fit, 542 is over by 4, and 2000 is
        // far over.
        QTest::newRow("fits") << TallPage::fillingHeight - 100 << false;
        QTest::newRow("fills exactly") << TallPage::fillingHeight << false;
        QTest::newRow("a few points over") << TallPage::fillingHeight + 4 << true;
        QTest::newRow("far over") << 2000 << true;
    }

    /// The scroller takes no width from the page, so the column stays put, and it draws nothing
    /// unless there is something to scroll.
    void scrollerShowsOnlyWhileTheContentOverflows()
    {
        QFETCH(int, contentHeight);
        QFETCH(bool, overflows);
        TallPage tall(contentHeight);
        PageContainer &page = tall.page;

        // A scroll bar in the layout would take its width from the viewport. Here the viewport
        // must cover the whole page, with overflow or without.
        QCOMPARE(page.viewport()->geometry(), page.rect());
        QCOMPARE(page.column()->mapTo(&page, QPoint(0, 0)).x(), (1200 - 940) / 2);
        QCOMPARE(page.scroller().isVisible(), overflows);

        const QList<std::pair<QColor, QColor>> edge = rightEdge(page.grab().toImage());
        const QColor thumb = Theme::secondary.resolve(OverlayScroller::restingOpacity);
        // Counted without any tolerance: when the content fits, not a single pixel may differ from
        // the background beside it.
        const auto drawn = std::count_if(edge.begin(), edge.end(),
                                         [](const auto &pixel) { return pixel.first != pixel.second; });
        // The thumb is translucent, so its expected colour is worked out over the background of
        // each row and compared within the tolerance for blended colours.
        const auto thumbPixels = std::count_if(edge.begin(), edge.end(), [&](const auto &pixel) {
            return Pixels::near(pixel.first, Pixels::over(thumb, pixel.second), Pixels::blended);
        });
        if (!overflows) {
            QCOMPARE(drawn, 0);
            return;
        }
        // The thumb stands for the visible share: at least its shortest length, at most the view.
        const QRectF bar = page.scroller().thumb();
        QVERIFY(bar.height() >= OverlayScroller::minimumThumbLength);
        QVERIFY(bar.height() < TallPage::viewHeight);
        // Two columns are taken off the thumb's width to allow for edge pixels that are covered
        // only in part and match neither colour.
        QVERIFY(thumbPixels >= qsizetype(bar.height() * (OverlayScroller::thumbWidth - 2)));
    }

    void theScrollerMovesThePage()
    {
        TallPage tall(2000);
        PageContainer &page = tall.page;
        QScrollBar &bar = *page.verticalScrollBar();
        OverlayScroller &scroller = page.scroller();
        const int range = bar.maximum();
        QVERIFY(range > 0);

        // Dragging the thumb by half its travel scrolls half the range.
        const QRectF thumb = scroller.thumb();
        // The thumb moves between the two edge insets, so the way open to it is the scroller's
        // height less both insets and less its own length. Pulling it all that way scrolls the
        // whole range.
        const qreal travel = scroller.height() - 2 * OverlayScroller::edgeInset - thumb.height();
        const QPoint grip = thumb.center().toPoint();
        QTest::mousePress(&scroller, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&scroller, grip + QPoint(0, int(travel / 2)));
        QTest::mouseRelease(&scroller, Qt::LeftButton, {}, grip + QPoint(0, int(travel / 2)));
        // int() can drop up to a pixel of the pull, and one pixel of thumb is worth range / travel
        // units of scrolling. The extra 1 takes up the rounding of the value.
        QVERIFY(std::abs(bar.value() - range / 2) <= range / travel + 1);
        // The value has to reach the content: scrolled by n, the content widget sits at -n.
        QCOMPARE(page.widget()->y(), -bar.value());

        // A click beside the thumb pages towards it.
        const int before = bar.value();
        // The range is 2062 - 600 = 1462, so the drag ended near 731. A page of 600 more gives
        // about 1331, still inside the range, which is why the click above the thumb can come back
        // to exactly the same value.
        QTest::mouseClick(&scroller, Qt::LeftButton, {}, QPoint(scroller.width() / 2, scroller.height() - 2));
        QCOMPARE(bar.value(), std::min(range, before + bar.pageStep()));
        QTest::mouseClick(&scroller, Qt::LeftButton, {}, QPoint(scroller.width() / 2, 1));
        QCOMPARE(bar.value(), before);

        // The wheel over it scrolls as over the content.
        QWheelEvent wheel(QPointF(6, 100), scroller.mapToGlobal(QPointF(6, 100)), {}, QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // An angle of -120 is one notch towards the user, which moves down the page. The event
        // goes straight to the scroller, so the page moves only if the scroller handles it or
        // hands it on.
        QCoreApplication::sendEvent(&scroller, &wheel);
        QVERIFY(bar.value() > before);
    }

    void shortContentFillsTheViewport()
    {
        PageContainer page{{.maxWidth = 820, .spacing = 18}};
        auto *label = new ThemedLabel(QStringLiteral("A line that wraps when the page is narrow enough."),
                                      Theme::font(13), Theme::secondary);
        label->setWordWrap(true);
        page.contentLayout()->addWidget(label);
        page.resize(900, 600);
        page.show();
        settleLayouts();
        // The content is much lower than the view, so its widget is stretched to the viewport and
        // nothing is left to scroll. The label must stay at the top padding and not drift into the
        // spare height.
        QCOMPARE(page.verticalScrollBar()->maximum(), 0);
        QCOMPARE(page.widget()->height(), page.viewport()->height());
        QCOMPARE(label->mapTo(page.widget(), QPoint(0, 0)).y(), PageContainer::topPadding);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(tst_PageContainer)
#include "tst_PageContainer.moc"
