#pragma once

#include "AppSettings.h"

#include <QList>
#include <QWidget>
#include <array>
#include <optional>

class AppModel;
class QuietCapsuleButton;
class SectionTitle;
class SettingPresetPill;
class Stepper;
class ThemedLabel;

/// The reminder-interval card of the settings page: the preset pills, the custom stepper and
/// the test-reminder button.
class ReminderIntervalCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderIntervalCard)

public:
    explicit ReminderIntervalCard(AppModel &model, QWidget *parent = nullptr);

    /// Shows the model's settings.
    void refresh();

    /// The preset intervals in minutes, in the order shown.
    static constexpr std::array<qint64, 6> presets{1, 30, 40, 60, 90, 120};
    /// L("settings.minutes") with `minutes`, as pills and the stepper label read.
    static QString minutesText(qint64 minutes, AppLanguage language);

    static constexpr int spacing = 16;
    static constexpr int headerSpacing = 12;
    static constexpr int pillSpacing = 8;
    static constexpr int customSpacing = 12;
    static constexpr int customHorizontalPadding = 14;
    static constexpr int customVerticalPadding = 10;
    static constexpr qreal customCornerRadius = 11;
    static constexpr int stepperLabelPadding = 4;

private:
    QString text(QStringView key) const;
    void retranslate();

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    SectionTitle *m_title;
    QuietCapsuleButton *m_testReminder;
    QList<SettingPresetPill *> m_pills;
    ThemedLabel *m_customTitle;
    ThemedLabel *m_stepperLabel;
    Stepper *m_stepper;
    ThemedLabel *m_hint;
};
