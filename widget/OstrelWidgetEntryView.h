#pragma once

#include "OstrelEntry.h"
#include "WidgetFamily.h"
#include "WidgetLiveCountdown.h"
#include "WidgetTheme.h"

#include <QImage>
#include <QPainter>
#include <optional>

/// Draws one entry in a family: a whole-widget message or the family's layout, over the
/// widget's background.
struct OstrelWidgetEntryView final
{
    OstrelEntry entry;
    WidgetFamily family = WidgetFamily::systemSmall;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};
    /// The moment being drawn (at or after the entry's date); only the live timer reads it.
    Date now;
    /// When given, the countdown is handed over here instead of drawn.
    std::optional<WidgetLiveCountdown> *liveCountdown = nullptr;

    /// What a click anywhere on the widget opens.
    static constexpr auto openUrl = "ostrel://open";

    /// The message shown instead of a layout, or nothing when the layout is shown.
    std::optional<QString> message() const;

    void paint(QPainter &painter, const QRectF &rect) const;

    /// The entry at its own date in an image of the family's size, `scale` device pixels per logical one.
    static QImage render(const OstrelEntry &entry, WidgetFamily family, WidgetTheme::ColorScheme colorScheme,
                         qreal scale = 1);
};
