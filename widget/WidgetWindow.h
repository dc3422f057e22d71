#pragma once

#include "WidgetCountdownCells.h"
#include "WidgetFamily.h"
#include "WidgetLiveCountdown.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWindow>
#include <optional>

class Clock;
class Date;
class OstrelOpener;
class WidgetColorScheme;
class WidgetHost;

/// The widget on the desktop: a frameless window below the others, off the taskbar, at the
/// family's size. A click opens the application through `opener`; pressing and dragging moves
/// the window.
///
/// It paints into its own backing store, which keeps what it shows: a new entry or look draws
/// everything, each second draws only the countdown's pixels that change (copying back the
/// characters it drew there before), and the window system showing the window again is sent
/// what is kept.
class WidgetWindow final : public QWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WidgetWindow)

public:
    WidgetWindow(const WidgetHost &host, const WidgetColorScheme &colorScheme, OstrelOpener &opener,
                 const Clock &clock, WidgetFamily family, QWindow *parent = nullptr);

    /// Shows the window, asking an X11 window manager to leave it off taskbars and pagers.
    /// Under Wayland, which keeps no window below the others, it says so on standard error.
    void showOnDesktop();

protected:
    void exposeEvent(QExposeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Move { none, bySystem, byHand };

    /// Paints what has changed since the last paint, when the window is shown, and sends it
    /// together with `shown`.
    void paintChanges(const QRegion &shown = {});
    void paintEntry();
    void keepUnderCountdown();
    void paintCountdown();
    /// Keeps the countdown's characters as the backing store shows them now.
    void keepCountdownCells();
    /// Shows the countdown at `now` from kept characters; false, changing nothing, when one of
    /// them was never kept or the window must paint anyway.
    bool copyKeptCountdown(Date now);

    const WidgetHost &m_host;
    const WidgetColorScheme &m_colorScheme;
    OstrelOpener &m_opener;
    const Clock &m_clock;
    WidgetFamily m_family;
    // Where the left button went down, while it is held, and how the window follows it.
    std::optional<QPointF> m_pressPosition;
    Move m_move = Move::none;

    QBackingStore m_backingStore;
    /// The entry must be drawn anew (a new entry, look, size or pixel ratio).
    bool m_entryStale = true;
    /// Countdown pixels changed since the last paint.
    QRegion m_changedCountdown;
    /// The countdown, and what lies under it where it is drawn (in device pixels at `m_ratio`).
    std::optional<WidgetLiveCountdown> m_live;
    QImage m_underCountdown;
    QRect m_underCountdownPixels;
    std::optional<WidgetCountdownCells> m_countdownCells;
    qreal m_ratio = 0;
};
