#pragma once

#include <QPointer>

class Clock;

/// Holds at most one cover window of type `Window`: a repeated presentation only brings it
/// forward, and closing forgets it so the next presentation builds a fresh view.
template <typename Window> class CoverWindowSlot final
{
    Q_DISABLE_COPY_MOVE(CoverWindowSlot)

public:
    /// `clock` goes to each window and must outlive the slot.
    explicit CoverWindowSlot(const Clock &clock)
        : m_clock(clock)
    {}
    ~CoverWindowSlot() { delete m_window; }

    /// Brings the held window forward; without one, wraps `makeContent()` in a new window over
    /// `pickScreen()`. Neither is called when a window is held.
    template <typename MakeContent, typename PickScreen>
    void present(MakeContent makeContent, PickScreen pickScreen)
    {
        if (m_window) {
            m_window->bringToFront();
            return;
        }
        m_window = new Window(makeContent(), m_clock);
        m_window->cover(pickScreen());
    }

    void close()
    {
        if (!m_window)
            return;
        m_window->dismiss();
        m_window = nullptr;
    }

    /// The window on screen, or null.
    Window *window() const { return m_window; }

private:
    const Clock &m_clock;
    QPointer<Window> m_window;
};
