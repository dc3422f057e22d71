/*
 * Draws a capsule button whose colours blend by two separate amounts, hover and selection.
 * Selecting only moves the selection transition, whose value changes ask for repaints, and
 * painting mixes the look afresh from both amounts. The size hint and the painting apply the same
 * paddings around the label, so they must change together.
 */
#include "EffectPickerPill.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

EffectPickerPill::EffectPickerPill(const QString &symbol, const QString &title, QWidget *parent)
    // A plain button: no pressed look of its own.
    : KitButton({.hoverDurationMs = hoverDurationMs}, parent)
    , m_symbol{symbol, symbolSize, spacing, false}
    , m_selection(selectionDurationMs)
{
    setText(title);
    setToolTip(title);
    setFont(Theme::font(int(fontSize), QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_selection, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void EffectPickerPill::setSelected(bool selected)
{
    m_selection.setOn(selected, *this);
    // Asks for a repaint even if the transition reports no value change.
    update();
}

QSize EffectPickerPill::sizeHint() const
{
    const QSizeF label = KitPainting::labelSize(font(), text(), m_symbol);
    // Rounded up so a fractional label still fits: 50.2 wide asks for 71.
    return {int(std::ceil(label.width() + 2 * horizontalPadding)),
            int(std::ceil(label.height() + 2 * verticalPadding))};
}

void EffectPickerPill::paintButton(QPainter &painter)
{
    using KitPainting::mix;
    const qreal selection = m_selection.progress();
    const qreal hover = hoverAmount();
    const QColor idleLabel = mix(Theme::secondary.resolve(), Theme::ink.resolve(), hover);
    const QColor idleFill = mix(Theme::softHover.resolve(0), Theme::softHover.resolve(), hover);
    // Selection is mixed over the hover result, so a fully selected pill looks the same with or
    // without the pointer.
    const QColor labelColor = mix(idleLabel, Theme::app.resolve(), selection);
    const QColor fill = mix(idleFill, Theme::accent.resolve(), selection);

    const QRectF bounds = rect();
    if (fill.alpha() > 0)
        KitPainting::fill(painter, bounds, -1, fill);

    const QRectF content =
        bounds.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    KitPainting::label(painter, content, font(), text(), m_symbol, labelColor);
}
