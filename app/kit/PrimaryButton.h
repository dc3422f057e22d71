#pragma once

#include "KitButton.h"

/// The wide accent button (the primary button style): its text on an accent capsule that takes
/// all the width offered.
class PrimaryButton final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrimaryButton)

public:
    explicit PrimaryButton(const QString &text, QWidget *parent = nullptr);

    static constexpr qreal fontSize = 14;
    static constexpr qreal verticalPadding = 13;
    static constexpr qreal horizontalPadding = 18;
    static constexpr qreal hoveredOpacity = 0.9;
    static constexpr qreal disabledOpacity = 0.45;
    static constexpr qreal pressedScale = 0.985;
    static constexpr int hoverDurationMs = 140;
    static constexpr int pressDurationMs = 140;

    QSize sizeHint() const override;

protected:
    void paintButton(QPainter &painter) override;
};
