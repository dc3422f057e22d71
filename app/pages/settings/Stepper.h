#pragma once

#include <QWidget>

/// Up and down arrows that step a whole number by one within its bounds; a step past either
/// bound is not offered. The stepper shows the value it is given; a step emits stepped() with
/// the new value and the caller stores it and sets it back with setValue().
class Stepper final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Stepper)

public:
    Stepper(int minimum, int maximum, QWidget *parent = nullptr);

    int value() const { return m_value; }
    /// Shows `value` (kept within the bounds) without emitting stepped().
    void setValue(int value);
    bool canStepUp() const { return m_value < m_maximum; }
    bool canStepDown() const { return m_value > m_minimum; }
    /// Offers value + `direction` (1 or -1) when it lies within the bounds.
    void step(int direction);

    static constexpr qreal arrowsWidth = 15;
    static constexpr qreal arrowsHeight = 24;
    static constexpr qreal cornerRadius = 5;
    static constexpr qreal disabledOpacity = 0.3;

    QSize sizeHint() const override { return {int(arrowsWidth), int(arrowsHeight)}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void stepped(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// 1 for the upper half, -1 for the lower.
    int directionAt(QPointF position) const { return position.y() < rect().height() / 2.0 ? 1 : -1; }
    void paintArrow(QPainter &painter, const QRectF &half, int direction) const;

    int m_minimum;
    int m_maximum;
    int m_value;
    int m_pressed = 0;
};
