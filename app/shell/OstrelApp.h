#pragma once

#include "AppModel.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <memory>

class MainWindow;
class MenuBarContent;
class MenuBarLabel;

/// The running application: the one AppModel of the process, the main window "main" and the
/// tray icon with its menu. The process keeps running when the window closes; the
/// reopen notification, the tray's "Open Ostrel" and the model's activation bring it back.
class OstrelApp final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OstrelApp)

public:
    /// The application's name and version; they may be set before the application object.
    static void configureNames();
    /// Names, version and icon of the process; call once, right after the application object.
    static void configureApplication();
    /// The name of the application's icon in the icon theme, as the desktop entry gives it.
    static constexpr auto iconName = "app.kemb.ostrel";

    /// The application icon at the sizes a window shows it in.
    static QIcon applicationIcon();
    /// The largest icon a desktop shows for a window (a task switcher on a dense screen).
    static constexpr int largestWindowIcon = 256;
    /// The icon that the notifications show: the shipped file as a file:// URL, else the theme's.
    static QString notificationIcon();

    /// The desktop's facilities, the reminder overlay and full-screen rest windows, and the
    /// appearance switch.
    static AppModel::Services realServices();

    /// Builds the model on `services` (an empty activator becomes the main window's), the tray,
    /// and opens the main window.
    explicit OstrelApp(AppModel::Services services, QObject *parent = nullptr);
    ~OstrelApp() override;

    AppModel &model() const { return *m_model; }
    /// The main window while it is open; null after it was closed.
    MainWindow *mainWindow() const;
    MenuBarContent &menuBarContent() const { return *m_menuBarContent; }
    MenuBarLabel &menuBarLabel() const { return *m_menuBarLabel; }

    /// Opens the main window if it is closed, brings it forward and activates it; so does a click
    /// on any of the application's notifications.
    void openMainWindow();

private:
    /// Brings the main window forward if it is open; a closed one stays closed.
    void activateMainWindow();
    /// Sees every window that closes, so that its memory goes back once it is gone.
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Hands memory back when no window is on screen any more.
    void releaseWindowMemory();

    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<MenuBarContent> m_menuBarContent;
    std::unique_ptr<MenuBarLabel> m_menuBarLabel;
    QPointer<MainWindow> m_mainWindow;
};
