#include "CoverWindow.h"

#include "CoverGeometry.h"
#include "CoverKeeper.h"
#include "ScreenCovers.h"
#include "X11WindowHints.h"

#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

CoverWindow::CoverWindow(QWidget *content, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_clock(clock)
{
    // No bypass of the window manager: an override-redirect window would never get the focus.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::StrongFocus);
    // The content fills the window opaquely: no system background under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(CoverGeometry::fallbackSize.toSize());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_content);
    setFocusProxy(m_content);
}

CoverWindow::~CoverWindow()
{
    ScreenCovers::instance().hidden(*this);
}

void CoverWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ScreenCovers::instance().shown(*this);
}

void CoverWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    ScreenCovers::instance().hidden(*this);
}

void CoverWindow::cover(QScreen *screen)
{
    // The window manager reads the workspace hints when the window is mapped.
    winId();
    X11WindowHints::setOnAllWorkspaces(*windowHandle());
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
        showFullScreen();
    } else {
        show();
    }
    // A window just shown is already in front of the others.
    takeFocus();
    // The stay-on-top flag means nothing to a Wayland compositor.
    if (CoverKeeper::isNeeded())
        new CoverKeeper(*this, screen, m_clock, this);
}

void CoverWindow::bringToFront()
{
    raise();
    takeFocus();
}

void CoverWindow::takeFocus()
{
    activateWindow();
    X11WindowHints::requestActivation(*windowHandle());
    m_content->setFocus(Qt::ActiveWindowFocusReason);
}

void CoverWindow::dismiss()
{
    hide();
    close();
    deleteLater();
}
