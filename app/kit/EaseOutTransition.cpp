/*
 * Moves a progress value between 0 and 1 along an ease-out curve, driven by an on or off flag.
 */
#include "EaseOutTransition.h"

#include <QPointF>

EaseOutTransition::EaseOutTransition(int durationMs, QObject *parent)
    : QVariantAnimation(parent)
{
    setDuration(durationMs);
    // The standard ease-out timing curve, cubic Bézier (0, 0) (0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    setEasingCurve(curve);
}

void EaseOutTransition::setOn(bool on)
{
    // A repeated flag leaves a running ease alone instead of restarting it.
    if (on == m_on)
        return;
    m_on = on;
    stop();
    // Starting from the current progress keeps a reversal smooth: switched off at 0.4, it runs
    // from 0.4 down to 0 over the full duration.
    setStartValue(m_progress);
    setEndValue(on ? 1.0 : 0.0);
    start();
}

void EaseOutTransition::updateCurrentValue(const QVariant &value)
{
    // The base class calls this before it emits valueChanged, so a view redrawing on that signal
    // reads the new progress.
    m_progress = value.toReal();
}

void EaseOutTransition::jumpTo(bool on)
{
    stop();
    m_on = on;
    m_progress = on ? 1.0 : 0.0;
    setStartValue(m_progress);
    setEndValue(m_progress);
}

void EaseOutTransition::setOn(bool on, const QWidget &view)
{
    if (view.isVisible())
        setOn(on);
    else
        jumpTo(on);
}
