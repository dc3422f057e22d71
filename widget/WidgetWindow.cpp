/*
 * Shows a frameless, fixed-size window and keeps its picture in a backing store, redrawing only
 * what a change requires. A new entry, colour scheme, size or pixel ratio goes through
 * paintEntry(), which also saves the pixels beneath the countdown and its character cells. A tick
 * first tries to copy those cells, then to repaint the changed region over the saved pixels, and
 * draws the whole entry when neither is possible. Both countdown paths therefore depend on state
 * left by paintEntry(). A left press becomes a window move once dragged far enough, otherwise a
 * click that opens the application's URL.
 */
#include "WidgetWindow.h"

#include "Clock.h"
#include "OstrelOpener.h"
#include "OstrelWidgetEntryView.h"
#include "WidgetColorScheme.h"
#include "WidgetHost.h"
#include "WidgetText.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QUrl>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
#if QT_CONFIG(xcb)
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if it does not exist yet, so a missing reply means
    // the request failed.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The caller owns an xcb reply; free() accepts the null of a failed request.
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
    // Appending leaves states already on the window in place; the data is two 32-bit atoms.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window.winId()), state, XCB_ATOM_ATOM,
                        32, 2, skips);
    xcb_flush(connection);
}
#endif
} // namespace

WidgetWindow::WidgetWindow(const WidgetHost &host, const WidgetColorScheme &colorScheme, OstrelOpener &opener,
                           const Clock &clock, WidgetFamily family, QWindow *parent)
    : QWindow(parent)
    , m_host(host)
    , m_colorScheme(colorScheme)
    , m_opener(opener)
    , m_clock(clock)
    , m_family(family)
    , m_backingStore(this)
{
    setSurfaceType(QSurface::RasterSurface);
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
    setTitle(QStringLiteral("Ostrel Widget"));
    const QSize size = widgetFamilySize(family).toSize();
    resize(size);
    // Equal minimum and maximum sizes keep the window from being resized.
    setMinimumSize(size);
    setMaximumSize(size);
    const auto redraw = [this] {
        m_entryStale = true;
        paintChanges();
    };
    connect(&host, &WidgetHost::entryChanged, this, redraw);
    connect(&host, &WidgetHost::tick, this, [this] {
        const Date now = m_clock.now();
        if (!m_live || m_underCountdown.isNull()) {
            m_entryStale = true;
        } else if (copyKeptCountdown(now)) {
            return;
        } else {
            // Compared before the countdown's time moves on, since the difference is between the
            // shown time and the new one. Regions add up because paintChanges() returns early
            // while the window is hidden, and every change since the last painting must still be
            // drawn.
            m_changedCountdown |=
                m_live->countdown.changesBy(now, m_live->area, *m_backingStore.paintDevice());
            m_live->countdown.now = now;
        }
        // Painted at once rather than at an update request, which would wake the loop again.
        paintChanges();
    });
    connect(&colorScheme, &WidgetColorScheme::changed, this, redraw);
}

void WidgetWindow::showOnDesktop()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == u"xcb") {
        // The native window must exist to carry the property, and show() must come later, because
        // the states are read when the window is mapped.
        create();
        skipTaskbarAndPager(*this);
    }
#endif
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        qInfo("ostrel-widget: under Wayland the desktop does not keep the widget below other windows; "
              "through XWayland it does (DISPLAY set and QT_QPA_PLATFORM unset).");
    show();
}

void WidgetWindow::exposeEvent(QExposeEvent *)
{
    if (!isExposed())
        return;
    // What the backing store keeps is sent again; only a new size or pixel ratio draws anew.
    paintChanges(QRect(QPoint(), size()));
}

void WidgetWindow::paintChanges(const QRegion &shown)
{
    if (!isExposed())
        return;
    if (m_backingStore.size() != size() || m_ratio != devicePixelRatio()) {
        m_backingStore.resize(size());
        m_ratio = devicePixelRatio();
        // Resizing the store does not preserve a usable picture, so a partial repaint would leave
        // the rest undrawn.
        m_entryStale = true;
    }
    QRegion painted;
    if (m_entryStale) {
        paintEntry();
        painted = QRect(QPoint(), size());
    } else if (!m_changedCountdown.isEmpty()) {
        paintCountdown();
        painted = m_changedCountdown;
    }
    m_changedCountdown = QRegion();
    const QRegion sent = painted | shown;
    if (!sent.isEmpty())
        m_backingStore.flush(sent);
}

