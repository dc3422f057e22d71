#pragma once

#include <QScrollArea>

class OverlayScroller;
class QVBoxLayout;

/// The scrolling frame of a page: a column at most `maxWidth` wide, centred in the window,
/// padded 32 left and right, 30 at the top and 32 at the bottom, its children `spacing` apart.
/// A thin scroller over the right edge stands for the scroll bar, so the column sits at the same
/// place whether the page overflows or not.
class PageContainer final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageContainer)

public:
    struct Options
    {
        qreal maxWidth = 0;
        qreal spacing = 0;
    };
    explicit PageContainer(Options options, QWidget *parent = nullptr);

    /// The column's layout. Children added without alignment take the column's width; with
    /// Qt::AlignLeft they keep their natural width at the leading edge.
    QVBoxLayout *contentLayout() const { return m_layout; }
    QWidget *column() const { return m_column; }
    OverlayScroller &scroller() const { return *m_scroller; }

    static constexpr int horizontalPadding = 32;
    static constexpr int topPadding = 30;
    static constexpr int bottomPadding = 32;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_column;
    QVBoxLayout *m_layout;
    OverlayScroller *m_scroller;
};
