#pragma once

#include "AppSettings.h"
#include "EaseOutTransition.h"

#include <QDateTime>
#include <QList>
#include <QWidget>
#include <optional>

class AppModel;
class QGraphicsOpacityEffect;
class QVBoxLayout;
class QuietCapsuleButton;
class QuietHoursPeriodRow;
class SectionTitle;
class SettingPresetPill;
class SettingToggleRow;
class ThemedLabel;

/// The quiet-hours card of the settings page: the switch, the presets and the custom periods.
/// Every control stays usable while quiet hours are off; the details are only dimmed.
class QuietHoursCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuietHoursCard)

public:
    explicit QuietHoursCard(AppModel &model, QWidget *parent = nullptr);

    /// Shows the model's settings.
    void refresh();

    /// The periods the card lists: the stored list (even an empty one), else the periods of the
    /// preset in use, else none; whether quiet hours are on plays no part.
    static QList<QuietHoursPeriod> quietPeriods(const AppSettings &settings);
    /// Whether `periods` has the times of `preset`, position by position; identifiers aside.
    static bool matchesPreset(const QList<QuietHoursPeriod> &periods, const QuietHours &preset);

    QWidget *detailBlock() const { return m_detail; }
    /// The details' opacity as drawn now.
    qreal detailOpacity() const;
    EaseOutTransition &fade() { return m_fade; }
    QList<QuietHoursPeriodRow *> periodRows() const { return m_periodRows; }

    static constexpr int spacing = 14;
    static constexpr int groupSpacing = 10;
    static constexpr int pillSpacing = 8;
    static constexpr int headerSpacing = 8;
    static constexpr int rowSpacing = 8;
    static constexpr int emptyPadding = 6;
    static constexpr qreal dimmedOpacity = 0.52;
    static constexpr int fadeDurationMs = 160;

private:
    QString text(QStringView key) const;
    void retranslate();
    void showRows(const QList<QuietHoursPeriod> &periods);
    QDateTime now() const;

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    SectionTitle *m_title;
    SettingToggleRow *m_toggle;
    QWidget *m_detail;
    QGraphicsOpacityEffect *m_detailEffect;
    EaseOutTransition m_fade;
    ThemedLabel *m_presetsTitle;
    QList<SettingPresetPill *> m_presetPills;
    ThemedLabel *m_customTitle;
    QuietCapsuleButton *m_add;
    QWidget *m_empty;
    ThemedLabel *m_emptyText;
    QWidget *m_rowsBox;
    QVBoxLayout *m_rows;
    QList<QuietHoursPeriodRow *> m_periodRows;
};
