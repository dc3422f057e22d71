/*
 * Supplies language names and locales, the starting settings, and the repair of settings whose
 * values are out of range. normalize() changes the record in place; quietHours() only reads it and
 * checks the preset index itself, so it copes with a record that was never normalized.
 */
#include "AppSettings.h"

#include "Practice.h"

#include <algorithm>

QString displayName(AppLanguage language)
{
    switch (language) {
    case AppLanguage::english:
        return QStringLiteral("English");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("简体中文");
    case AppLanguage::traditionalChinese:
        return QStringLiteral("繁體中文");
    case AppLanguage::japanese:
        return QStringLiteral("日本語");
    case AppLanguage::french:
        return QStringLiteral("Français");
    }
    return {};
}

QLocale locale(AppLanguage language)
{
    return QLocale(rawValue(language));
}

AppSettings AppSettings::defaults()
{
    AppSettings settings;
    settings.selectedPracticeID = Practice::all().first().id;
    return settings;
}

void AppSettings::normalize()
{
    // An interval out of range goes back to the default, not to the nearer limit: 0 and 500 both
    // become 90.
    if (reminderIntervalMinutes < minimumReminderIntervalMinutes ||
        reminderIntervalMinutes > maximumReminderIntervalMinutes)
        reminderIntervalMinutes = defaultReminderIntervalMinutes;
    // The index is clamped instead: -3 becomes 0, and one past the end becomes the last preset.
    // There must be at least one preset, since std::clamp needs its upper bound not to lie below
    // the lower.
    quietHoursPresetIndex = std::clamp<qint64>(quietHoursPresetIndex, 0, QuietHours::presets().size() - 1);
    if (quietHoursPeriods) {
        for (QuietHoursPeriod &period : *quietHoursPeriods)
            period.normalize();
    }
    const auto &practices = Practice::all();
    const bool known = std::any_of(practices.cbegin(), practices.cend(), [&](const Practice &practice) {
        return practice.id == selectedPracticeID;
    });
    if (!known)
        selectedPracticeID = practices.first().id;
}

std::optional<QuietHours> AppSettings::quietHours() const
{
    // A list that is set but empty still counts as the user's own and hides the preset.
    if (quietHoursPeriods)
        return QuietHours{*quietHoursPeriods};
    const auto &presets = QuietHours::presets();
    if (quietHoursPresetIndex >= 0 && quietHoursPresetIndex < presets.size())
        return presets.at(quietHoursPresetIndex);
    return std::nullopt;
}
