#include "WidgetWindow.h"

#include "Clock.h"
#include "OstrelOpener.h"
#include "OstrelWidgetEntryView.h"
#include "WidgetColorScheme.h"
#include "WidgetHost.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {
#if QT_CONFIG(xcb)
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Qt keeps states it finds on the window when it maps it, so these join its own "below".
void skipTaskbarAndPager(QWindow &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skips[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skips[0] == XCB_ATOM_NONE || skips[1] == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window.winId()), state, XCB_ATOM_ATOM, 32,
                        2, skips);
    xcb_flush(connection);
}
#endif
} // namespace

WidgetWindow::WidgetWindow(const WidgetHost &host, const WidgetColorScheme &colorScheme, OstrelOpener &opener,
                           const Clock &clock, WidgetFamily family, QWindow *parent)
    : QRasterWindow(parent)
    , m_host(host)
    , m_colorScheme(colorScheme)
    , m_opener(opener)
    , m_clock(clock)
    , m_family(family)
{
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
    setTitle(QStringLiteral("Ostrel Widget"));
    const QSize size = widgetFamilySize(family).toSize();
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    const auto redraw = [this] { update(); };
    connect(&host, &WidgetHost::entryChanged, this, redraw);
    connect(&host, &WidgetHost::tick, this, redraw);
    connect(&colorScheme, &WidgetColorScheme::changed, this, redraw);
}

void WidgetWindow::showOnDesktop()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == u"xcb") {
        create();
        skipTaskbarAndPager(*this);
    }
#endif
    show();
}

void WidgetWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const OstrelWidgetEntryView view{m_host.currentEntry(), m_family, WidgetTheme(m_colorScheme.colorScheme()),
                                     m_clock.now()};
    view.paint(painter, QRectF(QPointF(), widgetFamilySize(m_family)));
}

void WidgetWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && QRectF(QPointF(), size()).contains(event->position()))
        m_opener.open(QUrl(QString::fromLatin1(OstrelWidgetEntryView::openUrl)));
}
