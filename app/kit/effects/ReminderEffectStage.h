#pragma once

#include "Clock.h"
#include "ReminderEffectPainter.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

class ReminderEffectState;

/// The animated backdrop of the reminder overlay and the full-screen rest: draws the effect of
/// the shared state at the wall-clock time, at most 30 frames a second and only while on
/// screen. Each frame repaints only where the drawing moved. It takes no pointer events, so
/// the content above it stays clickable.
class ReminderEffectStage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderEffectStage)

public:
    /// 1/30 s rounded up, so frames never come faster than 30 a second.
    static constexpr std::chrono::milliseconds frameInterval{34};

    /// `state` is observed, not owned; `clock` must outlive the stage.
    explicit ReminderEffectStage(ReminderEffectState *state, const Clock &clock = Clock::system(),
                                 QWidget *parent = nullptr);

    QSize sizeHint() const override;
    /// The veil about the centre laid over the effect, in the colour the stage is drawn on: the
    /// effect's circles take it into their own colours, so it need not be blended over them.
    void setVeil(const RadialFade &veil);
    const RadialFade &veil() const { return m_veil; }
    /// Where the frame on screen leaves colour that the veil still has to be laid over;
    /// elsewhere the stage is clear or veiled already.
    QRegion unveiledArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ReminderEffectPainter::Frame frameNow() const;
    void nextFrame();
    void restart();
    void updateSchedule();

    QPointer<ReminderEffectState> m_state;
    const Clock &m_clock;
    QTimer m_frameTimer;
    RadialFade m_veil;
    /// The frame on screen: every repaint draws it, so parts repainted for other views match.
    std::optional<ReminderEffectPainter::Frame> m_frame;
};
