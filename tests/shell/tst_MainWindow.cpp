/*
 * Drives a real main window over a model from the test harness and checks its menus, sizes,
 * shortcuts, language, closing and painting. Changes go in through the model, the keyboard or the
 * window's geometry, and the results are read back from the window and the model. In each test the
 * harness is created before the window and outlives it, because the window works on the harness's
 * model. The size tests look for screens named "large", "small" and "netbook", which the platform
 * they run on has to offer.
 */
#include "CommandMenu.h"
#include "Localization.h"
#include "MainWindow.h"
#include "MenuBarContent.h"
#include "PageContainer.h"
#include "PaintCounter.h"
#include "RootView.h"
#include "ScreenCovers.h"
#include "ShellFixture.h"
#include "SidebarNavRow.h"
#include "SidebarPromise.h"
#include "SidebarView.h"
#include "ThemedLabel.h"

#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

using Phase = BreakTimer::Phase;

class tst_MainWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }
    void windowAndMenus();
    void sizes();
    void opensInsideItsScreen_data();
    void opensInsideItsScreen();
    void theLeastSizeFollowsTheScreen();
    void shortcuts();
    void languageSwitchRenamesEverythingAtOnce();
    void closingDeletesTheWindow();
    void paintsNothingWhileCovered();
};

void tst_MainWindow::windowAndMenus()
{
    ModelHarness harness;
    MainWindow window(harness.start());
    QCOMPARE(window.objectName(), QStringLiteral("main"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ostrel"));
    QCOMPARE(window.centralWidget(), &window.rootView());

    // The first menu holds nothing but the quit action, and the second is the command menu itself.
    // Both are compared by pointer, so a copy with the same text would fail.
    const QList<QAction *> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("Ostrel"));
    QCOMPARE(menus[0]->menu()->actions(), QList<QAction *>{window.quitAction()});
    QCOMPARE(menus[1]->menu(), &window.commandMenu());
    QCOMPARE(menus[1]->text(), QStringLiteral("Break"));
    QCOMPARE(window.quitAction()->text(), QStringLiteral("Quit Ostrel"));
    QCOMPARE(window.quitAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

// Returns null when no screen has that name. The screen stays owned by Qt.
QScreen *screenNamed(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(),
                                    [&](const QScreen *screen) { return screen->name() == name; });
    return found == screens.end() ? nullptr : *found;
}

void tst_MainWindow::sizes()
{
    ModelHarness harness;
    MainWindow window(harness.start());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This is the size of the content. The window is taller by its menu bar.
    QCOMPARE(window.rootView().size(), QSize(1120, 760));

    window.resize(600, 400);
    // The content stops at its least size, 980 by 680, although 600 by 400 was asked for. The new
    // size can arrive through later events, so it is polled.
    QTRY_COMPARE(window.rootView().size(), QSize(980, 680));
    // The sidebar keeps its 224 pixels even at the least size, so the page has at most 980 - 224 =
    // 756 left.
    QCOMPARE(window.rootView().sidebar().width(), 224);
}

void tst_MainWindow::opensInsideItsScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("holdsTheDefault");
    QTest::addColumn<bool>("holdsTheMinimum");
    // The height decides in these rows. 720 pixels are too few for the default content of 760 but
    // enough for the least of 680, and 600 are too few for both. All three screens are wide enough
    // for 1120 or at least for 980.
    QTest::newRow("1920 x 1080") << QStringLiteral("large") << true << true;
    QTest::newRow("1280 x 720") << QStringLiteral("small") << false << true;
    QTest::newRow("1024 x 600") << QStringLiteral("netbook") << false << false;
}

/// The whole window, frame included, opens inside the screen; where the default size does not
/// fit, the window takes the screen's width or height, and where the least size does not fit,
/// that gives way as well and the page scrolls.
void tst_MainWindow::opensInsideItsScreen()
{
    QFETCH(QString, screen);
    QFETCH(bool, holdsTheDefault);
    QFETCH(bool, holdsTheMinimum);
    ModelHarness harness;
    AppModel &model = harness.start();
    MainWindow window(model);
    QScreen *target = screenNamed(screen);
    // Ends the row here when the platform has no such screen, before the pointer is used.
    QVERIFY(target);
    // Where the window manager puts a new window on that screen.
    window.move(target->geometry().topLeft());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect available = target->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 is not inside %2")
                            .arg(QDebug::toString(window.frameGeometry()), QDebug::toString(available))));
    RootView &root = window.rootView();
    if (holdsTheDefault) {
        QCOMPARE(root.size(), QSize(1120, 760));
    } else {
        // What the frame leaves of the available area is the room for the window, and boundedTo()
        // cuts width and height separately. On a bare 1280 by 720 screen without a frame, 1120 by
        // 760 plus the menu bar becomes 1120 by 720.
        const QSize room = available.size().shrunkBy(window.windowHandle()->frameMargins());
        QCOMPARE(window.size(), QSize(1120, 760 + window.menuBar()->height()).boundedTo(room));
    }
    // Where the least size does not fit, the root view's minimum has been changed, so it must
    // differ from the constant.
    QCOMPARE(root.minimumSize() == RootView::minimumContentSize, holdsTheMinimum);

    // The sidebar's footer shows, and a page too long for the window scrolls.
    const auto *promise = root.sidebar().findChild<SidebarPromise *>();
    // Maps the footer's lower edge into the window's coordinates, where it may touch the bottom
    // but not pass it.
    QVERIFY(promise->mapTo(&window, QPoint(0, promise->height())).y() <= window.height());
    model.setSection(AppSection::settings);
    // Changing the page posts layout work, and handling that can post more, so the events are run
    // several times before the scroll range is read.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // A maximum above zero means that the page is taller than the view that shows it.
    QVERIFY(root.page()->findChild<PageContainer *>()->verticalScrollBar()->maximum() > 0);
}

