#include "BreakReminderWindowController.h"

#include "BreakReminderView.h"
#include "CoverGeometry.h"
#include "ReminderWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

BreakReminderWindowController::BreakReminderWindowController(const Clock &clock)
    : m_clock(clock)
{}

BreakReminderWindowController::~BreakReminderWindowController()
{
    delete m_window;
}

void BreakReminderWindowController::present(const Practice &practice, AppLanguage language,
                                            ReminderEffectState &effectState,
                                            ReminderOverlayCallbacks callbacks)
{
    if (m_window) {
        m_window->bringToFront();
        return;
    }
    m_window = new ReminderWindow(
        new BreakReminderView(practice, language, effectState, std::move(callbacks), m_clock));
    m_window->cover(targetScreen());
}

void BreakReminderWindowController::close()
{
    if (!m_window)
        return;
    m_window->dismiss();
    m_window = nullptr;
}

QScreen *BreakReminderWindowController::targetScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRectF> frames;
    frames.reserve(screens.size());
    for (const QScreen *screen : screens)
        frames.append(QRectF(screen->geometry()));
    const qsizetype primary = screens.indexOf(QGuiApplication::primaryScreen());
    const auto index = CoverGeometry::reminderScreenIndex(
        frames, QPointF(QCursor::pos()), primary < 0 ? std::nullopt : std::optional(primary));
    return index ? screens.at(*index) : nullptr;
}
