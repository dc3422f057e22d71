#include "ReminderEffectStage.h"

#include "ReminderEffectPainter.h"
#include "ReminderEffectState.h"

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
    connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // No cross-fade: the next frame simply draws the new effect at the current time.
    if (m_state)
        connect(m_state, &ReminderEffectState::changed, this, qOverload<>(&QWidget::update));
}

QSize ReminderEffectStage::sizeHint() const
{
    return {560, 340};
}

void ReminderEffectStage::paintEvent(QPaintEvent *)
{
    if (!m_state)
        return;
    QPainter painter(this);
    ReminderEffectPainter::paint(painter, size(), m_clock.now().secondsSinceReferenceDate(),
                                 m_state->effect());
}

void ReminderEffectStage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_frameTimer.start();
}

void ReminderEffectStage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_frameTimer.stop();
}
