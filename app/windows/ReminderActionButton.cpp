/*
 * Draws a text button in one of two looks, fixed at construction. A static function works out the
 * colours from that choice and the hover amount; painting and the header's test for an opaque fill
 * both go through it, so they agree at every step of the hover animation.
 */
#include "ReminderActionButton.h"

#include "KitPainting.h"
#include "ShapedText.h"
#include "Theme.h"
#include "WidgetShadow.h"

#include <QPainter>
#include <cmath>

ReminderActionButton::ReminderActionButton(const QString &title, Options options, QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs, .pressDurationMs = hoverDurationMs}, parent)
    , m_primary(options.primary)
{
    // Owned by the button.
    new WidgetShadow(
        this, Theme::cardShadow,
        {.blurRadius = m_primary ? primaryShadowBlur : quietShadowBlur, .offset = QPointF(0, 2)});
    setText(title);
    setFont(Theme::font(fontSize, QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ReminderActionButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // A title 100 wide comes to 148 with its padding and is raised to 176; one 150 wide gives 198.
    const qreal width = std::max(metrics.horizontalAdvance(text()) + 2 * horizontalPadding, minimumWidth);
    return {int(std::ceil(width)), int(std::ceil(std::max(metrics.height(), minimumHeight)))};
}

ReminderActionButton::Look ReminderActionButton::look(bool primary, qreal hover)
{
    using KitPainting::mix;
    // The outline is fully transparent at every hover amount, so paintButton skips its stroke for
    // the primary button.
    if (primary)
        return {Theme::app.resolve(), mix(Theme::accent.resolve(), Theme::accent.resolve(0.9), hover),
                Theme::accent.resolve(0)};
    return {mix(Theme::secondary.resolve(), Theme::ink.resolve(), hover),
            mix(Theme::app.resolve(0.92), Theme::soft.resolve(), hover),
            mix(Theme::line.resolve(), Theme::secondary.resolve(0.35), hover)};
}

void ReminderActionButton::paintButton(QPainter &painter)
{
    const QRectF bounds = rect();
    const Look colors = look(m_primary, hoverAmount());
    KitPainting::fill(painter, bounds, -1, colors.fill);
    if (colors.outline.alpha() > 0)
        KitPainting::strokeInside(painter, bounds, -1, 1, colors.outline);
    // The text call takes neither font nor colour, so both are set on the painter first.
    painter.setFont(font());
    painter.setPen(colors.text);
    ShapedText::drawLine(painter, bounds, Qt::AlignCenter, text());
}
