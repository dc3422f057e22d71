#pragma once

#include "BreakTimer.h"
#include "KitButton.h"

class WidgetShadow;

/// The round 68-point button of the rest controls: a symbol over a short title, in the accent.
/// It changes only with hover: no pressed and no disabled look of its own.
class RoundControlButton final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoundControlButton)

public:
    RoundControlButton(const QString &symbol, const QString &title, QWidget *parent = nullptr);

    /// The symbol of the pause/resume/again control in each break phase.
    static QString toggleSymbol(BreakTimer::Phase phase);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

    static constexpr qreal diameter = 68;
    static constexpr qreal symbolSize = 18;
    static constexpr qreal titleSize = 11;
    static constexpr qreal spacing = 4;
    static constexpr qreal restingShadowBlur = 4;
    static constexpr qreal hoveredShadowBlur = 8;
    static constexpr int hoverDurationMs = 140;

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;
    /// The circle's fill is opaque in every state.
    bool keepsDrawing() const override { return true; }
    QVariantList drawnFrom() const override { return {m_symbol}; }

private:
    QString m_symbol;
    WidgetShadow *m_shadow;
};
