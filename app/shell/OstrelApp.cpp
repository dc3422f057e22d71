#include "OstrelApp.h"

#include "AppServices.h"
#include "Appearance.h"
#include "BreakReminderWindowController.h"
#include "CoverWindow.h"
#include "FrameClock.h"
#include "FullScreenRestWindowController.h"
#include "InstalledData.h"
#include "MainWindow.h"
#include "MainWindowActivator.h"
#include "MenuBarContent.h"
#include "MenuBarLabel.h"
#include "ReopenNotification.h"
#include "ScriptFonts.h"
#include "ShapedText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QPixmapCache>
#include <QUrl>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void OstrelApp::configureNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));
}

void OstrelApp::configureApplication()
{
    configureNames();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel"));
    // Ties the windows to the desktop entry (taskbar grouping, Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("app.kemb.ostrel"));
    QGuiApplication::setWindowIcon(applicationIcon());
}

QIcon OstrelApp::applicationIcon()
{
    // The program's own icons, installed beside it (or in the build tree), at the sizes a desktop
    // shows a window's icon. Each is given with its size, so it is read only when first drawn:
    // the window manager takes every size the icon has, and the largest would cost megabytes.
    const QString folder = InstalledData::directory(QStringLiteral("icons/hicolor"));
    if (folder.isEmpty())
        return QIcon::fromTheme(QLatin1StringView(iconName));
    const QDir hicolor(folder);
    QIcon icon;
    // Size folders are told by their "x" by hand: a name filter would build a regular expression,
    // whose library's pages would stay with the process for this one listing.
    for (const QString &name : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!name.contains(u'x'))
            continue;
        const int side = name.section(u'x', 0, 0).toInt();
        const QString file = hicolor.filePath(name + QStringLiteral("/apps/") + QLatin1StringView(iconName) +
                                              QStringLiteral(".png"));
        if (side > 0 && side <= largestWindowIcon && QFileInfo::exists(file))
            icon.addFile(file, QSize(side, side));
    }
    return icon;
}

QString OstrelApp::notificationIcon()
{
    // A file, so that the icon shows also where the program is not installed into the icon theme.
    const QString folder = InstalledData::directory(QStringLiteral("icons/hicolor/128x128/apps"));
    const QString file = QDir(folder).filePath(QLatin1StringView(iconName) + QStringLiteral(".png"));
    if (!folder.isEmpty() && QFileInfo::exists(file))
        return QUrl::fromLocalFile(file).toString();
    return QLatin1StringView(iconName);
}

AppModel::Services OstrelApp::realServices()
{
    AppModel::Services services = AppServices::real(notificationIcon());
    services.reminderWindow = std::make_unique<BreakReminderWindowController>(*services.clock);
    services.restWindow = std::make_unique<FullScreenRestWindowController>(*services.clock);
    services.appearance = std::make_unique<Appearance>();
    return services;
}

OstrelApp::OstrelApp(AppModel::Services services, QObject *parent)
    : QObject(parent)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    if (!services.activator)
        services.activator = std::make_unique<MainWindowActivator>([this] { activateMainWindow(); });
    services.notifications->onNotificationOpened = [this] { openMainWindow(); };
    m_model = std::make_unique<AppModel>(std::move(services));
    // While an animation is on screen the program wakes for its frames anyway.
    connect(&FrameClock::instance(), &FrameClock::frame, m_model.get(), &AppModel::shareWakeup);
    // Menus and the other platform controls draw in the application font.
    const auto setApplicationFont = [] {
        QApplication::setFont(ScriptFonts::font(ScriptFonts::Design::proportional));
    };
    ScriptFonts::apply(m_model->settings().language);
    setApplicationFont();
    connect(m_model.get(), &AppModel::changed, this, [this, setApplicationFont] {
        if (ScriptFonts::apply(m_model->settings().language))
            setApplicationFont();
    });

    m_menuBarContent = std::make_unique<MenuBarContent>(*m_model);
    connect(m_menuBarContent.get(), &MenuBarContent::openRequested, this, &OstrelApp::openMainWindow);
    connect(m_menuBarContent.get(), &MenuBarContent::quitRequested, qApp, &QCoreApplication::quit);
    m_menuBarLabel = std::make_unique<MenuBarLabel>(*m_model, *m_menuBarContent);

    connect(&ReopenNotification::instance(), &ReopenNotification::reopenOstrelWindow, this,
            &OstrelApp::openMainWindow);
    openMainWindow();
}

OstrelApp::~OstrelApp()
{
    delete m_mainWindow;
}

MainWindow *OstrelApp::mainWindow() const
{
    return m_mainWindow;
}

void OstrelApp::openMainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new MainWindow(*m_model);
    }
    activateMainWindow();
}

void OstrelApp::activateMainWindow()
{
    if (!m_mainWindow)
        return;
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

namespace {

// The main window, the reminder overlay and the full-screen rest: each is deleted once closed.
bool isApplicationWindow(const QObject *object)
{
    return qobject_cast<const MainWindow *>(object) || qobject_cast<const CoverWindow *>(object);
}

} // namespace

bool OstrelApp::eventFilter(QObject *watched, QEvent *event)
{
    // Queued: a widget announces its destruction before its children go.
    if (event->type() == QEvent::Close && isApplicationWindow(watched))
        connect(watched, &QObject::destroyed, this, &OstrelApp::releaseWindowMemory,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    return false;
}

void OstrelApp::releaseWindowMemory()
{
    // A window still showing would only open again what is let go here.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(windows.cbegin(), windows.cend(),
                    [](const QWidget *window) { return window->isVisible() && isApplicationWindow(window); }))
        return;
    // The process lives on in the tray for hours with its window closed: hand the pages' freed
    // heap, cached pixmaps and font faces back instead of keeping them for a window that may not
    // return. Qt's font cache keeps every face it opened while it holds under a few megabytes;
    // a new cache opens again only the faces that are drawn next.
    QPixmapCache::clear();
    ShapedText::clear();
    QFont::cleanup();
    // Every font made with the application's defaults (the tray menu's among them) shares one
    // record of the faces it was drawn with, and that record outlives the cache. Measuring the
    // application font once makes it let them go and take only the face it needs.
    static_cast<void>(QFontMetricsF(QGuiApplication::font()).height());
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
