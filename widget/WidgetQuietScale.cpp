/*
 * Draws a horizontal ruler whose base layer holds the line and the open ticks, and whose progress
 * layer adds the covered stretch and an end dot. Both layers place ticks through tickX() and share
 * the progress that paint() has clamped.
 */
#include "WidgetQuietScale.h"

#include "WidgetDialRing.h"

namespace {
constexpr qreal majorLength = 7.5;
constexpr qreal minorLength = 4.2;
constexpr qreal tickFoot = 1.5;
constexpr double lineThreshold = 0.001;

bool isMajor(int tick)
{
    // With 25 ticks this marks 0, 6, 12, 18 and 24, so both ends are long.
    return tick % 6 == 0;
}

void drawTick(QPainter &painter, qreal x, qreal baseline, int tick, const QColor &color, qreal width)
{
    const qreal length = isMajor(tick) ? majorLength : minorLength;
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.drawLine(QPointF(x, baseline - length), QPointF(x, baseline - tickFoot));
}
} // namespace

qreal WidgetQuietScale::usableLength(qreal width)
{
    // The minimum of 1 keeps the length positive in areas narrower than the two insets.
    return std::max(width - 2 * inset, 1.0);
}

qreal WidgetQuietScale::tickX(int index, qreal width)
{
    // 25 ticks enclose 24 gaps. At width 125 the usable length is 120, so tick 6 stands at 30 +
    // 2.5 = 32.5.
    return usableLength(width) * index / (tickCount - 1) + inset;
}

qreal WidgetQuietScale::endX(double progress, qreal width)
{
    const double p = WidgetDialRing::clamped(progress);
    return p >= 1 ? usableLength(width) + inset : usableLength(width) * p + inset;
}

void WidgetQuietScale::paint(QPainter &painter, const QRectF &rect) const
{
    const double p = WidgetDialRing::clamped(progress);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    paintBase(painter, rect.size(), p);
    paintProgress(painter, rect.size(), p);
    painter.restore();
}

void WidgetQuietScale::paintBase(QPainter &painter, const QSizeF &size, double p) const
{
    const qreal y = baselineY(size.height());
    painter.setPen(QPen(theme.line(), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(inset, y), QPointF(size.width() - inset, y));
    // The 3 is the inset plus half a pixel, matching the end + 0.5 limit in paintProgress(). At
    // width 125 and progress 0.5 it gives 63, so tick 12 at 62.5 is left out here.
    const qreal covered = usableLength(size.width()) * p + 3;
    for (int tick = 0; tick < tickCount; ++tick) {
        const qreal x = tickX(tick, size.width());
        if (p > 0 && x <= covered)
            continue;
        if (isMajor(tick))
            drawTick(painter, x, y, tick, theme.secondary(0.45), 1.2);
        else
            drawTick(painter, x, y, tick, theme.line(), 0.85);
    }
}

void WidgetQuietScale::paintProgress(QPainter &painter, const QSizeF &size, double p) const
{
    const qreal y = baselineY(size.height());
    const qreal end = endX(p, size.width());
    if (p > lineThreshold) {
        painter.setPen(QPen(theme.accent(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter.drawLine(QPointF(inset, y), QPointF(end, y));
        // Tick positions rise with the index, so the loop can stop at the first one past the end.
        for (int tick = 0; tick < tickCount && tickX(tick, size.width()) <= end + 0.5; ++tick)
            drawTick(painter, tickX(tick, size.width()), y, tick, theme.accent(), isMajor(tick) ? 1.25 : 0.9);
        // Clears the ticks' pen, which would widen the dot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(isMuted ? theme.tertiary() : theme.accent());
        painter.drawEllipse(QPointF(end, y), 2.4, 2.4);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isMuted ? theme.tertiary() : theme.accent(0.65));
        painter.drawEllipse(QPointF(end, y), 1.9, 1.9);
    }
}
