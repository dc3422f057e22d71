#include "KitButton.h"

#include "KitPainting.h"

#include <QEvent>
#include <QPainter>

KitButton::KitButton(int hoverDurationMs, int pressDurationMs, QWidget *parent)
    : QAbstractButton(parent)
    , m_hover(hoverDurationMs)
    , m_press(pressDurationMs)
{
    setFocusPolicy(Qt::TabFocus);
    const auto repaint = [this] { update(); };
    connect(&m_hover.transition(), &QVariantAnimation::valueChanged, this, repaint);
    connect(&m_press, &QVariantAnimation::valueChanged, this, repaint);
    connect(this, &QAbstractButton::pressed, this, [this] { m_press.setOn(true); });
    connect(this, &QAbstractButton::released, this, [this] { m_press.setOn(false); });
}

void KitButton::enterEvent(QEnterEvent *event)
{
    m_hover.setHovered(true);
    QAbstractButton::enterEvent(event);
}

void KitButton::leaveEvent(QEvent *event)
{
    m_hover.setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void KitButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void KitButton::hideEvent(QHideEvent *event)
{
    // Shown again, a control starts from rest, whatever the pointer did while it was away.
    m_hover.setHovered(false);
    m_hover.transition().jumpTo(false);
    m_press.jumpTo(false);
    QAbstractButton::hideEvent(event);
}

void KitButton::applyEnabledAndPressed(QPainter &painter, qreal disabledOpacity, qreal pressedScale) const
{
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    KitPainting::scaleAbout(painter, rect(), 1 - (1 - pressedScale) * pressAmount());
}
