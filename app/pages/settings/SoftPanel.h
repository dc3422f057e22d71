#pragma once

#include <QWidget>

/// A rounded panel filled with `Theme::soft`: the quiet ground of a row inside a card.
class SoftPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoftPanel)

public:
    explicit SoftPanel(qreal cornerRadius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_cornerRadius;
};
