// The widget snapshot reader: whatever the bytes, a snapshot that reads survives a save and a
// load, and the widget's countdown, dial progress and timeline are defined at any time it names.
#include "FuzzTarget.h"
#include "Provider.h"
#include "WidgetCountdown.h"
#include "WidgetSnapshot.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<WidgetSnapshot> snapshot = WidgetSnapshot::fromJson(Fuzz::bytes(data, size));
    if (!snapshot)
        return 0;

    // Both sides are optionals and the right one holds a value here, so a snapshot that cannot be
    // read back fails as a changed one does.
    Fuzz::require(WidgetSnapshot::fromJson(snapshot->toJson()) == snapshot,
                  "a saved snapshot reads back equal");

    QList<Date> moments{snapshot->updatedAt, Date(Date::earliestSeconds), Date(Date::latestSeconds)};
    // A date that is present adds three moments, half a second before it, the date itself and half
    // a second after, so each side of the boundary is tried within one whole second. With both
    // dates set the loop below runs over nine moments, with neither over three.
    for (const std::optional<Date> &moment : {snapshot->nextBreakDate, snapshot->breakDeadline}) {
        if (moment)
            moments.append({*moment - 0.5, *moment, *moment + 0.5});
    }
    for (const Date now : moments) {
        const std::optional<qint64> seconds = snapshot->countdownSeconds(now);
        // Having no countdown at all is accepted.
        Fuzz::require(!seconds || *seconds >= 0, "the countdown is never negative");
        const double progress = snapshot->progress(now);
        // A progress that is not a number fails as well, because its comparisons are false.
        Fuzz::require(progress >= 0 && progress <= 1, "the progress lies in 0…1");
        const WidgetCountdown countdown{*snapshot, now, now + 1};
        Fuzz::require(!countdown.text().isEmpty(), "the countdown has a text");

        const Provider::Timeline timeline = Provider::timeline(snapshot, now, QTimeZone::utc());
        Fuzz::require(timeline.reloadDate == now + Provider::reloadInterval, "the reload comes after 900 s");
        // Entries that share a date count as sorted, as the comparison is strict.
        Fuzz::require(
            std::is_sorted(timeline.entries.cbegin(), timeline.entries.cend(),
                           [](const OstrelEntry &a, const OstrelEntry &b) { return a.date < b.date; }),
            "the entries are in order");
        // The emptiness test comes first because first() needs an entry.
        Fuzz::require(!timeline.entries.isEmpty() && timeline.entries.first().date == now,
                      "the timeline starts now");
    }
    return 0;
}
