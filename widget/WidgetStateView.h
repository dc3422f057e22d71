#pragma once

#include "WidgetText.h"
#include "WidgetTheme.h"

/// The whole-widget message: the mark, the product name and one short text.
struct WidgetStateView final
{
    QString message;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    static constexpr qreal padding = 18;
    static constexpr qreal spacing = 10;
    static constexpr qreal markSize = 20;
    static constexpr qreal circleSize = 42;
    static constexpr int maxLines = 2;
    static constexpr WidgetText::Style nameStyle{14, QFont::DemiBold};
    static constexpr WidgetText::Style messageStyle{11};

    /// Draws the message centred in the whole of `rect`.
    void paint(QPainter &painter, const QRectF &rect) const;
};
