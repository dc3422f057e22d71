#pragma once

#include "Theme.h"

#include <QWidget>

/// A small filled circle in a Theme colour: the mark of a status line.
class StatusDot final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusDot)

public:
    explicit StatusDot(qreal diameter, const ThemeColor &color, QWidget *parent = nullptr);

    /// `opacity` multiplies the colour's own alpha.
    void setColor(const ThemeColor &color, qreal opacity = 1.0);
    /// The colour as drawn in the appearance in force.
    QColor color() const { return m_color.resolve(m_opacity); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemeColor m_color;
    qreal m_opacity = 1.0;
};
