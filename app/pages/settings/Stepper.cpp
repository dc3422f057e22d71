/*
 * Draws a two-part arrow control and turns clicks and arrow keys into stepped() signals. Both
 * inputs end in step(), which checks the bounds and emits the proposed value without storing it.
 * The shown number moves only when the caller answers with setValue(), and m_pressed remembers the
 * held half between press and release.
 */
#include "Stepper.h"

#include "KitPainting.h"
#include "Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace {
constexpr qreal arrowHalfWidth = 3.5;
constexpr qreal arrowHeight = 2.5;
constexpr qreal arrowLineWidth = 1.5;
} // namespace

Stepper::Stepper(int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(minimum)
{
    // Tab reaches the stepper for the arrow keys, while a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Stepper::setValue(int value)
{
    // std::clamp needs the minimum not to exceed the maximum. With bounds 1 and 10, a value of 12
    // is kept as 10.
    value = std::clamp(value, m_minimum, m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void Stepper::step(int direction)
{
    if ((direction > 0 && !canStepUp()) || (direction < 0 && !canStepDown()))
        return;
    // m_value stays as it is: at 5, step(1) emits 6, and emits 6 again if the caller has not set
    // the new value.
    Q_EMIT stepped(m_value + (direction > 0 ? 1 : -1));
}

void Stepper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    KitPainting::fill(painter, bounds, cornerRadius, Theme::app.resolve());
    const QRectF upper(bounds.left(), bounds.top(), bounds.width(), bounds.height() / 2);
    const QRectF lower(bounds.left(), upper.bottom(), bounds.width(), bounds.height() / 2);
    if (m_pressed != 0) {
        painter.save();
        // The full rounded shape is filled again but clipped to one half, so the highlight follows
        // the outer corners and ends straight at the middle.
        painter.setClipRect(m_pressed > 0 ? upper : lower);
        KitPainting::fill(painter, bounds, cornerRadius, Theme::softHover.resolve());
        painter.restore();
    }
    KitPainting::strokeInside(painter, bounds, cornerRadius, 1, Theme::line.resolve());
    painter.fillRect(QRectF(bounds.left() + 3, upper.bottom() - 0.5, bounds.width() - 6, 1),
                     Theme::line.resolve());
    paintArrow(painter, upper, 1);
    paintArrow(painter, lower, -1);
}

void Stepper::paintArrow(QPainter &painter, const QRectF &half, int direction) const
{
    const bool offered = direction > 0 ? canStepUp() : canStepDown();
    const QPointF centre = half.center();
    // y grows downwards, so the sign flips the chevron: around a centre at 6 the up arrow has its
    // tip at 4.75 and its base at 7.25.
    const qreal tip = centre.y() - direction * arrowHeight / 2;
    const qreal base = centre.y() + direction * arrowHeight / 2;
    QPainterPath chevron;
    chevron.moveTo(centre.x() - arrowHalfWidth, base);
    chevron.lineTo(centre.x(), tip);
    chevron.lineTo(centre.x() + arrowHalfWidth, base);
    QPen pen(Theme::accent.resolve(offered ? 1.0 : disabledOpacity), arrowLineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(chevron, pen);
}

void Stepper::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int direction = directionAt(event->position());
    // A half whose bound is reached records 0, so it neither lights up nor steps on release.
    m_pressed = (direction > 0 ? canStepUp() : canStepDown()) ? direction : 0;
    update();
}

void Stepper::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const int pressed = std::exchange(m_pressed, 0);
    update();
    // Releasing outside or over the other half cancels the step. The rect() test is needed because
    // directionAt() looks at y alone and would give a half for a point beside the widget too.
    if (pressed != 0 && rect().contains(event->position().toPoint()) &&
        directionAt(event->position()) == pressed)
        step(pressed);
}

void Stepper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        step(1);
    else if (event->key() == Qt::Key_Down)
        step(-1);
    else
        QWidget::keyPressEvent(event);
}
