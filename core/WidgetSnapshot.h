#pragma once

#include "AppSettings.h"
#include "Date.h"

#include <QByteArray>
#include <optional>

/// Everything the desktop widget shows, with absolute times so it can draw any later moment.
struct WidgetSnapshot final
{
    enum class BreakPhase { running, paused, completed };

    static constexpr double breakSpanSeconds = 300;

    Date updatedAt;
    bool desktopWidgetEnabled = true;
    bool remindersEnabled = true;
    std::optional<Date> nextBreakDate;
    qint64 intervalMinutes = 90;
    bool reminderDeferredByQuietHours = false;
    std::optional<BreakPhase> breakPhase;
    std::optional<Date> breakDeadline;
    std::optional<qint64> breakRemainingSeconds;
    QString practiceID;
    QString practiceTitle;
    qint64 completedCount = 0;
    qint64 completedMinutes = 0;
    AppLanguage language = AppLanguage::simplifiedChinese;

    /// Whole seconds left of what the widget counts down, nothing when it counts nothing.
    std::optional<qint64> countdownSeconds(Date at) const;
    /// When the current countdown ends (only for a running break or a planned reminder).
    std::optional<Date> countdownDeadline(Date at) const;
    /// How much of the current countdown has passed, 0…1.
    double progress(Date at) const;

    /// Compact JSON, optionals left out when absent.
    QByteArray toJson() const;
    static std::optional<WidgetSnapshot> fromJson(const QByteArray &bytes);

    bool operator==(const WidgetSnapshot &) const = default;
};

template <> struct RawValues<WidgetSnapshot::BreakPhase>
{
    static constexpr std::array<std::pair<WidgetSnapshot::BreakPhase, const char *>, 3> table{{
        {WidgetSnapshot::BreakPhase::running, "running"},
        {WidgetSnapshot::BreakPhase::paused, "paused"},
        {WidgetSnapshot::BreakPhase::completed, "completed"},
    }};
};
