#pragma once

#include <QWidget>

/// A hairline of `Theme::line`, one point high and as wide as offered.
class QuietDivider final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietDivider)

public:
    explicit QuietDivider(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
