#include "WidgetWindow.h"

#include "Clock.h"
#include "OstrelOpener.h"
#include "OstrelWidgetEntryView.h"
#include "WidgetColorScheme.h"
#include "WidgetHost.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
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
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window.winId()), state, XCB_ATOM_ATOM,
                        32, 2, skips);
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
    // A new entry or look draws everything again; each second only the countdown moves, so only
    // its area is drawn, over the rest kept as an image.
    const auto redraw = [this] {
        m_still = QImage();
        update();
    };
    connect(&host, &WidgetHost::entryChanged, this, redraw);
    connect(&host, &WidgetHost::tick, this, [this] {
        if (!m_live || m_still.isNull()) {
            update();
            return;
        }
        // Mostly one digit changes a second; only its pixels are drawn and sent.
        const Date now = m_clock.now();
        const QRegion changed = m_live->countdown.changesBy(now, m_live->area, *this);
        m_live->countdown.now = now;
        if (!changed.isEmpty())
            update(changed);
    });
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
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        qInfo("ostrel-widget: under Wayland the desktop does not keep the widget below other windows; "
              "through XWayland it does (DISPLAY set and QT_QPA_PLATFORM unset).");
    show();
}

void WidgetWindow::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatio();
    const QSizeF size = widgetFamilySize(m_family);
    if (m_still.isNull() || m_still.devicePixelRatio() != ratio) {
        m_still = QImage((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_still.setDevicePixelRatio(ratio);
        m_still.fill(Qt::transparent);
        m_live.reset();
        QPainter still(&m_still);
        const OstrelWidgetEntryView view{m_host.currentEntry(), m_family,
                                         WidgetTheme(m_colorScheme.colorScheme()), m_clock.now(), &m_live};
        view.paint(still, QRectF(QPointF(), size));
    }
    QPainter painter(this);
    // Copied a strip at a time: a copy of many rows would wake Qt's helper threads.
    for (const QRect &area : event->region()) {
        for (int y = area.top(); y <= area.bottom(); y += stripRows) {
            const QRect strip(area.left(), y, area.width(), std::min(stripRows, area.bottom() + 1 - y));
            painter.drawImage(strip, m_still,
                              QRectF(QPointF(strip.topLeft()) * ratio, QSizeF(strip.size()) * ratio));
        }
    }
    // The countdown shows the moment of the last tick, whose changes were asked for.
    if (m_live) {
        painter.setClipRegion(event->region());
        m_live->countdown.paint(painter, m_live->area);
    }
}

void WidgetWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPosition = event->position();
    m_move = Move::none;
}

void WidgetWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressPosition || !(event->buttons() & Qt::LeftButton))
        return;
    if (m_move == Move::none) {
        if ((event->position() - *m_pressPosition).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance())
            return;
        // The window system moves the window where it can; elsewhere it follows the pointer.
        m_move = startSystemMove() ? Move::bySystem : Move::byHand;
    }
    if (m_move == Move::byHand)
        setPosition((event->globalPosition() - *m_pressPosition).toPoint());
}

void WidgetWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked =
        m_pressPosition && m_move == Move::none && QRectF(QPointF(), size()).contains(event->position());
    m_pressPosition.reset();
    m_move = Move::none;
    if (clicked)
        m_opener.open(QUrl(QString::fromLatin1(OstrelWidgetEntryView::openUrl)));
}
