#pragma once

#include "RawValue.h"

/// The pages of the main window, in sidebar order.
enum class AppSection { today, rest, schedule, practice, settings, about };

template <> struct RawValues<AppSection>
{
    static constexpr std::array<std::pair<AppSection, const char *>, 6> table{{
        {AppSection::today, "today"},
        {AppSection::rest, "rest"},
        {AppSection::schedule, "schedule"},
        {AppSection::practice, "practice"},
        {AppSection::settings, "settings"},
        {AppSection::about, "about"},
    }};
};

/// The localization key of the section's title: "section." and the raw value.
inline QString titleKey(AppSection section)
{
    return QStringLiteral("section.") + rawValue(section);
}
