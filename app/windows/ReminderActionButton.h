#pragma once

#include "KitButton.h"

/// One of the overlay's two capsule buttons: the accent-filled primary one (start) or the quiet
/// one (snooze). Its look changes only with hover.
class ReminderActionButton final : public KitButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderActionButton)

public:
    struct Options
    {
        bool primary = false;
    };
    ReminderActionButton(const QString &title, Options options, QWidget *parent = nullptr);

    static constexpr int fontSize = 14;
    static constexpr qreal horizontalPadding = 24;
    static constexpr qreal minimumWidth = 176;
    static constexpr qreal minimumHeight = 46;
    static constexpr qreal primaryShadowBlur = 8;
    static constexpr qreal quietShadowBlur = 4;
    static constexpr int hoverDurationMs = 140;

    QSize sizeHint() const override;

    /// Text, fill and outline for the primary or quiet button, `hover` from 0 (pointer
    /// elsewhere) to 1 (over it).
    struct Look
    {
        QColor text;
        QColor fill;
        QColor outline;
    };
    static Look look(bool primary, qreal hover);

protected:
    void paintButton(QPainter &painter) override;
    /// Kept while the fill under the title is opaque: the primary one at rest, the quiet one
    /// hovered.
    bool keepsDrawing() const override { return look(m_primary, hoverAmount()).fill.alpha() == 255; }

private:
    bool m_primary;
};
