#pragma once

#include "EaseOutTransition.h"
#include "HoverState.h"

#include <QAbstractButton>

/// What the painted buttons share: their HoverState, the eased pressed flag, the ease-out
/// durations of both and no platform chrome. Subclasses paint and size themselves.
class KitButton : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KitButton)

public:
    HoverState &hover() { return m_hover; }
    EaseOutTransition &press() { return m_press; }

protected:
    KitButton(int hoverDurationMs, int pressDurationMs, QWidget *parent);

    /// The eased hover amount the look follows; nothing while disabled.
    qreal hoverAmount() const { return isEnabled() ? m_hover.progress() : 0.0; }
    qreal pressAmount() const { return m_press.progress(); }

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    HoverState m_hover;
    EaseOutTransition m_press;
};
