/*
 * Measures and paints a status dot with its label, taking words and colours from the snapshot's
 * state. Callers can ask size() for the natural extent and pass paint() a rect; both use the same
 * paddings, so a rect of that size leaves the label its measured width. A running break gets the
 * stronger accent, and muted reminders the tertiary dot.
 */
#include "WidgetStatusBadge.h"

#include "WidgetStatus.h"
#include "WidgetStrings.h"

QString WidgetStatusBadge::label() const
{
    return WidgetStrings::text(WidgetStatus::labelKey(snapshot), snapshot.language);
}

QColor WidgetStatusBadge::dotColor() const
{
    if (WidgetStatus::isMuted(snapshot))
        return theme.tertiary();
    return WidgetStatus::isRunning(snapshot) ? theme.accent() : theme.accent(0.65);
}

QColor WidgetStatusBadge::labelColor() const
{
    return WidgetStatus::isRunning(snapshot) ? theme.accent() : theme.secondary();
}

QSizeF WidgetStatusBadge::size(const QPaintDevice &device) const
{
    const QSizeF text = WidgetText::size(label(), labelStyle, device);
    // A 40 by 13 label gives 50 by 13 here, and 66 by 20 with the capsule's padding.
    QSizeF content(dotSize + spacing + text.width(), std::max(dotSize, text.height()));
    if (showCapsule)
        content += QSizeF(2 * horizontalPadding, 2 * verticalPadding);
    return content;
}

void WidgetStatusBadge::paint(QPainter &painter, const QRectF &rect) const
{
    painter.save();
    QRectF content = rect;
    if (showCapsule) {
        const bool running = WidgetStatus::isRunning(snapshot);
        const qreal radius = rect.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(running ? theme.accentSoft() : theme.card());
        painter.drawRoundedRect(rect, radius, radius);
        // The border lies inside the outline.
        constexpr qreal border = 0.75;
        painter.setPen(QPen(running ? theme.accent(0.24) : theme.line(0.75), border));
        painter.setBrush(Qt::NoBrush);
        // A stroke straddles its path, so moving it in by half the width, 0.375, keeps it within
        // the fill; the radius shrinks equally to keep the corners parallel.
        const QRectF inset = rect.adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter.drawRoundedRect(inset, radius - border / 2, radius - border / 2);
        content = rect.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColor());
    painter.drawEllipse(QPointF(content.left() + dotSize / 2, content.center().y()), dotSize / 2,
                        dotSize / 2);
    painter.restore();

    const QRectF text = content.adjusted(dotSize + spacing, 0, 0, 0);
    WidgetText::draw(painter, text, label(), labelStyle, labelColor(), Qt::AlignLeft | Qt::AlignVCenter, 0.8);
}
