/*
 * Paints the progress ring, then centres the countdown and its target label in it as one block.
 * The ring comes first because its face would otherwise be painted over the texts.
 */
#include "WidgetQuietDial.h"

#include "WidgetCountdown.h"
#include "WidgetDialRing.h"
#include "WidgetStatus.h"
#include "WidgetTargetLabel.h"

qreal WidgetQuietDial::innerWidth(qreal size)
{
    // Repeats the inner radius of WidgetDialRing::geometry() for a square, so both must change
    // together. For 132 it is 52.8 * 1.62, about 85.5.
    return (0.48 * size - std::max(0.044 * size, 5.0) - std::max(0.036 * size, 4.0)) * 1.62;
}

void WidgetQuietDial::paint(QPainter &painter, const QRectF &rect) const
{
    const QRectF frame(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    WidgetDialRing{snapshot.progress(date), WidgetStatus::isMuted(snapshot), theme}.paint(painter, frame);

    const qreal inner = innerWidth(size);
    const WidgetCountdown countdown{
        snapshot, date, now, shortFontSize, longFontSize, inner, WidgetCountdown::Alignment::center, theme};
    const WidgetTargetLabel target{snapshot, captionFontSize, theme};
    const QPaintDevice &device = *painter.device();
    const qreal countdownHeight = countdown.size(device).height();
    const qreal targetHeight = target.size(device).height();
    const qreal gap = spacing(size);
    const qreal left = frame.center().x() - inner / 2;
    const qreal top = frame.center().y() - (countdownHeight + gap + targetHeight) / 2;
    const QRectF countdownArea(left, top, inner, countdownHeight);
    // The countdown's height is reserved either way, so the target stands in the same place when
    // the countdown is handed over.
    if (liveCountdown)
        *liveCountdown = WidgetLiveCountdown{countdownArea, countdown};
    else
        countdown.paint(painter, countdownArea);
    target.paint(painter, QRectF(left, top + countdownHeight + gap, inner, targetHeight));
}
