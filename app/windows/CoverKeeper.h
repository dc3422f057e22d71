#pragma once

#include "Date.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

class Clock;
class CoverWindow;
class QScreen;

/// Keeps a shown cover window in front where the desktop does not do it on request (Wayland):
/// when the window loses the activation or leaves full screen, it goes back full screen on the
/// screen it was placed on, comes to the front and asks for the activation again. It does so at
/// most once a second, so it never races another window that insists on the front; what happens
/// within that second is answered when the second is up.
class CoverKeeper final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoverKeeper)

public:
    static constexpr double minimumInterval = 1.0;

    /// Whether this platform leaves stacking to the compositor, so covers need a keeper.
    static bool isNeeded();

    /// Watches `window`, shown full screen on `screen` (none: shown at its own size). `clock`
    /// must outlive the keeper.
    explicit CoverKeeper(CoverWindow &window, QScreen *screen, const Clock &clock, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isDisplaced() const;
    void restoreWhenDue();
    void restore();

    CoverWindow &m_window;
    QPointer<QScreen> m_screen;
    const Clock &m_clock;
    std::optional<Date> m_lastRestore;
    QTimer m_retry;
};
