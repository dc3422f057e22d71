#pragma once

#include <QMainWindow>

class AppModel;
class CommandMenu;
class RootView;

/// The main window "main": the root view under a menu bar with the application menu (Quit)
/// and the command menu. It is deleted when closed; the application builds a new one to reopen.
/// It opens inside its screen's available area; where that area cannot hold the default or the
/// least size, the window takes the whole area and the pages scroll.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    static constexpr auto identifier = "main";
    static constexpr auto title = "Ostrel";
    static constexpr QSize defaultSize{1120, 760};

    explicit MainWindow(AppModel &model, QWidget *parent = nullptr);

    RootView &rootView() const { return *m_rootView; }
    CommandMenu &commandMenu() const { return *m_commandMenu; }
    QAction *quitAction() const { return m_quit; }

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Fit { limits, limitsAndPlace };

    void refresh();
    /// Lowers the least size to what the screen holds and, with `limitsAndPlace`, sizes and
    /// moves the window into the screen's available area.
    void fitToScreen(Fit fit);
    /// The frame the window manager draws around the window; unknown (none) until it tells.
    QMargins frame() const;
    /// Window managers tell the frame only once the window is up: fit again with it.
    void followFrame();
    void watchScreen(QScreen *screen);

    AppModel &m_model;
    RootView *m_rootView = nullptr;
    CommandMenu *m_commandMenu = nullptr;
    QAction *m_quit = nullptr;
    bool m_shown = false;
    QMargins m_frame;
    bool m_placedInFrame = false;
    QMetaObject::Connection m_availableArea;
};
