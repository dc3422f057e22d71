#pragma once

#include "WidgetLiveCountdown.h"

#include "WidgetFamily.h"

#include <QImage>
#include <QRasterWindow>
#include <optional>

class Clock;
class OstrelOpener;
class WidgetColorScheme;
class WidgetHost;

/// The widget on the desktop: a frameless window below the others, off the taskbar, at the
/// family's size. A click opens the application through `opener`; pressing and dragging moves
/// the window.
class WidgetWindow final : public QRasterWindow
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
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Move { none, bySystem, byHand };

    const WidgetHost &m_host;
    const WidgetColorScheme &m_colorScheme;
    OstrelOpener &m_opener;
    const Clock &m_clock;
    WidgetFamily m_family;
    // Where the left button went down, while it is held, and how the window follows it.
    std::optional<QPointF> m_pressPosition;
    Move m_move = Move::none;
    /// The entry drawn without its countdown, and the countdown.
    QImage m_still;
    std::optional<WidgetLiveCountdown> m_live;
    static constexpr int stripRows = 16;
};
