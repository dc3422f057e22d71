/*
 * Shows the running break through a window slot that holds all the window state. Presenting gives
 * the slot a factory for the view and a function that picks the screen; closing goes to the same
 * slot.
 */
#include "FullScreenRestWindowController.h"

#include "FullScreenRestView.h"

#include <QApplication>
#include <QScreen>

FullScreenRestWindowController::FullScreenRestWindowController(const Clock &clock)
    : m_clock(clock)
    , m_window(clock)
{}

void FullScreenRestWindowController::present(AppModel &model)
{
    m_window.present([&] { return new FullScreenRestView(model, m_clock); }, &targetScreen);
}

void FullScreenRestWindowController::close()
{
    m_window.close();
}

QScreen *FullScreenRestWindowController::targetScreen()
{
    // An active window that is hidden does not count; the search then goes on to the main window.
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
