/*
 * Builds the break reminder for the screen under the pointer and leaves the window's lifetime to a
 * slot. While the slot holds a window, `present` only raises it, so the first view keeps its
 * practice, language and callbacks.
 */
#include "BreakReminderWindowController.h"

#include "BreakReminderView.h"
#include "CoverGeometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

BreakReminderWindowController::BreakReminderWindowController(const Clock &clock)
    : m_clock(clock)
    , m_window(clock)
{}

void BreakReminderWindowController::present(const Practice &practice, AppLanguage language,
                                            ReminderEffectState &effectState,
                                            ReminderOverlayCallbacks callbacks)
{
    // Capturing by reference works because the slot runs the builder before `present` returns.
    // `callbacks` is moved from only when a view is built.
    m_window.present(
        [&] { return new BreakReminderView(practice, language, effectState, std::move(callbacks), m_clock); },
        &targetScreen);
}

void BreakReminderWindowController::close()
{
    m_window.close();
}

QScreen *BreakReminderWindowController::targetScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<QRectF> frames;
    frames.reserve(screens.size());
    for (const QScreen *screen : screens)
        frames.append(QRectF(screen->geometry()));
    // `indexOf` gives -1 without a match, which becomes an empty optional below.
    const qsizetype primary = screens.indexOf(QGuiApplication::primaryScreen());
    const auto index = CoverGeometry::reminderScreenIndex(
        frames, QPointF(QCursor::pos()), primary < 0 ? std::nullopt : std::optional(primary));
    // Frames and screens share one order, so the index fits both. Null makes the window open at
    // its fallback size.
    return index ? screens.at(*index) : nullptr;
}
