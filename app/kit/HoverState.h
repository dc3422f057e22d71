#pragma once

#include "EaseOutTransition.h"

#include <QObject>

/// Whether the pointer is over one control, with the eased progress its look follows.
class HoverState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverState)

public:
    explicit HoverState(int durationMs, QObject *parent = nullptr);

    bool isHovered() const { return m_isHovered; }
    void setHovered(bool hovered);

    /// 0 at rest, 1 fully hovered, eased in between.
    qreal progress() const { return m_transition.progress(); }
    EaseOutTransition &transition() { return m_transition; }

Q_SIGNALS:
    void changed();

private:
    bool m_isHovered = false;
    EaseOutTransition m_transition;
};
