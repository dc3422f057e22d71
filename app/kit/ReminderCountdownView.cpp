/*
 * Shows a countdown that steps on a grid of whole seconds anchored at the build time. text() is
 * worked out from the clock on each call, so the timer carries no time of its own: it only asks
 * for a repaint and arms itself for the next grid point. Showing the view starts this chain and
 * hiding it stops it.
 */
#include "ReminderCountdownView.h"

#include "Clock.h"
#include "QuietDial.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace {
constexpr double entryInterval = 1.0;
} // namespace

ReminderCountdownView::ReminderCountdownView(const Clock &clock, Date targetDate, const QFont &font,
                                             const ThemeColor &color, QWidget *parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_builtAt(clock.now())
    , m_targetDate(targetDate)
    , m_color(color)
    , m_entryTimer(this)
{
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_entryTimer.setSingleShot(true);
    m_entryTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_entryTimer, &QTimer::timeout, this, [this] {
        // Only a change in the number of digits changes the size.
        if (text().size() != m_textLength)
            updateGeometry();
        // Comes before the next shot is armed; both read the clock afresh, so a late shot adds no
        // drift.
        update();
        scheduleNextEntry();
    });
}

void ReminderCountdownView::setTargetDate(Date targetDate)
{
    m_targetDate = targetDate;
    updateGeometry();
    update();
}

void ReminderCountdownView::setColor(const ThemeColor &color, qreal opacity)
{
    m_color = color;
    m_opacity = opacity;
    update();
}

Date ReminderCountdownView::entryDate() const
{
    // A late timer (after sleep, say) still shows the entry due now, not the one it missed; a
    // clock set back before the build time finds its entry on the same grid of seconds.
    const double elapsed = m_clock.now() - m_builtAt;
    // Built at 10.3 and read at 12.9, 2.6 seconds floor to 2 and give 12.3. Read at 9.9, -0.4
    // floors to -1 and gives 9.3, where truncation would give 10.3, a moment still ahead.
    return m_builtAt + std::floor(elapsed / entryInterval) * entryInterval;
}

QString ReminderCountdownView::text() const
{
    const double remaining = m_targetDate - entryDate();
    // Once the target has passed the text stays at zero instead of going negative.
    return QuietDial::timeString(remaining > 0 ? remaining : 0);
}

QSize ReminderCountdownView::sizeHint() const
{
    const QString shown = text();
    // Kept for the timer, which compares it with the current length to see whether the layout
    // needs a new size.
    m_textLength = shown.size();
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(shown))), int(std::ceil(metrics.height()))};
}

QSize ReminderCountdownView::minimumSizeHint() const
{
    const QSize full = sizeHint();
    return {int(std::ceil(full.width() * minimumScaleFactor)), full.height()};
}

void ReminderCountdownView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString shown = text();
    QFont drawn = font();
    const qreal fullWidth = QFontMetricsF(drawn).horizontalAdvance(shown);
    if (fullWidth > width()) {
        // A text 50 wide in a view 40 wide is drawn at 0.8; in a view 30 wide, 0.6 is raised to
        // 0.72 and the elision below cuts the rest.
        const qreal scale = std::max(width() / fullWidth, minimumScaleFactor);
        // QFontInfo gives a point size even for a font set in pixels, for which QFont itself
        // returns -1.
        drawn.setPointSizeF(QFontInfo(font()).pointSizeF() * scale);
    }
    painter.setFont(drawn);
    painter.setPen(m_color.resolve(m_opacity));
    const QString fitted = QFontMetricsF(drawn).elidedText(shown, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted);
}

void ReminderCountdownView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleNextEntry();
}

void ReminderCountdownView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_entryTimer.stop();
}

void ReminderCountdownView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void ReminderCountdownView::scheduleNextEntry()
{
    const Date next = entryDate() + entryInterval;
    const double wait = std::max(next - m_clock.now(), 0.0);
    // Rounded up, because a shot before the grid point would find the old entry again: 0.2504
    // seconds wait 251 ms.
    m_entryTimer.start(int(std::ceil(wait * 1000)));
}
