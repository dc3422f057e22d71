// The settings file reader: whatever the bytes, it gives settings within their ranges that
// survive a save and a load.
#include "FuzzTarget.h"
#include "Practice.h"
#include "SettingsPersistence.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Bytes that do not decode end the run quietly, since refusing input is an allowed outcome;
    // the properties below bind decoded settings alone.
    const std::optional<AppSettings> settings = SettingsPersistence::decode(Fuzz::bytes(data, size));
    if (!settings)
        return 0;

    Fuzz::require(settings->reminderIntervalMinutes >= AppSettings::minimumReminderIntervalMinutes &&
                      settings->reminderIntervalMinutes <= AppSettings::maximumReminderIntervalMinutes,
                  "the interval is normalized");
    const std::optional<QuietHours> quietHours = settings->quietHours();
    // This has to hold before the loop below reads through the optional.
    Fuzz::require(quietHours.has_value(), "some quiet hours are in force");
    // Both bounds are inclusive, and no order between start and end is asked for, so a period that
    // ends before it starts passes.
    for (const QuietHoursPeriod &period : quietHours->periods) {
        Fuzz::require(period.startMinute >= 0 && period.startMinute <= QuietHoursPeriod::lastMinute &&
                          period.endMinute >= 0 && period.endMinute <= QuietHoursPeriod::lastMinute,
                      "period minutes are clamped");
    }
    const auto &practices = Practice::all();
    Fuzz::require(
        std::any_of(practices.cbegin(), practices.cend(),
                    [&](const Practice &practice) { return practice.id == settings->selectedPracticeID; }),
        "the practice is known");
    // The result is dropped: the call just has to return for whatever periods were decoded.
    quietHours->contains(Date(0), QTimeZone::utc());

    // A second decode that fails gives an empty optional, which differs from the settings held
    // here, so it stops the run too.
    Fuzz::require(SettingsPersistence::decode(SettingsPersistence::encode(*settings)) == settings,
                  "saved settings read back equal");
    return 0;
}
