#pragma once

#include "QuietHours.h"
#include "RawValue.h"

#include <QLocale>
#include <optional>

enum class AppLanguage { english, simplifiedChinese, traditionalChinese, japanese, french };
enum class ThemePreference { system, light, dark };
enum class ReminderEffect { soundRipple, pixelPets, breathingAura, fireflies };

template <> struct RawValues<AppLanguage>
{
    static constexpr std::array<std::pair<AppLanguage, const char *>, 5> table{{
        {AppLanguage::english, "en"},
        {AppLanguage::simplifiedChinese, "zh-Hans"},
        {AppLanguage::traditionalChinese, "zh-Hant"},
        {AppLanguage::japanese, "ja"},
        {AppLanguage::french, "fr"},
    }};
};

template <> struct RawValues<ThemePreference>
{
    static constexpr std::array<std::pair<ThemePreference, const char *>, 3> table{{
        {ThemePreference::system, "system"},
        {ThemePreference::light, "light"},
        {ThemePreference::dark, "dark"},
    }};
};

template <> struct RawValues<ReminderEffect>
{
    static constexpr std::array<std::pair<ReminderEffect, const char *>, 4> table{{
        {ReminderEffect::soundRipple, "sound-ripple"},
        {ReminderEffect::pixelPets, "pixel-pets"},
        {ReminderEffect::breathingAura, "breathing-aura"},
        {ReminderEffect::fireflies, "fireflies"},
    }};
};

/// The language's own name for itself, never translated.
QString displayName(AppLanguage language);
/// The locale whose identifier is the language's raw value.
QLocale locale(AppLanguage language);

/// The whole of the user's configuration.
struct AppSettings final
{
    qint64 reminderIntervalMinutes = 90;
    bool quietHoursEnabled = true;
    qint64 quietHoursPresetIndex = 0;
    std::optional<QList<QuietHoursPeriod>> quietHoursPeriods;
    bool remindersEnabled = true;
    bool fullScreenReminderEnabled = true;
    bool soundEnabled = true;
    bool launchAtLogin = false;
    bool desktopWidgetEnabled = true;
    QString selectedPracticeID;
    ReminderEffect reminderEffect = ReminderEffect::soundRipple;
    ThemePreference themePreference = ThemePreference::system;
    AppLanguage language = AppLanguage::simplifiedChinese;

    static constexpr qint64 defaultReminderIntervalMinutes = 90;
    static constexpr qint64 minimumReminderIntervalMinutes = 1;
    static constexpr qint64 maximumReminderIntervalMinutes = 240;

    static AppSettings defaults();

    /// Repairs a record read from the file: interval, preset index, period minutes, practice.
    void normalize();
    /// The quiet hours in force (own periods, else the preset), whatever quietHoursEnabled says.
    std::optional<QuietHours> quietHours() const;

    bool operator==(const AppSettings &) const = default;
};
