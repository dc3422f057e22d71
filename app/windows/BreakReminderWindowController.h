#pragma once

#include "Clock.h"
#include "CoverWindowSlot.h"
#include "ReminderOverlayController.h"
#include "ReminderWindow.h"

class QScreen;

/// Shows the break reminder overlay over the whole screen under the pointer. Holds at most one
/// window; a repeated presentation only brings it forward, and closing forgets it so the next
/// presentation builds a fresh view.
class BreakReminderWindowController final : public ReminderOverlayController
{
    Q_DISABLE_COPY_MOVE(BreakReminderWindowController)

public:
    /// `clock` times the animated backdrop and must outlive the controller.
    explicit BreakReminderWindowController(const Clock &clock = Clock::system());

    void present(const Practice &practice, AppLanguage language, ReminderEffectState &effectState,
                 ReminderOverlayCallbacks callbacks) override;
    void close() override;

    /// The window on screen, or null.
    ReminderWindow *window() const { return m_window.window(); }

private:
    static QScreen *targetScreen();

    const Clock &m_clock;
    CoverWindowSlot<ReminderWindow> m_window;
};