void WidgetWindow::paintEntry()
{
    const QRect whole(QPoint(), size());
    const QSizeF size = widgetFamilySize(m_family);
    // Emptied before the view receives its address, so a countdown of the previous entry cannot
    // pass for one of this entry.
    m_live.reset();
    const OstrelWidgetEntryView view{m_host.currentEntry(), m_family,
                                     WidgetTheme(m_colorScheme.colorScheme()), m_clock.now(), &m_live};
    m_backingStore.beginPaint(whole);
    {
        QPainter painter(m_backingStore.paintDevice());
        view.paint(painter, QRectF(QPointF(), size));
    }
    // Of the fonts the entry used, only the countdown's are drawn with again before the next entry.
    WidgetText::forgetKeptFonts();
    m_underCountdown = QImage();
    m_countdownCells.reset();
    if (m_live) {
        // The copy has to be taken before the countdown is drawn, or old digits would be part of
        // the background restored under new ones.
        keepUnderCountdown();
        {
            QPainter painter(m_backingStore.paintDevice());
            m_live->countdown.paint(painter, m_live->area);
        }
        keepCountdownCells();
    }
    m_backingStore.endPaint();
    m_entryStale = false;
#ifdef __GLIBC__
    // The widget stays on the desktop for days drawing a few glyphs a second: the heap freed
    // since starting and drawing the entry goes back to the system rather than waiting unused.
    malloc_trim(0);
#endif
}

void WidgetWindow::keepUnderCountdown()
{
    // Raster backing stores paint into an image; without one each second draws the entry anew.
    const auto *painted = dynamic_cast<const QImage *>(m_backingStore.paintDevice());
    if (!painted)
        return;
    // Glyphs may reach a little past the countdown's area.
    m_underCountdownPixels = QRectF(m_live->area.topLeft() * m_ratio, m_live->area.size() * m_ratio)
                                 .toAlignedRect()
                                 .adjusted(-4, -4, 4, 4) &
                             painted->rect();
    m_underCountdown = painted->copy(m_underCountdownPixels);
    m_underCountdown.setDevicePixelRatio(m_ratio);
}

void WidgetWindow::paintCountdown()
{
    const QPointF underCountdown = QPointF(m_underCountdownPixels.topLeft()) / m_ratio;
    // Limited to the saved pixels, as nothing outside them could be restored.
    const QRegion changed = m_changedCountdown &
                            QRectF(underCountdown, QSizeF(m_underCountdown.size()) / m_ratio).toAlignedRect();
    m_backingStore.beginPaint(changed);
    {
        QPainter painter(m_backingStore.paintDevice());
        painter.setClipRegion(changed);
        // Putting the background back erases the old digits; the clip keeps unchanged ones from
        // being drawn twice, which would thicken their antialiased edges.
        painter.drawImage(underCountdown, m_underCountdown);
        m_live->countdown.paint(painter, m_live->area);
    }
    keepCountdownCells();
    m_backingStore.endPaint();
}

void WidgetWindow::keepCountdownCells()
{
    const auto *painted = dynamic_cast<const QImage *>(m_backingStore.paintDevice());
    if (!painted || m_underCountdown.isNull())
        return;
    const QString text = m_live->countdown.text();
    // Cells are reused while they fit the text and made anew otherwise.
    if (!m_countdownCells || !m_countdownCells->fits(text))
        m_countdownCells = WidgetCountdownCells::of(m_live->countdown, m_live->area, *painted, m_ratio,
                                                    m_underCountdownPixels);
    if (m_countdownCells)
        m_countdownCells->keep(*painted, text);
}

bool WidgetWindow::copyKeptCountdown(Date now)
{
    // Copying is valid only onto a visible, current picture of unchanged size and ratio, with no
    // earlier change still waiting to be painted.
    if (!m_countdownCells || !isExposed() || m_entryStale || !m_changedCountdown.isEmpty() ||
        m_backingStore.size() != size() || m_ratio != devicePixelRatio())
        return false;
    // Works on a copy, so that on failure the live countdown still has the shown time for
    // changesBy() to compare with.
    WidgetCountdown next = m_live->countdown;
    next.now = now;
    const QString text = next.text();
    const std::optional<QRect> pixels = m_countdownCells->changesFor(text);
    if (!pixels)
        return false;
    m_live->countdown.now = now;
    // An empty rect means the tick is done without drawing, unlike no rect, which sends the caller
    // to the slower path.
    if (pixels->isEmpty())
        return true;
    // Rounded outward to whole logical pixels: at ratio 2, pixels 5 to 14 are 2.5 to 7, so 2 to 7
    // is flushed.
    const QRect changed =
        QRectF(QPointF(pixels->topLeft()) / m_ratio, QSizeF(pixels->size()) / m_ratio).toAlignedRect();
    m_backingStore.beginPaint(changed);
    // keepCountdownCells() found the backing store painting into an image.
    m_countdownCells->copy(*static_cast<QImage *>(m_backingStore.paintDevice()), text);
    m_backingStore.endPaint();
    m_backingStore.flush(changed);
    return true;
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
        // Small movements leave the press a click.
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
    // Evaluated before the press state is cleared; a release outside the window or after a move
    // opens nothing.
    const bool clicked =
        m_pressPosition && m_move == Move::none && QRectF(QPointF(), size()).contains(event->position());
    m_pressPosition.reset();
    m_move = Move::none;
    if (clicked)
        m_opener.open(QUrl(QString::fromLatin1(OstrelWidgetEntryView::openUrl)));
}
