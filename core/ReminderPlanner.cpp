/*
 * Adds the interval to a date and steps the result through quiet time in a bounded loop.
 */
#include "ReminderPlanner.h"

#include <algorithm>

namespace ReminderPlanner {

Date nextDate(Date after, qint64 intervalMinutes, const std::optional<QuietHours> &quietHours,
              const QTimeZone &calendar)
{
    Date candidate = after + double(std::max<qint64>(intervalMinutes, 1)) * 60.0;
    if (!quietHours)
        return candidate;
    // Eight moves of 900 seconds reach two hours, so inside a longer period the result can still
    // be quiet.
    for (int move = 0; move < maximumQuietMoves; ++move) {
        if (!quietHours->contains(candidate, calendar))
            break;
        candidate = candidate + quietMoveSeconds;
    }
    return candidate;
}

} // namespace ReminderPlanner
