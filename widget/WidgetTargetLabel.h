#pragma once

#include "WidgetSnapshot.h"
#include "WidgetText.h"
#include "WidgetTheme.h"

/// What the countdown aims at: the break's length, the next break's clock time or a dash;
/// a moon in front when quiet hours pushed the reminder out.
struct WidgetTargetLabel final
{
    WidgetSnapshot snapshot;
    qreal fontSize = 10.5;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    static constexpr qreal spacing = 3;

    QString text() const;
    bool showsMoon() const;
    WidgetText::Style style() const { return {fontSize, QFont::Medium, true}; }

    QSizeF size(const QPaintDevice &device) const;
    /// Draws the label centred in `rect`.
    void paint(QPainter &painter, const QRectF &rect) const;
};
