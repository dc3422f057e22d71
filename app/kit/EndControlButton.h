#pragma once

#include "KitButton.h"

/// The capsule text button that ends or completes a break; at least 96 × 46 points, wider for a
/// long title. It changes only with hover.
class EndControlButton final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EndControlButton)

public:
    explicit EndControlButton(const QString &title, QWidget *parent = nullptr);

    static constexpr qreal fontSize = 13;
    static constexpr qreal horizontalPadding = 24;
    static constexpr qreal minimumWidth = 96;
    static constexpr qreal minimumHeight = 46;
    static constexpr int hoverDurationMs = 140;

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;
    /// The capsule's fill is opaque in every state.
    bool keepsDrawing() const override { return true; }
};
