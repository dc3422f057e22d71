#pragma once

#include <QWidget>

/// A short monospaced text in the accent on a pale capsule, such as a break's length.
class DurationPill final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DurationPill)

public:
    explicit DurationPill(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }

    static constexpr qreal horizontalPadding = 11;
    static constexpr qreal verticalPadding = 6;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
