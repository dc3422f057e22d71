#pragma once

#include "AppSettings.h"
#include "ReminderOverlayController.h"

#include <QWidget>

class Clock;
class QBoxLayout;
class QSpacerItem;
class QuietDial;
class RadialVeil;
class ReminderActionButton;
class ReminderEffectPicker;
class ReminderEffectStage;
class ReminderPracticeCard;
class ThemedLabel;

/// The content of the break reminder overlay: the animated effect on the board colour, veiled
/// around the centre, under a column with the status, the effect picker, a still dial at five
/// minutes, the invitation, the selected practice and the snooze and start buttons. Escape
/// snoozes and Return starts.
class BreakReminderView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BreakReminderView)

public:
    /// `effectState` is observed and must outlive the view, as must `clock`.
    BreakReminderView(const Practice &practice, AppLanguage language, ReminderEffectState &effectState,
                      ReminderOverlayCallbacks callbacks, const Clock &clock, QWidget *parent = nullptr);

    bool isCompact() const { return m_compact; }
    qreal dialSize() const { return m_dialSize; }

    static constexpr qreal columnSpacing = 24;
    static constexpr qreal compactColumnSpacing = 18;
    static constexpr int titleSize = 40;
    static constexpr int compactTitleSize = 34;
    static constexpr double dialDuration = 300;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildTopBar(ReminderEffectState &effectState);
    QWidget *buildTitleBlock();
    QBoxLayout *buildButtons();
    void applyGeometry();
    void invoke(const std::function<void()> &action) const;

    AppLanguage m_language;
    ReminderOverlayCallbacks m_callbacks;
    bool m_compact = false;
    qreal m_dialSize = 0;

    ReminderEffectStage *m_stage;
    RadialVeil *m_veil;
    QWidget *m_column;
    QBoxLayout *m_columnLayout;
    QuietDial *m_dial;
    ThemedLabel *m_title = nullptr;
    ReminderPracticeCard *m_card;
    ReminderActionButton *m_snooze = nullptr;
    ReminderActionButton *m_start = nullptr;
    /// Under the controls: keeps them clear of the pets' ground line on short screens.
    QSpacerItem *m_belowControls;
};
