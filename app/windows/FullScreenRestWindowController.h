#pragma once

#include "Clock.h"
#include "CoverWindowSlot.h"
#include "FullScreenRestController.h"
#include "FullScreenRestWindow.h"

class QScreen;

/// Shows the running break in a window over the whole screen of the application's focused
/// window, else of its main window (the visible top-level widget named "main"). Holds at most
/// one window; a repeated presentation only brings it forward.
class FullScreenRestWindowController final : public FullScreenRestController
{
    Q_DISABLE_COPY_MOVE(FullScreenRestWindowController)

public:
    /// The object name that marks the main window.
    static constexpr auto mainWindowName = "main";

    /// `clock` gives the dial and the backdrop the current time and must outlive the controller.
    explicit FullScreenRestWindowController(const Clock &clock = Clock::system());

    void present(AppModel &model) override;
    void close() override;
    bool isPresented() const override { return m_window.window() != nullptr; }

    /// The window on screen, or null.
    FullScreenRestWindow *window() const { return m_window.window(); }

private:
    static QScreen *targetScreen();

    const Clock &m_clock;
    CoverWindowSlot<FullScreenRestWindow> m_window;
};
