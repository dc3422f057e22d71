#pragma once

#include <QMainWindow>

class AppModel;
class CommandMenu;
class RootView;

/// The main window "main": the root view under a menu bar with the application menu (Quit)
/// and the command menu. It is deleted when closed; the application builds a new one to reopen.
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

private:
    void refresh();

    AppModel &m_model;
    RootView *m_rootView = nullptr;
    CommandMenu *m_commandMenu = nullptr;
    QAction *m_quit = nullptr;
};
