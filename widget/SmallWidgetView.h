#pragma once

#include "WidgetLiveCountdown.h"
#include "WidgetSnapshot.h"
#include "WidgetTheme.h"

#include <QPainter>
#include <optional>

/// The small family: status, countdown and scale, with the practice and today's breaks below.
struct SmallWidgetView final
{
    WidgetSnapshot snapshot;
    Date date;
    Date now;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};
    /// When given, the countdown is handed over here instead of drawn.
    std::optional<WidgetLiveCountdown> *liveCountdown = nullptr;

    void paint(QPainter &painter, const QRectF &rect) const;
};
