#pragma once

#include "CachedDrawing.h"
#include "EaseOutTransition.h"
#include "HoverState.h"

#include <QAbstractButton>
#include <QFont>
#include <QVariantList>

class QPainter;

/// What the painted buttons share: their HoverState, the eased pressed flag, the ease-out
/// durations of both, no platform chrome, and a focus ring while focused from the keyboard.
/// Subclasses paint and size themselves.
class KitButton : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KitButton)

public:
    HoverState &hover() { return m_hover; }
    EaseOutTransition &press() { return m_press; }

    /// A painted button is never squeezed below its natural size.
    QSize minimumSizeHint() const override { return sizeHint(); }

    /// Whether the focus ring shows: focused by Tab, Backtab or a shortcut, not by a click.
    bool showsFocusRing() const { return hasFocus() && m_keyboardFocus; }

    static constexpr qreal focusRingWidth = 2;
    static constexpr qreal focusRingInnerWidth = 1.5;

protected:
    /// How long the hover and the pressed flag take to ease in or out; none at all unless given.
    struct Options
    {
        int hoverDurationMs = 0;
        int pressDurationMs = 0;
    };
    KitButton(Options options, QWidget *parent);

    /// The eased hover amount the look follows; nothing while disabled.
    qreal hoverAmount() const { return isEnabled() ? m_hover.progress() : 0.0; }
    qreal pressAmount() const { return m_press.progress(); }
    /// Fades the painting of a disabled button to `disabledOpacity` and shrinks that of a pressed
    /// one towards `pressedScale` about its centre, as far as the press has eased in.
    void applyEnabledAndPressed(QPainter &painter, qreal disabledOpacity, qreal pressedScale) const;

    /// Paints the button on an antialiased painter of its own; the focus ring goes on top.
    virtual void paintButton(QPainter &painter) = 0;
    /// The corner radius of the outline the focus ring follows; a capsule unless overridden.
    virtual qreal focusCornerRadius() const { return -1; }
    /// Whether the drawing is kept as an image (CachedDrawing) for the animations passing under
    /// the button: only while each text and symbol in it lies on an opaque fill of its own. Text
    /// antialiased onto the window blends gamma-corrected against the opaque colours under it,
    /// which text drawn onto a transparent image cannot.
    virtual bool keepsDrawing() const { return false; }
    /// For a button that keeps its drawing: what its painting reads beyond the size, the scale,
    /// the appearance, the text, the font, and the enabled, hover, press and focus ring states.
    virtual QVariantList drawnFrom() const { return {}; }

    void paintEvent(QPaintEvent *event) final;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /// Everything a kept drawing was drawn from but its size and scale.
    struct DrawingKey
    {
        bool dark;
        bool enabled;
        bool focusRing;
        qreal hover;
        qreal press;
        QString text;
        QFont font;
        QVariantList details;
        bool operator==(const DrawingKey &) const = default;
    };
    void paintWhole(QPainter &painter);

    HoverState m_hover;
    EaseOutTransition m_press;
    bool m_keyboardFocus = false;
    CachedDrawing<DrawingKey> m_drawing;
};
