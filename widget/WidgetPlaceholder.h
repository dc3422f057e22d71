#pragma once

#include "WidgetSnapshot.h"

/// The sample snapshot the widget shows where no real one can be (previews, placeholders).
namespace WidgetPlaceholder {

/// A snapshot relative to `now` in `language`: an idle countdown of 42 minutes at 0.3 of its
/// span, three breaks and 15 minutes today.
WidgetSnapshot snapshot(Date now, AppLanguage language);

/// The fixed title of the sample practice.
QString practiceTitle(AppLanguage language);

} // namespace WidgetPlaceholder
