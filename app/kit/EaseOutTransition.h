#pragma once

#include <QVariantAnimation>
#include <QWidget>

/// A progress from 0 to 1 that eases out towards an on (1) or off (0) flag; views read progress()
/// and redraw on valueChanged.
class EaseOutTransition final : public QVariantAnimation
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EaseOutTransition)

public:
    explicit EaseOutTransition(int durationMs, QObject *parent = nullptr);

    bool isOn() const { return m_on; }
    /// Starts easing from the current progress towards the flag's end.
    void setOn(bool on);
    /// Sets the flag with its progress at the end at once, for a view not yet on screen.
    void jumpTo(bool on);
    /// Eases while `view` is on screen; a view not yet shown takes its look at once.
    void setOn(bool on, const QWidget &view);
    qreal progress() const { return m_progress; }

protected:
    void updateCurrentValue(const QVariant &value) override;

private:
    bool m_on = false;
    qreal m_progress = 0;
};
