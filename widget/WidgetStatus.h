#pragma once

#include "WidgetSnapshot.h"

/// The states the widget's views tell apart.
namespace WidgetStatus {

/// No break phase at all: the widget waits for the next reminder (or for nothing).
bool hasNoBreak(const WidgetSnapshot &snapshot);
bool isRunning(const WidgetSnapshot &snapshot);
/// No break and reminders off: nothing is counted.
bool isMuted(const WidgetSnapshot &snapshot);
/// No break, reminders on, and the next reminder pushed out of the quiet hours.
bool isDeferred(const WidgetSnapshot &snapshot);
/// The text key of the status label.
QString labelKey(const WidgetSnapshot &snapshot);

} // namespace WidgetStatus
