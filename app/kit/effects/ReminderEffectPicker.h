#pragma once

#include "AppSettings.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>

class EffectPickerPill;
class ReminderEffectState;

/// The capsule row of one pill per reminder effect, shown on the reminder overlay and the
/// full-screen rest. It shows the effect of `state` and reports every tap through effectPicked(),
/// also on the pill already selected; the owner decides what a pick changes.
class ReminderEffectPicker final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderEffectPicker)

public:
    /// `state` is observed, not owned; the titles are in `language`.
    ReminderEffectPicker(ReminderEffectState *state, AppLanguage language, QWidget *parent = nullptr);

    static constexpr qreal inset = 4;
    static constexpr qreal spacing = 4;
    static constexpr qreal backgroundOpacity = 0.82;
    static constexpr qreal shadowBlur = 6;
    static constexpr qreal shadowOffset = 2;

Q_SIGNALS:
    void effectPicked(ReminderEffect effect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showSelection();

    QPointer<ReminderEffectState> m_state;
    QImage m_background;
    bool m_backgroundDark = false;
    std::array<EffectPickerPill *, allCases<ReminderEffect>().size()> m_pills{};
};
