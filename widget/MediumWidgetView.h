#pragma once

#include <QRectF>

#include "WidgetSnapshot.h"
#include "WidgetTheme.h"

#include <QPainter>

/// The medium family: the dial beside today's numbers, the interval and the practice.
struct MediumWidgetView final
{
    WidgetSnapshot snapshot;
    Date date;
    Date now;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};
    /// Where the parts that move with `now` were drawn, when asked for.
    QRectF *liveArea = nullptr;

    void paint(QPainter &painter, const QRectF &rect) const;
};
