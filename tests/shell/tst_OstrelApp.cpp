#include "CoverWindow.h"
#include "FakeClock.h"
#include "FontProbe.h"
#include "FrameClock.h"
#include "MainWindow.h"
#include "MenuBarContent.h"
#include "OstrelApp.h"
#include "ReopenNotification.h"
#include "RootView.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The application on the real desktop services, inside a private session bus and with its
// data and configuration in a temporary folder.
class tst_OstrelApp final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithTheMainWindow();
    void closingKeepsTheProcess();
    void reopenNotificationOpensOrRaises();
    void trayOpenBringsTheWindowBack();
    void activationLeavesAClosedWindowClosed();
    void sectionChosenWhileClosedShowsOnReopen();
    void trayMenuDrawsLatinTextInTheLatinFace();
    void aClosedFullScreenRestLetsItsFacesGo();
    void animationFramesTakeTheModelsTicks();

private:
    void start(AppModel::Services services);
    void closeMainWindow();

    QTemporaryDir m_home;
    /// For a model that must not wait for time to pass; it outlives the application.
    FakeClock m_clock{Date::systemNow()};
    std::unique_ptr<OstrelApp> m_app;
};

void tst_OstrelApp::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    OstrelApp::configureApplication();
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(OSTREL_VERSION));
    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // From the smallest size to the largest a desktop shows, and none larger.
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(OstrelApp::largestWindowIcon, OstrelApp::largestWindowIcon)));
    for (const QSize &size : sizes)
        QCOMPARE_LE(size.width(), OstrelApp::largestWindowIcon);
}

void tst_OstrelApp::init()
{
    start(OstrelApp::realServices());
}

void tst_OstrelApp::start(AppModel::Services services)
{
    // The offscreen platform has no tray: each application says so, with the ways back.
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(QStringLiteral(
                             "^ostrel: the desktop has no tray .* start Ostrel again, click its desktop "
                             "widget or run \"ostrel ostrel://open\"")));
    m_app.reset();
    m_app = std::make_unique<OstrelApp>(std::move(services));
}

void tst_OstrelApp::cleanup()
{
    m_app.reset();
}

void tst_OstrelApp::closeMainWindow()
{
    QPointer<MainWindow> window = m_app->mainWindow();
    QVERIFY(window);
    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QCOMPARE(m_app->mainWindow(), nullptr);
}

void tst_OstrelApp::startsWithTheMainWindow()
{
    MainWindow *window = m_app->mainWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("main"));
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->rootView().size(), QSize(1120, 760));
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
}

void tst_OstrelApp::closingKeepsTheProcess()
{
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    closeMainWindow();
    QCoreApplication::processEvents();
    QCOMPARE(quitting.size(), 0);
    // The model goes on: its clock still runs.
    QVERIFY(m_app->model().findChild<QTimer *>(QLatin1StringView(AppModel::clockTimerName))->isActive());
}

void tst_OstrelApp::reopenNotificationOpensOrRaises()
{
    closeMainWindow();
    ReopenNotification::instance().post();
    QPointer<MainWindow> reopened = m_app->mainWindow();
    QVERIFY(reopened);
    QVERIFY(reopened->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(reopened));

    // While open, the same window comes forward again.
    reopened->showMinimized();
    ReopenNotification::instance().post();
    QCOMPARE(m_app->mainWindow(), reopened.data());
    QVERIFY(!reopened->isMinimized());
    QVERIFY(reopened->isVisible());
}

void tst_OstrelApp::trayOpenBringsTheWindowBack()
{
    closeMainWindow();
    QSignalSpy posted(&ReopenNotification::instance(), &ReopenNotification::reopenOstrelWindow);
    m_app->menuBarContent().openAction()->trigger();
    QVERIFY(m_app->mainWindow());
    QVERIFY(m_app->mainWindow()->isVisible());
    // It opens the window itself, without the notification.
    QCOMPARE(posted.size(), 0);
}

void tst_OstrelApp::activationLeavesAClosedWindowClosed()
{
    AppModel &model = m_app->model();
    model.startBreak();
    closeMainWindow();
    // Ending from the tray activates the application; with the window closed that shows nothing.
    m_app->menuBarContent().endAction()->trigger();
    QCOMPARE(model.timer().state().phase, BreakTimer::Phase::ready);
    QCOMPARE(m_app->mainWindow(), nullptr);
}

void tst_OstrelApp::sectionChosenWhileClosedShowsOnReopen()
{
    closeMainWindow();
    m_app->model().setSection(AppSection::practice);
    QCOMPARE(m_app->mainWindow(), nullptr);
    ReopenNotification::instance().post();
    QCOMPARE(m_app->mainWindow()->rootView().shownSection(), AppSection::practice);
}

// The test's fontconfig makes the generic families prefer the Han face, and the offscreen
// desktop names only generic families, as a bare window manager does.
void tst_OstrelApp::trayMenuDrawsLatinTextInTheLatinFace()
{
    m_app->model().setLanguage(AppLanguage::french);
    m_app->model().toggleTimer();
    const QString status = m_app->menuBarContent().actions().constFirst()->text();
    QVERIFY2(status.contains(u'·'), qPrintable(status));
    const QFont font = m_app->menuBarContent().font();
    QCOMPARE(FontProbe::faces(status, font), QStringList{QStringLiteral("Inter")});
    QCOMPARE(FontProbe::advances(font, QStringLiteral("·")),
             FontProbe::advances(FontProbe::inFace(font, QStringLiteral("Inter")), QStringLiteral("·")));
}

namespace {

// Whether this process has a Han face's file mapped.
bool mapsAHanFace()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s: %s", qPrintable(maps.fileName()), qPrintable(maps.errorString()));
        return false;
    }
    return maps.readAll().contains("CJK");
}

} // namespace

void tst_OstrelApp::aClosedFullScreenRestLetsItsFacesGo()
{
    // A break taken from the tray with the main window closed: the full-screen rest draws Han text.
    closeMainWindow();
    m_app->model().setLanguage(AppLanguage::simplifiedChinese);
    m_app->model().startBreak();
    m_app->model().enterFullScreenRest();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto rest = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->isVisible() && qobject_cast<const CoverWindow *>(window);
    });
    QVERIFY(rest != windows.cend());
    static_cast<void>((*rest)->grab());
    if (!mapsAHanFace())
        QSKIP("no Han face installed (fonts-noto-cjk)");

    m_app->model().endBreak();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY(!mapsAHanFace());
}

void tst_OstrelApp::animationFramesTakeTheModelsTicks()
{
    AppModel::Services services = OstrelApp::realServices();
    services.clock = &m_clock;
    start(std::move(services));
    AppModel &model = m_app->model();
    model.startBreak();

    m_clock.advance(1);
    FrameClock::instance().frameDrawn();
    QCOMPARE(model.now(), m_clock.now());
    QCOMPARE(model.timer().state().remaining, 299.0);
}

QTEST_MAIN(tst_OstrelApp)
#include "tst_OstrelApp.moc"
