/*
 * Joins a hover flag to its eased transition: a real change starts the ease and then emits
 * changed(), a repeated value does neither.
 */
#include "HoverState.h"

HoverState::HoverState(int durationMs, QObject *parent)
    : QObject(parent)
    , m_transition(durationMs)
{}

void HoverState::setHovered(bool hovered)
{
    if (hovered == m_isHovered)
        return;
    m_isHovered = hovered;
    m_transition.setOn(hovered);
    Q_EMIT changed();
}
