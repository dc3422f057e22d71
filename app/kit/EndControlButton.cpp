/*
 * Sizes and paints a capsule button whose fill, outline and text blend from a resting colour to a
 * hovered one by the same eased amount. The base class supplies that amount, repaints while it
 * moves and may copy back a kept image, so the painting must read only what the base class tracks:
 * size, appearance, text, font and hover.
 */
#include "EndControlButton.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

EndControlButton::EndControlButton(const QString &title, QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs, .pressDurationMs = hoverDurationMs}, parent)
{
    setText(title);
    setFont(Theme::font(int(fontSize), QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize EndControlButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // A title 60 points wide gives 60 + 2 × 24 = 108; one of 30 gives 78 and is raised to 96.
    const qreal width = std::max(metrics.horizontalAdvance(text()) + 2 * horizontalPadding, minimumWidth);
    return {int(std::ceil(width)), int(std::ceil(std::max(metrics.height(), minimumHeight)))};
}

void EndControlButton::paintButton(QPainter &painter)
{
    const QRectF bounds = rect();
    const qreal amount = hover().progress();
    using KitPainting::mix;
    KitPainting::fill(painter, bounds, -1, mix(Theme::app.resolve(), Theme::soft.resolve(), amount));
    KitPainting::strokeInside(painter, bounds, -1, 1,
                              mix(Theme::line.resolve(), Theme::secondary.resolve(0.35), amount));
    painter.setFont(font());
    painter.setPen(mix(Theme::secondary.resolve(), Theme::ink.resolve(), amount));
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, text());
}
