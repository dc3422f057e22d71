#pragma once

#include "QuietHours.h"

#include <optional>

namespace ReminderPlanner {

inline constexpr int maximumQuietMoves = 8;
inline constexpr double quietMoveSeconds = 900;

/// One interval (at least a minute) after `after`, moved on by quarter hours while quiet,
/// at most eight times.
Date nextDate(Date after, qint64 intervalMinutes, const std::optional<QuietHours> &quietHours,
              const QTimeZone &calendar);

} // namespace ReminderPlanner
