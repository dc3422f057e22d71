#pragma once

#include "WidgetTheme.h"

#include <QPainter>

/// A ring of sixty ticks that fill clockwise from the top with the progress, an arc inside
/// them and a knob at the arc's end.
struct WidgetDialRing final
{
    double progress = 0;
    bool isMuted = false;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    static constexpr int tickCount = 60;

    /// The ring's measures for an area; the shorter side sets every length.
    struct Geometry
    {
        QPointF centre;
        qreal outerRadius = 0;
        qreal majorLength = 0;
        qreal minorLength = 0;
        qreal gap = 0;
        qreal innerRadius = 0;
    };
    static Geometry geometry(const QSizeF &size);

    /// The progress limited to 0…1, a negative value or one that is no number counting as 0.
    static double clamped(double progress);
    /// The ticks in the accent colour: floor(60 p).
    static int filledTicks(double progress);

    /// Draws the base layer, then the progress layer, into `rect`.
    void paint(QPainter &painter, const QRectF &rect) const;

private:
    void paintBase(QPainter &painter, const Geometry &ring, double p) const;
    void paintProgress(QPainter &painter, const Geometry &ring, double p) const;
};
