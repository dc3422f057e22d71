#include "CoverKeeper.h"

#include "Clock.h"
#include "CoverWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

bool CoverKeeper::isNeeded()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

CoverKeeper::CoverKeeper(CoverWindow &window, QScreen *screen, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_screen(screen)
    , m_clock(clock)
    , m_retry(this)
{
    // A precise timer never fires early, so the second is up when it does.
    m_retry.setSingleShot(true);
    m_retry.setTimerType(Qt::PreciseTimer);
    connect(&m_retry, &QTimer::timeout, this, &CoverKeeper::restoreWhenDue);
    m_window.installEventFilter(this);
}

bool CoverKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // Only a loss counts: the keeper's own requests then cause no further round.
    const bool lostFront = event->type() == QEvent::WindowDeactivate;
    const bool leftFullScreen =
        event->type() == QEvent::WindowStateChange && m_screen && !m_window.isFullScreen();
    if (watched == &m_window && (lostFront || leftFullScreen))
        restoreWhenDue();
    return QObject::eventFilter(watched, event);
}

bool CoverKeeper::isDisplaced() const
{
    // A window being dismissed is hidden first and must stay so.
    if (!m_window.isVisible())
        return false;
    return !m_window.isActiveWindow() || (m_screen && !m_window.isFullScreen());
}

void CoverKeeper::restoreWhenDue()
{
    if (!isDisplaced())
        return;
    const double elapsed = m_lastRestore ? m_clock.now() - *m_lastRestore : minimumInterval;
    // A clock set back says nothing about the last second.
    if (elapsed >= minimumInterval || elapsed < 0) {
        restore();
        return;
    }
    if (!m_retry.isActive())
        m_retry.start(int(std::ceil((minimumInterval - elapsed) * 1000)));
}

void CoverKeeper::restore()
{
    m_lastRestore = m_clock.now();
    if (m_screen && !m_window.isFullScreen()) {
        // The compositor puts a full-screen window on the output of the window's screen.
        m_window.setScreen(m_screen);
        m_window.showFullScreen();
    }
    m_window.bringToFront();
}
