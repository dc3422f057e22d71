#include "MainWindow.h"

#include "AppModel.h"
#include "CommandMenu.h"
#include "Localization.h"
#include "RootView.h"
#include "ScreenCovers.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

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

    // The default size is the content's; the menu bar comes on top of it. Shown, the window fits
    // this into its screen.
    resize(defaultSize.width(), defaultSize.height() + menuBar()->sizeHint().height());

    connect(&m_model, &AppModel::changed, this, &MainWindow::refresh);
    refresh();
    // Nothing of the window shows under a full-screen cover: it paints again once uncovered.
    connect(&ScreenCovers::instance(), &ScreenCovers::changed, this,
            [this] { setUpdatesEnabled(!ScreenCovers::instance().covers(*this)); });
}

void MainWindow::fitToScreen(Fit fit)
{
    const QScreen *target = screen();
    if (!target)
        return;
    const QRect available = target->availableGeometry();
    const QSize room = available.size().shrunkBy(m_frame);
    const int menuHeight = menuBar()->sizeHint().height();
    // The least content size the screen can hold, never below what the sidebar needs to lay out.
    const QSize least = RootView::minimumContentSize.boundedTo(room - QSize(0, menuHeight))
                            .expandedTo(m_rootView->layout()->minimumSize());
    m_rootView->setMinimumSize(least);
    // The window's own least size follows at once, before the resize below is held to the old one.
    layout()->activate();
    if (fit == Fit::limits || isMaximized() || isFullScreen())
        return;

    resize(QSize(defaultSize.width(), defaultSize.height() + menuHeight).boundedTo(room));
    const QRect outline(pos(), size().grownBy(m_frame));
    if (testAttribute(Qt::WA_Moved) && available.contains(outline))
        return;
    // Centred in the available area, or at its top left where it is as large as the area.
    const QPoint centred = available.center() - QPoint(outline.width() / 2, outline.height() / 2);
    move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

QMargins MainWindow::frame() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void MainWindow::followFrame()
{
    if (!m_shown || frame() == m_frame)
        return;
    m_frame = frame();
    // The first frame a window manager reports after the window is up places it once more.
    fitToScreen(m_placedInFrame ? Fit::limits : Fit::limitsAndPlace);
    m_placedInFrame = true;
}

void MainWindow::watchScreen(QScreen *screen)
{
    disconnect(m_availableArea);
    if (screen) {
        m_availableArea =
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { fitToScreen(Fit::limits); });
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    watchScreen(screen());
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        fitToScreen(Fit::limits);
    });
    m_frame = frame();
    fitToScreen(Fit::limitsAndPlace);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    followFrame();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    followFrame();
}

void MainWindow::refresh()
{
    m_quit->setText(Localization::text(u"menu.quit", m_model.settings().language));
}
