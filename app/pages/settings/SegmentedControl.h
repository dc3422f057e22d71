#pragma once

#include <QStringList>
#include <QWidget>

/// Mutually exclusive segments on a soft track, the chosen one raised on the card colour.
class SegmentedControl final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentedControl)

public:
    explicit SegmentedControl(QWidget *parent = nullptr);

    void setSegments(const QStringList &titles);
    QStringList segments() const { return m_titles; }
    int currentIndex() const { return m_current; }
    /// Shows `index` as chosen without emitting activated().
    void setCurrentIndex(int index);
    /// The segment under `position`, or -1.
    int segmentAt(QPointF position) const;
    QRectF segmentRect(int index) const;

    static constexpr qreal controlHeight = 28;
    static constexpr qreal fontSize = 12;
    static constexpr qreal trackRadius = 8;
    static constexpr qreal thumbInset = 2;
    static constexpr qreal segmentPadding = 14;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    /// The user chose a segment other than the current one.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int index);

    QStringList m_titles;
    int m_current = -1;
    int m_pressed = -1;
};
