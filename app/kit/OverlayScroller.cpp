/*
 * Draws a thumb for a scroll bar and turns mouse input on it back into values of that bar. The bar
 * holds the range, page step and position; nothing here copies them, so thumb() works the
 * rectangle out afresh for painting, for hit testing and for dragging. A press on the thumb stores
 * the grip, moves read it and the release of the left button clears it.
 */
#include "OverlayScroller.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

OverlayScroller::OverlayScroller(QScrollBar &bar, QWidget *parent)
    : QWidget(parent)
    , m_bar(bar)
    , m_hover(hoverDurationMs)
{
    setAttribute(Qt::WA_NoSystemBackground);
    connect(&m_bar, &QScrollBar::rangeChanged, this, &OverlayScroller::followRange);
    connect(&m_bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_hover.transition(), &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // The signals report later changes only, so the visibility for the bar's present range has to
    // be set here.
    followRange();
}

void OverlayScroller::placeAlong(const QRect &view)
{
    // QRect::right() is the last column inside the rectangle, hence the + 1: a view at x 0 and 800
    // wide has right() 799, and the scroller starts at 788.
    setGeometry(view.right() + 1 - hitWidth, view.top(), hitWidth, view.height());
    raise();
}

void OverlayScroller::followRange()
{
    setVisible(m_bar.maximum() > m_bar.minimum());
    update();
}

qreal OverlayScroller::activeAmount() const
{
    // Held, the thumb stays as under the pointer wherever the pointer goes.
    return m_grip ? 1.0 : m_hover.progress();
}

qreal OverlayScroller::trackLength() const
{
    // A scroller lower than its two insets gets a track of 0 rather than a negative one, which
    // would put the bounds of the clamp in thumb() in the wrong order.
    return std::max(0.0, height() - 2 * edgeInset);
}

QRectF OverlayScroller::thumb() const
{
    const qreal range = m_bar.maximum() - m_bar.minimum();
    // Also keeps the division by the range below from dividing by zero.
    if (range <= 0)
        return {};
    const qreal track = trackLength();
    // The thumb stands for the visible share of the content.
    const qreal length = std::clamp(track * m_bar.pageStep() / (range + m_bar.pageStep()),
                                    std::min(minimumThumbLength, track), track);
    // With a track of 400, a page step of 400 and a range of 600, the thumb is 400 * 400 / 1000 =
    // 160 long; at value 300 its top is 3 + 240 * 300 / 600 = 123.
    const qreal top = edgeInset + (track - length) * (m_bar.value() - m_bar.minimum()) / range;
    const qreal width = thumbWidth + (activeThumbWidth - thumbWidth) * activeAmount();
    return {hitWidth - edgeInset - width, top, width, length};
}

void OverlayScroller::paintEvent(QPaintEvent *)
{
    const QRectF bar = thumb();
    if (bar.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal opacity = restingOpacity + (activeOpacity - restingOpacity) * activeAmount();
    KitPainting::fill(painter, bar, -1, Theme::secondary.resolve(opacity));
}

void OverlayScroller::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QRectF bar = thumb();
    const qreal y = event->position().y();
    if (y < bar.top()) {
        m_bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    } else if (y > bar.bottom()) {
        m_bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    } else {
        // Keeping the offset within the thumb stops it from jumping its top to the pointer on the
        // first move.
        m_grip = y - bar.top();
        update();
    }
}

void OverlayScroller::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_grip)
        return;
    const QRectF bar = thumb();
    const qreal travel = trackLength() - bar.height();
    // A thumb as long as its track has nowhere to go, and the share below would divide by zero.
    if (travel <= 0)
        return;
    const qreal share = (event->position().y() - *m_grip - edgeInset) / travel;
    const int range = m_bar.maximum() - m_bar.minimum();
    // The inverse of the top in thumb(): held 20 below its top with the pointer at 143, a travel
    // of 240 gives (143 - 20 - 3) / 240 = 0.5, or 300 of a range of 600. The clamp holds the bar
    // at its end when the pointer leaves the track.
    m_bar.setValue(m_bar.minimum() + int(std::lround(std::clamp(share, 0.0, 1.0) * range)));
}

void OverlayScroller::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go of another button during a drag leaves the grip in place.
    if (event->button() == Qt::LeftButton && m_grip) {
        m_grip.reset();
        update();
    }
}

void OverlayScroller::wheelEvent(QWheelEvent *event)
{
    // Over the scroller the wheel scrolls the page, as it does over the content.
    QCoreApplication::sendEvent(&m_bar, event);
}

void OverlayScroller::enterEvent(QEnterEvent *event)
{
    m_hover.setHovered(true);
    QWidget::enterEvent(event);
}

void OverlayScroller::leaveEvent(QEvent *event)
{
    m_hover.setHovered(false);
    QWidget::leaveEvent(event);
}
