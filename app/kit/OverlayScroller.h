#pragma once

#include "HoverState.h"

#include <QWidget>
#include <optional>

class QScrollBar;

/// A thin scroller laid over the right edge of a scrolled page in place of its scroll bar: it takes
/// no width from the page and shows only while the content is taller than the view. It draws the
/// bar's position and moves it: drag the thumb, or click above or below it to page.
class OverlayScroller final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverlayScroller)

public:
    /// Follows and drives `bar`, which its scroll area keeps up to date but no longer shows.
    explicit OverlayScroller(QScrollBar &bar, QWidget *parent = nullptr);

    /// Lays the scroller along the right edge of `view` (in the parent's coordinates).
    void placeAlong(const QRect &view);

    /// The thumb in the scroller's own coordinates; empty while nothing overflows.
    QRectF thumb() const;

    static constexpr int hitWidth = 12;
    static constexpr qreal thumbWidth = 6;
    static constexpr qreal activeThumbWidth = 8;
    static constexpr qreal edgeInset = 3;
    static constexpr qreal minimumThumbLength = 32;
    static constexpr qreal restingOpacity = 0.38;
    static constexpr qreal activeOpacity = 0.62;
    static constexpr int hoverDurationMs = 120;

    QSize sizeHint() const override { return {hitWidth, 0}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void followRange();
    qreal activeAmount() const;
    qreal trackLength() const;

    QScrollBar &m_bar;
    HoverState m_hover;
    /// While dragging: where in the thumb the pointer took hold of it.
    std::optional<qreal> m_grip;
};
