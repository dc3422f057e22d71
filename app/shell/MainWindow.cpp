#include "MainWindow.h"

#include "AppModel.h"
#include "CommandMenu.h"
#include "Localization.h"
#include "RootView.h"

#include <QApplication>
#include <QMenuBar>

MainWindow::MainWindow(AppModel &model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_rootView(new RootView(model, this))
{
    setObjectName(QLatin1StringView(identifier));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1StringView(title));
    setCentralWidget(m_rootView);

    // The application menu carries the standard Quit, under the product's fixed name.
    QMenu *applicationMenu = menuBar()->addMenu(QLatin1StringView(title));
    m_quit = applicationMenu->addAction(QString(), qApp, &QCoreApplication::quit);
    m_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quit->setShortcutContext(Qt::ApplicationShortcut);
    m_commandMenu = new CommandMenu(model, this);
    menuBar()->addMenu(m_commandMenu);

    // The default size is the content's; the menu bar comes on top of it.
    resize(defaultSize.width(), defaultSize.height() + menuBar()->sizeHint().height());

    connect(&m_model, &AppModel::changed, this, &MainWindow::refresh);
    refresh();
}

void MainWindow::refresh()
{
    m_quit->setText(Localization::text(u"menu.quit", m_model.settings().language));
}
