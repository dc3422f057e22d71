/*
 * Paints a round progress gauge in two layers. The base layer puts down the face, the ticks not
 * yet filled and a thin circle; the progress layer then adds the filled ticks, the arc and a dot
 * at its end. Both split the ticks at the same count and get one geometry and one clamped progress
 * from paint(), so they meet without overlapping.
 */
#include "WidgetDialRing.h"

#include "Painting.h"

#include <QPainterPath>
#include <cmath>

namespace {
constexpr qreal knobRadius = 2.8;
constexpr qreal restDotRadius = 2.1;
constexpr double arcThreshold = 0.001;

bool isMajor(int tick)
{
    return tick % 5 == 0;
}

void drawTick(QPainter &painter, const WidgetDialRing::Geometry &ring, int tick, const QColor &color,
              qreal width)
{
    const qreal length = isMajor(tick) ? ring.majorLength : ring.minorLength;
    // Sixty ticks stand six degrees apart, and the -90 puts tick 0 at the top; tick 15 gets 0
    // degrees.
    const qreal angle = 6.0 * tick - 90.0;
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.drawLine(Painting::onCircle(ring.centre, ring.outerRadius - length, angle),
                     Painting::onCircle(ring.centre, ring.outerRadius, angle));
}
} // namespace

WidgetDialRing::Geometry WidgetDialRing::geometry(const QSizeF &size)
{
    const qreal m = std::min(size.width(), size.height());
    Geometry ring;
    ring.centre = QPointF(size.width() / 2, size.height() / 2);
    ring.outerRadius = 0.48 * m;
    // The minimums keep small dials legible and take over below a side of roughly 112. At 132 the
    // outer radius is 63.36, the major length 5.808 and the gap 4.752, which leaves an inner
    // radius of 52.8.
    ring.majorLength = std::max(0.044 * m, 5.0);
    ring.minorLength = std::max(0.025 * m, 2.8);
    ring.gap = std::max(0.036 * m, 4.0);
    ring.innerRadius = ring.outerRadius - ring.majorLength - ring.gap;
    return ring;
}

double WidgetDialRing::clamped(double progress)
{
    // std::clamp would hand NaN through, and turning that into an int in filledTicks() is
    // undefined.
    if (std::isnan(progress))
        return 0;
    return std::clamp(progress, 0.0, 1.0);
}

int WidgetDialRing::filledTicks(double progress)
{
    // Rounds down, so a tick fills only when its full share is reached: 0.99 gives 59.4 and
    // therefore 59 ticks.
    return std::clamp(int(std::floor(tickCount * clamped(progress))), 0, tickCount);
}

void WidgetDialRing::paint(QPainter &painter, const QRectF &rect) const
{
    const double p = clamped(progress);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // geometry() reckons the centre from the size alone, so the origin has to move to the area's
    // corner first.
    painter.translate(rect.topLeft());
    const Geometry ring = geometry(rect.size());
    paintBase(painter, ring, p);
    paintProgress(painter, ring, p);
    painter.restore();
}

void WidgetDialRing::paintBase(QPainter &painter, const Geometry &ring, double p) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.dialFace(0.72));
    const QRectF face(ring.centre.x() - ring.innerRadius, ring.centre.y() - ring.innerRadius,
                      2 * ring.innerRadius, 2 * ring.innerRadius);
    // Drawn once an entry, the face would start Qt's helper threads, which keep their heaps.
    Painting::inStrips(
        painter, face, [&] { painter.drawEllipse(face); }, Painting::roundStripRows);

    const int filled = filledTicks(p);
    for (int tick = 0; tick < tickCount; ++tick) {
        if (p > 0 && tick < filled)
            continue;
        if (isMajor(tick))
            drawTick(painter, ring, tick, theme.secondary(0.45), 1.3);
        else
            drawTick(painter, ring, tick, theme.line(), 0.85);
    }

    painter.setPen(QPen(theme.line(), 1));
    // The face's brush would otherwise fill this circle again, over the face.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring.centre, ring.innerRadius, ring.innerRadius);
}

void WidgetDialRing::paintProgress(QPainter &painter, const Geometry &ring, double p) const
{
    const int filled = filledTicks(p);
    if (p > 0) {
        for (int tick = 0; tick < filled; ++tick)
            drawTick(painter, ring, tick, theme.accent(), isMajor(tick) ? 1.35 : 0.9);
    }

    // Same angles as the ticks, not those of QPainterPath: 0.25 gives 0 degrees here, while the
    // arc below ends at 90 - 90 = 0 in Qt's counting.
    const qreal end = 360.0 * p - 90.0;
    const QPointF endPoint = Painting::onCircle(ring.centre, ring.innerRadius, end);
    painter.setPen(Qt::NoPen);
    if (p > arcThreshold) {
        // Qt turns positive angles counter-clockwise from three o'clock, so the top is +90 and a
        // clockwise sweep is negative.
        const qreal r = ring.innerRadius;
        const QRectF bounds(ring.centre.x() - r, ring.centre.y() - r, 2 * r, 2 * r);
        QPainterPath arc;
        arc.arcMoveTo(bounds, 90);
        arc.arcTo(bounds, 90, -360.0 * p);
        painter.setPen(QPen(theme.accent(), 2.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arc);
        // With the arc's pen still set, the knob would gain an outline and grow beyond its radius.
        painter.setPen(Qt::NoPen);
        painter.setBrush(isMuted ? theme.tertiary() : theme.accent());
        painter.drawEllipse(endPoint, knobRadius, knobRadius);
    } else {
        painter.setBrush(isMuted ? theme.tertiary() : theme.accent(0.65));
        painter.drawEllipse(endPoint, restDotRadius, restDotRadius);
    }
}
