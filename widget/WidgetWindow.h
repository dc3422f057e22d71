#pragma once

#include "WidgetFamily.h"

#include <QRasterWindow>

class Clock;
class OstrelOpener;
class WidgetColorScheme;
class WidgetHost;

/// The widget on the desktop: a frameless window below the others, off the taskbar, at the
/// family's size; a click opens the application through `opener`.
class WidgetWindow final : public QRasterWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WidgetWindow)

public:
    WidgetWindow(const WidgetHost &host, const WidgetColorScheme &colorScheme, OstrelOpener &opener,
                 const Clock &clock, WidgetFamily family, QWindow *parent = nullptr);

    /// Shows the window, asking an X11 window manager to leave it off taskbars and pagers.
    void showOnDesktop();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const WidgetHost &m_host;
    const WidgetColorScheme &m_colorScheme;
    OstrelOpener &m_opener;
    const Clock &m_clock;
    WidgetFamily m_family;
};
