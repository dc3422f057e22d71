#pragma once

#include "AppSettings.h"

#include <QWidget>

class AppModel;
class Clock;
class PageHeader;
class PrimaryButton;
class QuietCapsuleButton;
class QuietCard;
class QuietDial;
class QuietNoticeBanner;
class ReminderCountdownView;
class SectionTitle;
class StatBlock;
class StatusPill;
class SymbolLabel;
class ThemedLabel;
class TimeZoneProvider;

/// The page of the section "today": the break's state and dial, the next reminder with its
/// Reset, today's completed breaks and the current practice. It shows the model afresh on every
/// change and changes it only through its operations.
class TodayPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TodayPage)

public:
    explicit TodayPage(AppModel &model, QWidget *parent = nullptr);

    static constexpr qreal maxContentWidth = 940;
    static constexpr qreal spacing = 22;
    static constexpr int bodySpacing = 20;
    static constexpr int columnWidth = 310;
    static constexpr int columnSpacing = 16;
    static constexpr qreal dialCardPadding = 26;
    static constexpr qreal cardPadding = 20;
    static constexpr qreal cardCornerRadius = 18;
    static constexpr int dialContentMinimumHeight = 454;
    static constexpr qreal dialSize = 286;

    /// The localization key of the reminder status line for these settings.
    static QString reminderStatusKey(const AppSettings &settings);

private:
    QString text(QStringView key) const;
    QWidget *buildDialCard();
    QWidget *buildNextBreakCard();
    QWidget *buildRhythmCard();
    QWidget *buildPracticeCard();
    void refresh();

    AppModel &m_model;
    const Clock &m_clock;
    const TimeZoneProvider &m_calendar;

    PageHeader *m_header = nullptr;
    StatusPill *m_statusPill = nullptr;
    QuietDial *m_dial = nullptr;
    ThemedLabel *m_practiceLine = nullptr;
    PrimaryButton *m_mainButton = nullptr;

    SectionTitle *m_nextTitle = nullptr;
    ReminderCountdownView *m_countdown = nullptr;
    ThemedLabel *m_countdownOff = nullptr;
    ThemedLabel *m_clockText = nullptr;
    ThemedLabel *m_intervalText = nullptr;
    QuietNoticeBanner *m_quietNotice = nullptr;
    ThemedLabel *m_reminderStatus = nullptr;
    QuietCapsuleButton *m_resetButton = nullptr;

    SectionTitle *m_rhythmTitle = nullptr;
    StatBlock *m_breaks = nullptr;
    StatBlock *m_minutes = nullptr;

    SymbolLabel *m_practiceIcon = nullptr;
    ThemedLabel *m_practiceCaption = nullptr;
    ThemedLabel *m_practiceTitle = nullptr;
    ThemedLabel *m_practiceGuidance = nullptr;
    QuietCapsuleButton *m_changePractice = nullptr;
};
