#pragma once

#include "WidgetTheme.h"

#include <QImage>
#include <QPainter>

/// The product's mark: the "MenuBarIcon" image as a template in the accent colour, or a dotted
/// circle symbol where that image is missing.
struct WidgetBrandMark final
{
    qreal size = 12;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    /// Draws the mark in a `size` square centred in `rect`.
    void paint(QPainter &painter, const QRectF &rect) const;

    /// The icon, loaded once per process; null when there is none.
    static const QImage &icon();
};
