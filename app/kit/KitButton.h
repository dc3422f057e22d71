#pragma once

#include "EaseOutTransition.h"
#include "HoverState.h"

#include <QAbstractButton>

class QPainter;

/// What the painted buttons share: their HoverState, the eased pressed flag, the ease-out
/// durations of both and no platform chrome. Subclasses paint and size themselves.
class KitButton : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KitButton)

public:
    HoverState &hover() { return m_hover; }
    EaseOutTransition &press() { return m_press; }

    /// A painted button is never squeezed below its natural size.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    KitButton(int hoverDurationMs, int pressDurationMs, QWidget *parent);

    /// The eased hover amount the look follows; nothing while disabled.
    qreal hoverAmount() const { return isEnabled() ? m_hover.progress() : 0.0; }
    qreal pressAmount() const { return m_press.progress(); }
    /// Fades the painting of a disabled button to `disabledOpacity` and shrinks that of a pressed
    /// one towards `pressedScale` about its centre, as far as the press has eased in.
    void applyEnabledAndPressed(QPainter &painter, qreal disabledOpacity, qreal pressedScale) const;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    HoverState m_hover;
    EaseOutTransition m_press;
};
