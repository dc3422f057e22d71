#pragma once

#include "AppSettings.h"

#include <QWidget>

class AppModel;
class Clock;
class EndControlButton;
class PracticeChip;
class QBoxLayout;
class QGridLayout;
class QSpacerItem;
class QVBoxLayout;
class QuietCapsuleButton;
class QuietDial;
class RadialVeil;
class ReminderEffectPicker;
class ReminderEffectStage;
class RoundControlButton;
class StatusPill;
class ThemedLabel;

/// The running break over a whole screen: the animated effect on the board colour, veiled
/// around the dial, under a column with the status, the exit button (Escape), the effect
/// picker, the dial, the guidance with the practice, and the pause/resume and end controls.
/// It follows every change of the model.
class FullScreenRestView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FullScreenRestView)

public:
    /// `model` and `clock` must outlive the view.
    FullScreenRestView(AppModel &model, const Clock &clock, QWidget *parent = nullptr);

    qreal dialSize() const { return m_dialSize; }

    static constexpr int columnSpacing = 20;
    static constexpr int guidanceSize = 20;
    static constexpr qreal guidanceLineSpacing = 7;
    static constexpr int guidanceMinimumHeight = 72;
    static constexpr int columnInset = 32;
    static constexpr int topBarInset = 32;
    static constexpr int topBarTop = 24;
    /// Least room between the centred effect picker and the status or the exit button.
    static constexpr int pickerClearance = 12;
    /// Between the status row and the picker when it takes a line of its own.
    static constexpr int pickerLineSpacing = 12;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildGuidance();
    QBoxLayout *buildControls();
    void showPicker(AppLanguage language);
    void placePicker();
    void refresh();
    void endPressed();
    void applyGeometry();

    AppModel &m_model;
    const Clock &m_clock;
    qreal m_dialSize = 0;

    ReminderEffectStage *m_stage;
    RadialVeil *m_veil;
    QWidget *m_column;
    QVBoxLayout *m_columnLayout = nullptr;
    QGridLayout *m_topBar = nullptr;
    StatusPill *m_status = nullptr;
    ReminderEffectPicker *m_picker = nullptr;
    AppLanguage m_pickerLanguage = AppLanguage::english;
    int m_pickerLine = 0;
    QuietCapsuleButton *m_exit = nullptr;
    QuietDial *m_dial;
    ThemedLabel *m_guidance = nullptr;
    PracticeChip *m_chip = nullptr;
    RoundControlButton *m_toggle = nullptr;
    EndControlButton *m_end = nullptr;
    /// Under the controls: keeps them clear of the pets' ground line on short screens.
    QSpacerItem *m_belowControls;
};
