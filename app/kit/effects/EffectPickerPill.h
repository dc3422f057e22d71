#pragma once

#include "EaseOutTransition.h"
#include "KitButton.h"
#include "KitPainting.h"

/// One pill of the reminder effect picker: a symbol and a title in a capsule, filled with the
/// accent while selected and with a soft fill under the pointer. Its tooltip is its title.
class EffectPickerPill final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EffectPickerPill)

public:
    EffectPickerPill(const QString &symbol, const QString &title, QWidget *parent = nullptr);

    const QString &symbol() const { return m_symbol.name; }
    bool isSelected() const { return m_selection.isOn(); }
    EaseOutTransition &selection() { return m_selection; }
    /// Eases into the new look once on screen; a pill not yet shown takes it at once.
    void setSelected(bool selected);

    static constexpr qreal fontSize = 11;
    static constexpr qreal symbolSize = 12;
    static constexpr qreal spacing = 5;
    static constexpr qreal horizontalPadding = 10;
    static constexpr qreal verticalPadding = 6;
    static constexpr int hoverDurationMs = 120;
    static constexpr int selectionDurationMs = 140;

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;
    /// Opaque once fully selected or hovered; at rest the label lies on the picker behind it.
    bool keepsDrawing() const override { return m_selection.progress() >= 1 || hoverAmount() >= 1; }
    QVariantList drawnFrom() const override { return {m_selection.progress()}; }

private:
    KitPainting::SideSymbol m_symbol;
    EaseOutTransition m_selection;
};
