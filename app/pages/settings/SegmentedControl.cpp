/*
 * Draws a row of equal segments and lets the user choose one by mouse or arrow keys. segmentRect()
 * is the one source of geometry, shared by painting and hit testing, so what is drawn is what can
 * be clicked. User input ends in choose(), which emits activated(), whereas setCurrentIndex()
 * changes the choice silently. An index of -1 means no segment, for both the current and the
 * pressed one.
 */
#include "SegmentedControl.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent)
{
    setFont(Theme::font(int(fontSize), QFont::Medium));
    // Tab reaches the control; a click doesn't take the focus.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SegmentedControl::setSegments(const QStringList &titles)
{
    if (titles == m_titles)
        return;
    // The current index stays as it was. The size hint depends on the titles, hence
    // updateGeometry().
    m_titles = titles;
    updateGeometry();
    update();
}

void SegmentedControl::setCurrentIndex(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    update();
}

QRectF SegmentedControl::segmentRect(int index) const
{
    if (m_titles.isEmpty())
        return {};
    // A width of 304 with three segments gives (304 - 4) / 3 = 100 each, starting at 2, 102 and
    // 202. The check above prevents a division by zero.
    const qreal width = (rect().width() - 2 * thumbInset) / m_titles.size();
    return {thumbInset + index * width, thumbInset, width, rect().height() - 2 * thumbInset};
}

int SegmentedControl::segmentAt(QPointF position) const
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (segmentRect(i).contains(position))
            return i;
    }
    return -1;
}

QSize SegmentedControl::sizeHint() const
{
    // Segments share the width equally, so the widest title sets every segment's width.
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString &title : m_titles)
        widest = std::max(widest, metrics.horizontalAdvance(title));
    // Three titles, the widest 40, need 3 * (40 + 28) + 4 = 208.
    const qreal width = m_titles.size() * (widest + 2 * segmentPadding) + 2 * thumbInset;
    return {int(std::ceil(width)), int(controlHeight)};
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    KitPainting::fill(painter, track, trackRadius, Theme::soft.resolve());
    KitPainting::strokeInside(painter, track, trackRadius, 1, Theme::line.resolve());

    // Reducing the radius by the inset, 8 - 2 = 6, keeps the thumb's corners concentric with the
    // track's.
    const qreal thumbRadius = trackRadius - thumbInset;
    painter.setFont(font());
    for (int i = 0; i < m_titles.size(); ++i) {
        const QRectF segment = segmentRect(i);
        const bool chosen = i == m_current;
        if (chosen) {
            KitPainting::fill(painter, segment, thumbRadius, Theme::app.resolve());
            KitPainting::strokeInside(painter, segment, thumbRadius, 1, Theme::line.resolve());
        } else if (i == m_pressed) {
            KitPainting::fill(painter, segment, thumbRadius, Theme::softHover.resolve());
        }
        painter.setPen(chosen ? Theme::ink.resolve() : Theme::secondary.resolve());
        painter.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine, m_titles[i]);
    }
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A press on the inset around the segments stores -1, so its release chooses nothing.
    m_pressed = segmentAt(event->position());
    update();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Only a release over the pressed segment chooses it, as a button click does.
    const int pressed = std::exchange(m_pressed, -1);
    update();
    if (pressed >= 0 && segmentAt(event->position()) == pressed)
        choose(pressed);
}

void SegmentedControl::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || m_titles.isEmpty())
        return QWidget::keyPressEvent(event);
    // Stops at the ends without wrapping; with nothing chosen (-1), either arrow gives 0. The
    // empty case must leave earlier, as std::clamp needs a lower bound no greater than the upper.
    choose(std::clamp(m_current + step, 0, int(m_titles.size()) - 1));
}

void SegmentedControl::choose(int index)
{
    if (index == m_current)
        return;
    // Set before the signal, so that a slot reading currentIndex() gets the new choice.
    m_current = index;
    update();
    Q_EMIT activated(index);
}
