/*
 * Paints a compact button from a set of three colours chosen by emphasis and eased by the hover
 * and press amounts of its base class. The symbol set by setSymbol() feeds both the size hint and
 * the painting, which must agree on font, symbol and padding for the label to fit.
 */
#include "QuietCapsuleButton.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QPainter>
#include <cmath>

namespace {

// The colours of one paint, worked out anew each time so that they follow the theme and the
// easing.
struct CapsuleLook
{
    QColor fill;
    QColor border;
    QColor label;
};

/// The look of one emphasis for eased hover and press amounts (pressed wins over hovered for the
/// fill; the border follows hover alone).
CapsuleLook look(QuietCapsuleButton::Emphasis emphasis, qreal hover, qreal press)
{
    using KitPainting::mix;
    if (emphasis == QuietCapsuleButton::Emphasis::tinted) {
        // Hovering raises the fill from 0.75 to full opacity, and pressing takes it to 0.85, so a
        // press on a hovered button lightens it slightly instead of deepening it further.
        const QColor fill = mix(Theme::pale.resolve(0.75), Theme::pale.resolve(), hover);
        return {mix(fill, Theme::pale.resolve(0.85), press),
                mix(Theme::accent.resolve(0.18), Theme::accent.resolve(0.35), hover),
                Theme::accent.resolve()};
    }
    // Here the border stays the same throughout and the label's colour answers the hover instead;
    // the press changes the fill alone.
    const QColor fill = mix(Theme::app.resolve(), Theme::soft.resolve(), hover);
    return {mix(fill, Theme::softHover.resolve(), press), Theme::line.resolve(),
            mix(Theme::secondary.resolve(), Theme::ink.resolve(), hover)};
}

} // namespace

QuietCapsuleButton::QuietCapsuleButton(const QString &text, Options options, QWidget *parent)
    : KitButton({.hoverDurationMs = hoverDurationMs, .pressDurationMs = pressDurationMs}, parent)
    , m_emphasis(options.emphasis)
    , m_verticalPadding(options.verticalPadding)
    , m_horizontalPadding(options.horizontalPadding)
{
    setText(text);
    setFont(Theme::font(int(fontSize), QFont::Medium));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QuietCapsuleButton::setSymbol(const QString &name, SymbolPlacement placement, qreal pixelSize)
{
    const bool leading = placement == SymbolPlacement::leading;
    // The last field tells the painting which side the symbol is on; the gap to the text depends
    // on that side too, 5 before it and 4 after it.
    m_symbol = {name, pixelSize, leading ? leadingSymbolSpacing : trailingSymbolSpacing, !leading};
    // The symbol counts towards the size hint, and the fixed size policy means the button only
    // changes width when the layout is told.
    updateGeometry();
    update();
}

QSize QuietCapsuleButton::sizeHint() const
{
    const QSizeF label = KitPainting::labelSize(font(), text(), m_symbol);
    // Rounded up to whole pixels so the label keeps its full measure: 50.3 with a padding of 12
    // gives 74.3, hence 75.
    return {int(std::ceil(label.width() + 2 * m_horizontalPadding)),
            int(std::ceil(label.height() + 2 * m_verticalPadding))};
}

void QuietCapsuleButton::paintButton(QPainter &painter)
{
    const QRectF bounds = rect();
    applyEnabledAndPressed(painter, disabledOpacity, pressedScale);

    const CapsuleLook colors = look(m_emphasis, hoverAmount(), pressAmount());
    KitPainting::fill(painter, bounds, -1, colors.fill);
    KitPainting::strokeInside(painter, bounds, -1, 1, colors.border);

    const QRectF content =
        bounds.adjusted(m_horizontalPadding, m_verticalPadding, -m_horizontalPadding, -m_verticalPadding);
    KitPainting::label(painter, content, font(), text(), m_symbol, colors.label);
}
