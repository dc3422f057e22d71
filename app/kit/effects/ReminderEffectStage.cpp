/*
 * Animates the current reminder effect by keeping one frame and replacing it on a timer. nextFrame
 * compares the new frame with m_frame and invalidates only the difference, while paintEvent draws
 * the stored frame without advancing time. A change of effect, veil or size clears m_frame, so
 * that a fresh one is made. The timer runs only while ScreenCovers reports the stage on screen,
 * which is checked on show, on hide and when the covers change.
 */
#include "ReminderEffectStage.h"

#include "FrameClock.h"
#include "ReminderEffectPainter.h"
#include "ReminderEffectState.h"
#include "ScreenCovers.h"

#include <QPaintEvent>
#include <QPainter>

ReminderEffectStage::ReminderEffectStage(ReminderEffectState *state, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_clock(clock)
    , m_frameTimer(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(frameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, &ReminderEffectStage::nextFrame);
    // No cross-fade: the next frame simply draws the new effect at the current time.
    if (m_state)
        connect(m_state, &ReminderEffectState::changed, this, &ReminderEffectStage::restart);
    connect(&ScreenCovers::instance(), &ScreenCovers::changed, this, &ReminderEffectStage::updateSchedule);
}

ReminderEffectPainter::Frame ReminderEffectStage::frameNow() const
{
    return {size(), m_clock.now().secondsSinceReferenceDate(), m_state->effect(), m_veil};
}

void ReminderEffectStage::nextFrame()
{
    if (!m_state)
        return;
    ReminderEffectPainter::Frame next = frameNow();
    // Without an earlier frame there is nothing to compare with, so the whole stage is repainted.
    const QRegion changed = m_frame ? next.changedSince(*m_frame) : QRegion(rect());
    m_frame = std::move(next);
    update(changed);
    FrameClock::instance().frameDrawn();
}

void ReminderEffectStage::restart()
{
    m_frame.reset();
    update();
}

void ReminderEffectStage::updateSchedule()
{
    if (ScreenCovers::instance().isOnScreen(*this))
        m_frameTimer.start();
    else
        m_frameTimer.stop();
    FrameClock::instance().drive(*this, m_frameTimer.isActive());
}

QSize ReminderEffectStage::sizeHint() const
{
    return {560, 340};
}

void ReminderEffectStage::setVeil(const RadialFade &veil)
{
    // An equal veil must not clear the frame, or repeated calls would each repaint the whole
    // stage.
    if (veil == m_veil)
        return;
    m_veil = veil;
    restart();
}

QRegion ReminderEffectStage::unveiledArea() const
{
    return m_frame ? m_frame->unveiledCoverage() : QRegion(rect());
}

void ReminderEffectStage::paintEvent(QPaintEvent *event)
{
    if (!m_state)
        return;
    // A repaint can come before the first timer tick or after a reset. The frame made here is
    // kept, so the next tick can compare against it.
    if (!m_frame)
        m_frame = frameNow();
    QPainter painter(this);
    m_frame->paint(painter, event->region(), 1.0 / devicePixelRatioF());
}

void ReminderEffectStage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A frame carries the size it was made for, so the old one does not fit the resized stage.
    m_frame.reset();
}

void ReminderEffectStage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSchedule();
}

void ReminderEffectStage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateSchedule();
}
