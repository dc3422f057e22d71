#pragma once

#include "WidgetLiveCountdown.h"
#include "WidgetSnapshot.h"
#include "WidgetTheme.h"

#include <QPainter>
#include <optional>

/// The dial ring with the countdown and its target inside.
struct WidgetQuietDial final
{
    WidgetSnapshot snapshot;
    Date date;
    Date now;
    qreal size = 132;
    qreal shortFontSize = 22;
    qreal longFontSize = 16.5;
    qreal captionFontSize = 9.5;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};
    /// When given, the countdown is handed over here instead of drawn.
    std::optional<WidgetLiveCountdown> *liveCountdown = nullptr;

    /// The width of the texts: 1.62 times the radius of the ring's inner circle.
    static qreal innerWidth(qreal size);
    /// The gap between the countdown and its target.
    static qreal spacing(qreal size) { return size >= 160 ? 5 : 3; }

    /// Draws the dial in a `size` square centred in `rect`.
    void paint(QPainter &painter, const QRectF &rect) const;
};
