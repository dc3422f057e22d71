#pragma once

#include "Theme.h"

#include <QWidget>

/// A rectangle of a fixed size filled with a Theme colour: a short accent rule, a divider.
class FilledRule final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilledRule)

public:
    FilledRule(QSize size, const ThemeColor &color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemeColor m_color;
};
