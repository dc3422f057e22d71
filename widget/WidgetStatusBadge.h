#pragma once

#include "WidgetSnapshot.h"
#include "WidgetText.h"
#include "WidgetTheme.h"

/// The dot and label that say what the widget counts, optionally in a capsule.
struct WidgetStatusBadge final
{
    WidgetSnapshot snapshot;
    bool showCapsule = false;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    static constexpr qreal dotSize = 5;
    static constexpr qreal spacing = 5;
    static constexpr qreal horizontalPadding = 8;
    static constexpr qreal verticalPadding = 3.5;
    static constexpr WidgetText::Style labelStyle{10.5, QFont::Medium};

    QString label() const;
    QColor dotColor() const;
    QColor labelColor() const;

    QSizeF size(const QPaintDevice &device) const;
    /// Draws the badge filling `rect` (a narrower rect shrinks the label).
    void paint(QPainter &painter, const QRectF &rect) const;
};
