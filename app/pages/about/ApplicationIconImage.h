#pragma once

#include <QWidget>

/// The running application's own icon (its window icon), fitted into a square with rounded
/// corners; an empty square when the application has none.
class ApplicationIconImage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApplicationIconImage)

public:
    struct Options
    {
        qreal side = 0;
        qreal cornerRadius = 0;
    };
    explicit ApplicationIconImage(Options options, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_side;
    qreal m_cornerRadius;
};