void tst_MainWindow::theLeastSizeFollowsTheScreen()
{
    ModelHarness harness;
    MainWindow window(harness.start());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window starts on a screen with enough room, so the full minimum applies before the move.
    QCOMPARE(window.rootView().minimumSize(), RootView::minimumContentSize);

    QScreen *netbook = screenNamed(QStringLiteral("netbook"));
    window.move(netbook->geometry().topLeft());
    // The window learns of its new screen through events, so this waits before the minimum is
    // read.
    QTRY_COMPARE(window.screen(), netbook);
    // Only the height has to give way: 600 pixels are less than 680, while the width of 1024 still
    // holds 980.
    QVERIFY(window.rootView().minimumHeight() < RootView::minimumContentSize.height());
    // The user's own size and place stay: only the least size changed.
    QCOMPARE(window.pos(), netbook->geometry().topLeft());
}

void tst_MainWindow::shortcuts()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    MainWindow window(model);
    window.show();
    window.activateWindow();
    // Shortcuts go to the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Ending is disabled while no break is active.
    model.setSection(AppSection::schedule);
    // Ctrl+W ends a break and does not close the window. With nothing to end, it must leave both
    // page and phase alone.
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(model.section(), AppSection::schedule);
    QCOMPARE(model.timer().state().phase, Phase::ready);

    // The same keys start and pause. From ready they start a break and turn to its page, and while
    // it runs they pause it.
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Space")));
    QCOMPARE(model.timer().state().phase, Phase::running);
    QCOMPARE(model.section(), AppSection::rest);
    // These 20 seconds are what the session records as elapsed at the end of this test.
    harness.tick(20);
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Space")));
    QCOMPARE(model.timer().state().phase, Phase::paused);

    // The window is on the rest page by now, so that page comes last: every entry then differs
    // from the page before it, and a dead shortcut cannot pass unnoticed.
    const QList<std::pair<QString, AppSection>> sections{{QStringLiteral("Ctrl+1"), AppSection::today},
                                                         {QStringLiteral("Ctrl+3"), AppSection::schedule},
                                                         {QStringLiteral("Ctrl+4"), AppSection::practice},
                                                         {QStringLiteral("Ctrl+,"), AppSection::settings},
                                                         {QStringLiteral("Ctrl+2"), AppSection::rest}};
    for (const auto &[keys, section] : sections) {
        QTest::keySequence(&window, QKeySequence(keys));
        QCOMPARE(model.section(), section);
        QCOMPARE(window.rootView().shownSection(), section);
    }

    // The break is still paused after all the page changes, so the keys that did nothing before
    // now end it. That returns to the first page and records one session as not completed.
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(model.timer().state().phase, Phase::ready);
    QCOMPARE(model.section(), AppSection::today);
    QCOMPARE(model.sessions().size(), 1);
    QVERIFY(!model.sessions().first().completed);
    QCOMPARE(model.sessions().first().elapsedSeconds, 20);
}

