#include "CommandMenu.h"
#include "Localization.h"
#include "MainWindow.h"
#include "MenuBarContent.h"
#include "RootView.h"
#include "ShellFixture.h"
#include "SidebarNavRow.h"
#include "SidebarView.h"
#include "ThemedLabel.h"

#include <QMenuBar>
#include <QPointer>

using Phase = BreakTimer::Phase;

class tst_MainWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }
    void windowAndMenus();
    void sizes();
    void shortcuts();
    void languageSwitchRenamesEverythingAtOnce();
    void closingDeletesTheWindow();
};

void tst_MainWindow::windowAndMenus()
{
    ModelHarness harness;
    MainWindow window(harness.start());
    QCOMPARE(window.objectName(), QStringLiteral("main"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ostrel"));
    QCOMPARE(window.centralWidget(), &window.rootView());

    const QList<QAction *> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("Ostrel"));
    QCOMPARE(menus[0]->menu()->actions(), QList<QAction *>{window.quitAction()});
    QCOMPARE(menus[1]->menu(), &window.commandMenu());
    QCOMPARE(menus[1]->text(), QStringLiteral("Break"));
    QCOMPARE(window.quitAction()->text(), QStringLiteral("Quit Ostrel"));
    QCOMPARE(window.quitAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

void tst_MainWindow::sizes()
{
    ModelHarness harness;
    MainWindow window(harness.start());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.rootView().size(), QSize(1120, 760));

    window.resize(600, 400);
    QTRY_COMPARE(window.rootView().size(), QSize(980, 680));
    QCOMPARE(window.rootView().sidebar().width(), 224);
}

void tst_MainWindow::shortcuts()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    MainWindow window(model);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Ending is disabled while no break is active.
    model.setSection(AppSection::schedule);
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(model.section(), AppSection::schedule);
    QCOMPARE(model.timer().state().phase, Phase::ready);

    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Space")));
    QCOMPARE(model.timer().state().phase, Phase::running);
    QCOMPARE(model.section(), AppSection::rest);
    harness.tick(20);
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Space")));
    QCOMPARE(model.timer().state().phase, Phase::paused);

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
    const auto ja = [](QStringView key) { return Localization::text(key, AppLanguage::japanese); };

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
    QCOMPARE(tray.toggleAction()->text(), ja(u"menu.startFive"));
    QCOMPARE(tray.openAction()->text(), ja(u"menu.open"));
    // The fixed names stay.
    QCOMPARE(window.windowTitle(), QStringLiteral("Ostrel"));
    QCOMPARE(window.menuBar()->actions()[0]->text(), QStringLiteral("Ostrel"));
}

void tst_MainWindow::closingDeletesTheWindow()
{
    ModelHarness harness;
    QPointer<MainWindow> window = new MainWindow(harness.start());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
