#pragma once

#include <QRectF>

#include "WidgetSnapshot.h"
#include "WidgetTheme.h"

#include <QPainter>

/// The large family: the dial, today's numbers beside the interval, and the practice card.
struct LargeWidgetView final
{
    WidgetSnapshot snapshot;
    Date date;
    Date now;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};
    /// Where the parts that move with `now` were drawn, when asked for.
    QRectF *liveArea = nullptr;

    void paint(QPainter &painter, const QRectF &rect) const;

private:
    qreal todayHeight(const QPaintDevice &device) const;
    void paintToday(QPainter &painter, const QRectF &rect) const;
    qreal intervalHeight(const QPaintDevice &device) const;
    void paintInterval(QPainter &painter, const QRectF &rect) const;
    qreal cardHeight(const QPaintDevice &device) const;
    void paintCard(QPainter &painter, const QRectF &rect) const;
};
