#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

/// A row whose items line up on the first baseline of their text, tops pushed down as needed.
class BaselineRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaselineRow)

public:
    explicit BaselineRow(int spacing, QWidget *parent = nullptr);

    /// `baseline` is the distance from the widget's top to its first baseline.
    void addWidget(QWidget *widget, qreal baseline, int stretch = 0);
    /// A flexible space at least `minimum` wide.
    void addStretch(int minimum);

    /// The first baseline of a line of text set in `font` at the top of its widget.
    static qreal baselineOf(const QFont &font);

private:
    struct Item
    {
        QVBoxLayout *slot;
        qreal baseline;
    };
    void realign();

    QHBoxLayout *m_layout;
    QList<Item> m_items;
};
