#pragma once

#include <QRectF>

#include "WidgetSnapshot.h"
#include "WidgetTheme.h"

#include <QPainter>

/// The small family: status, countdown and scale, with the practice and today's breaks below.
struct SmallWidgetView final
{
    WidgetSnapshot snapshot;
    Date date;
    Date now;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};
    /// Where the parts that move with `now` were drawn, when asked for.
    QRectF *liveArea = nullptr;

    void paint(QPainter &painter, const QRectF &rect) const;
};
