#pragma once

#include "KitButton.h"
#include "KitPainting.h"

/// The small capsule button (the quiet capsule style) in a neutral or an accent-tinted emphasis,
/// with its text and an optional symbol before or after it.
class QuietCapsuleButton final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietCapsuleButton)

public:
    enum class Emphasis { subtle, tinted };
    enum class SymbolPlacement { leading, trailing };

    /// The padding is the regular button's unless given; the small ones pass their own.
    struct Options
    {
        Emphasis emphasis = Emphasis::subtle;
        qreal verticalPadding = 7;
        qreal horizontalPadding = 12;
    };
    QuietCapsuleButton(const QString &text, Options options, QWidget *parent = nullptr);

    Emphasis emphasis() const { return m_emphasis; }
    /// A symbol beside the text: leading at the label's size, as an icon label shows it, or
    /// trailing at its own size and weight (a chevron). An empty name shows none.
    void setSymbol(const QString &name, SymbolPlacement placement = SymbolPlacement::leading,
                   qreal pixelSize = fontSize);

    static constexpr qreal fontSize = 12;
    static constexpr qreal leadingSymbolSpacing = 5;
    static constexpr qreal trailingSymbolSpacing = 4;
    static constexpr qreal disabledOpacity = 0.42;
    static constexpr qreal pressedScale = 0.98;
    static constexpr int hoverDurationMs = 120;
    static constexpr int pressDurationMs = 100;

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;
    /// The subtle fills are opaque; the tinted one and a disabled button are see-through.
    bool keepsDrawing() const override { return m_emphasis == Emphasis::subtle && isEnabled(); }
    QVariantList drawnFrom() const override
    {
        return {m_symbol.name, m_symbol.size, m_symbol.spacing, m_symbol.trailing};
    }

private:
    Emphasis m_emphasis;
    qreal m_verticalPadding;
    qreal m_horizontalPadding;
    KitPainting::SideSymbol m_symbol;
};
