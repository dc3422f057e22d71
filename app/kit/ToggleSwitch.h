#pragma once

#include "EaseOutTransition.h"

#include <QAbstractButton>

/// A switch control tinted with the accent: a checkable button drawn as a track and a knob that
/// eases across when the state changes.
class ToggleSwitch final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToggleSwitch)

public:
    explicit ToggleSwitch(QWidget *parent = nullptr);

    EaseOutTransition &knob() { return m_knob; }

    static constexpr qreal trackWidth = 38;
    static constexpr qreal trackHeight = 22;
    static constexpr qreal knobInset = 2;
    static constexpr int durationMs = 140;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    EaseOutTransition m_knob;
};
