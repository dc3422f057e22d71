#pragma once

#include "WidgetLiveCountdown.h"
#include "WidgetSnapshot.h"
#include "WidgetTheme.h"

#include <QPainter>
#include <optional>

/// The large family: the dial, today's numbers beside the interval, and the practice card.
struct LargeWidgetView final
{
    WidgetSnapshot snapshot;
    Date date;
    Date now;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};
    /// When given, the countdown is handed over here instead of drawn.
    std::optional<WidgetLiveCountdown> *liveCountdown = nullptr;

    void paint(QPainter &painter, const QRectF &rect) const;

private:
    qreal todayHeight(const QPaintDevice &device) const;
    void paintToday(QPainter &painter, const QRectF &rect) const;
    qreal intervalHeight(const QPaintDevice &device) const;
    void paintInterval(QPainter &painter, const QRectF &rect) const;
    qreal cardHeight(const QPaintDevice &device) const;
    void paintCard(QPainter &painter, const QRectF &rect) const;
};