void tst_MainWindow::languageSwitchRenamesEverythingAtOnce()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    MainWindow window(model);
    MenuBarContent tray(model);
    // Expected texts are looked up by key, so the test checks which text goes where and does not
    // depend on the wording.
    const auto ja = [](QStringView key) { return Localization::text(key, AppLanguage::japanese); };

    // No events are processed after this call, so the texts below must have changed before it
    // returns.
    model.setLanguage(AppLanguage::japanese);

    QCOMPARE(window.menuBar()->actions()[1]->text(), ja(u"commands.menu"));
    QCOMPARE(window.commandMenu().toggleAction()->text(), ja(u"action.start"));
    QCOMPARE(window.commandMenu().endAction()->text(), ja(u"commands.end"));
    QCOMPARE(window.commandMenu().sectionAction(AppSection::settings)->text(), ja(u"commands.settings"));
    QCOMPARE(window.quitAction()->text(), ja(u"menu.quit"));
    SidebarView &sidebar = window.rootView().sidebar();
    for (SidebarNavRow *row : sidebar.rows())
        QCOMPARE(row->title(), ja(titleKey(row->section())));
    QCOMPARE(sidebar.tagline().text(), ja(u"app.tagline"));
    // The tray words its start entry differently from the command menu, with a key of its own.
    QCOMPARE(tray.toggleAction()->text(), ja(u"menu.startFive"));
    QCOMPARE(tray.openAction()->text(), ja(u"menu.open"));
    // The fixed names stay.
    QCOMPARE(window.windowTitle(), QStringLiteral("Ostrel"));
    QCOMPARE(window.menuBar()->actions()[0]->text(), QStringLiteral("Ostrel"));
}

void tst_MainWindow::closingDeletesTheWindow()
{
    ModelHarness harness;
    // Allocated on the heap because the window deletes itself when closed. The QPointer turns null
    // at that moment.
    QPointer<MainWindow> window = new MainWindow(harness.start());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->close();
    // Closing only posts the deletion, and no event loop runs here to carry it out, so the posted
    // event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void tst_MainWindow::paintsNothingWhileCovered()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    MainWindow window(model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ThemedLabel &tagline = window.rootView().sidebar().tagline();
    PaintCounter paints;
    // The counter is declared after the window and destroyed before it. Qt drops a destroyed event
    // filter by itself.
    tagline.installEventFilter(&paints);

    QWidget cover;
    cover.setGeometry(window.screen()->geometry());
    cover.show();
    ScreenCovers::instance().shown(cover);
    // The new language gives the tagline a new text, which would normally repaint it. The count
    // must stay at zero although events are processed.
    model.setLanguage(AppLanguage::japanese);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    // Uncovered, the window shows what changed meanwhile.
    cover.hide();
    // Painting resumes once the cover is reported gone. The count only has to rise, since the
    // number of repaints is not fixed.
    ScreenCovers::instance().hidden(cover);
    QCoreApplication::processEvents();
    QVERIFY(paints.count > 0);
    QCOMPARE(tagline.text(), Localization::text(u"app.tagline", AppLanguage::japanese));
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
