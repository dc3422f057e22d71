#pragma once

#include "WidgetTheme.h"

#include <QPainter>

class QSvgRenderer;

/// The product's mark: the "MenuBarIcon" artwork as a template in the accent colour, or a dotted
/// circle symbol where that artwork is missing.
struct WidgetBrandMark final
{
    qreal size = 12;
    WidgetTheme theme{WidgetTheme::ColorScheme::light};

    /// Draws the mark in a `size` square centred in `rect`.
    void paint(QPainter &painter, const QRectF &rect) const;

    /// The artwork, loaded once per process; nullptr when there is none.
    static QSvgRenderer *icon();
};
