#include "Appearance.h"
#include "PageContainer.h"
#include "RootView.h"
#include "ShellFixture.h"
#include "SidebarView.h"
#include "Theme.h"

#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>

class tst_RootView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ModelHarness::isolateStores();
        // The pages show the application palette, which the running app takes from the theme.
        QApplication::setPalette(Appearance::palette(false));
    }
    void layout_data();
    void layout();
    void sectionChangeReplacesThePage();
    void aPageThatScrollsKeepsItsPlace();
};

void tst_RootView::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("minimum") << QSize(980, 680);
    QTest::newRow("default") << QSize(1120, 760);
    QTest::newRow("wide") << QSize(1600, 900);
}

void tst_RootView::layout()
{
    QFETCH(QSize, size);
    ModelHarness harness;
    RootView root(harness.start());
    QCOMPARE(root.minimumSize(), QSize(980, 680));
    root.resize(size);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    QCOMPARE(root.sidebar().geometry(), QRect(0, 0, 224, size.height()));
    QWidget *pages = root.findChild<QStackedWidget *>(QStringLiteral("pages"));
    QCOMPARE(pages->geometry(), QRect(225, 0, size.width() - 225, size.height()));

    // The one-point rule between them, and the board behind the page.
    const QImage image = root.grab().toImage();
    for (const int y : {0, size.height() / 2, size.height() - 1})
        QCOMPARE(image.pixelColor(224, y), Theme::line.resolve());
    QCOMPARE(image.pixelColor(size.width() - 2, size.height() - 2), Theme::board.resolve());
    QCOMPARE(image.pixelColor(223, size.height() / 2), Theme::body.resolve());
}

void tst_RootView::sectionChangeReplacesThePage()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    RootView root(model);
    QCOMPARE(root.shownSection(), AppSection::today);
    QPointer<QWidget> first = root.page();
    QVERIFY(first);

    model.setSection(AppSection::settings);
    QCOMPARE(root.shownSection(), AppSection::settings);
    QPointer<QWidget> second = root.page();
    QVERIFY(second && second != first);
    // Other changes of the model keep the page.
    harness.fireClock();
    QCOMPARE(root.page(), second.data());

    // Going back builds a fresh page: nothing is kept across a change.
    model.setSection(AppSection::today);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!second);
    QVERIFY(root.page());
    QCOMPARE(root.findChild<QStackedWidget *>(QStringLiteral("pages"))->count(), 1);
}

/// The header pill and the right column of a page stand at the same place whether the window
/// is tall enough for the page or short enough for it to scroll.
void tst_RootView::aPageThatScrollsKeepsItsPlace()
{
    ModelHarness harness;
    RootView root(harness.start());
    // As low as the window goes on a small screen.
    root.setMinimumSize(0, 0);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    struct Place
    {
        bool scrolls;
        int pillRight;
        int columnRight;
    };
    const auto placeAt = [&root](int height) {
        root.resize(1120, height);
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        const auto *container = root.page()->findChild<PageContainer *>();
        const auto right = [&root](const QWidget *widget) {
            return widget->mapTo(&root, QPoint(widget->width(), 0)).x();
        };
        return Place{container->verticalScrollBar()->maximum() > 0,
                     right(root.page()->findChild<QWidget *>(QStringLiteral("statusPill"))),
                     right(container->column())};
    };
    const Place tall = placeAt(1400);
    const Place scrolling = placeAt(480);
    QVERIFY(!tall.scrolls);
    QVERIFY(scrolling.scrolls);
    QCOMPARE(scrolling.pillRight, tall.pillRight);
    QCOMPARE(scrolling.columnRight, tall.columnRight);
}

QTEST_MAIN(tst_RootView)
#include "tst_RootView.moc"
