#include "FullScreenRestWindowController.h"

#include "FullScreenRestView.h"
#include "FullScreenRestWindow.h"

#include <QApplication>
#include <QScreen>

FullScreenRestWindowController::FullScreenRestWindowController(const Clock &clock)
    : m_clock(clock)
{}

FullScreenRestWindowController::~FullScreenRestWindowController()
{
    delete m_window;
}

void FullScreenRestWindowController::present(AppModel &model)
{
    if (m_window) {
        m_window->bringToFront();
        return;
    }
    m_window = new FullScreenRestWindow(new FullScreenRestView(model, m_clock));
    m_window->cover(targetScreen());
}

void FullScreenRestWindowController::close()
{
    if (!m_window)
        return;
    m_window->dismiss();
    m_window = nullptr;
}

QScreen *FullScreenRestWindowController::targetScreen()
{
    if (const QWidget *focused = QApplication::activeWindow(); focused && focused->isVisible())
        return focused->screen();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window->isVisible() && window->objectName() == QLatin1StringView(mainWindowName))
            return window->screen();
    }
    // Qt keeps the primary screen first in its list, so this is also the first screen.
    return QGuiApplication::primaryScreen();
}
