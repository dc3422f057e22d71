#pragma once

#include "WidgetText.h"
#include "WidgetTheme.h"

/// A number over its unit.
struct WidgetMetricItem final
{
    QString value;
    QString unit;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    static constexpr qreal spacing = 1;
    static constexpr WidgetText::Style valueStyle{21, QFont::Light, true};
    static constexpr WidgetText::Style unitStyle{10, QFont::Medium};

    QSizeF size(const QPaintDevice &device) const;
    /// Draws the item at the left of `rect`, centred vertically.
    void paint(QPainter &painter, const QRectF &rect) const;
};
