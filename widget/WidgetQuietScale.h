#pragma once

#include "WidgetTheme.h"

#include <QPainter>

/// A flat ruler of 25 ticks along the bottom of its area, filled from the left with the progress.
struct WidgetQuietScale final
{
    double progress = 0;
    bool isMuted = false;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    static constexpr int tickCount = 25;
    static constexpr qreal inset = 2.5;

    /// The usable length for an area `width` wide.
    static qreal usableLength(qreal width);
    /// Where tick `index` stands.
    static qreal tickX(int index, qreal width);
    /// Where the progress ends.
    static qreal endX(double progress, qreal width);
    /// The height of the baseline within an area `height` tall.
    static qreal baselineY(qreal height) { return height - 3; }

    void paint(QPainter &painter, const QRectF &rect) const;

private:
    void paintBase(QPainter &painter, const QSizeF &size, double p) const;
    void paintProgress(QPainter &painter, const QSizeF &size, double p) const;
};
