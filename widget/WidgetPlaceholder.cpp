/*
 * Builds a made-up snapshot with fixed figures, its dates set relative to the given moment.
 */
#include "WidgetPlaceholder.h"

namespace WidgetPlaceholder {

QString practiceTitle(AppLanguage language)
{
    switch (language) {
    case AppLanguage::english:
        return QStringLiteral("Breathing 4–6");
    case AppLanguage::simplifiedChinese:
    case AppLanguage::traditionalChinese:
        return QStringLiteral("呼吸 4–6");
    case AppLanguage::japanese:
        return QStringLiteral("4–6 呼吸");
    case AppLanguage::french:
        return QStringLiteral("Respiration 4–6");
    }
    // An enumeration value without a case above gets an empty title.
    return {};
}

WidgetSnapshot snapshot(Date now, AppLanguage language)
{
    WidgetSnapshot sample;
    // Belongs with the two values below: 1080 s back and 2520 s ahead span 3600 s, the 60 minutes
    // of the interval.
    sample.updatedAt = now - 1080;
    sample.desktopWidgetEnabled = true;
    sample.remindersEnabled = true;
    sample.nextBreakDate = now + 2520;
    sample.intervalMinutes = 60;
    sample.reminderDeferredByQuietHours = false;
    sample.practiceID = QStringLiteral("breath");
    sample.practiceTitle = practiceTitle(language);
    sample.completedCount = 3;
    sample.completedMinutes = 15;
    sample.language = language;
    return sample;
}

} // namespace WidgetPlaceholder
