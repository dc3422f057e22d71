#pragma once

#include "WidgetSnapshot.h"

/// The store the application and the widget share: one snapshot in a named settings suite.
namespace WidgetData {

inline constexpr auto suiteName = "app.kemb.ostrel.shared";
inline constexpr auto snapshotKey = "snapshot";

/// True when the snapshot is stored and can be read back.
bool save(const WidgetSnapshot &snapshot);
/// The stored snapshot, or nothing when none is stored or it does not read.
std::optional<WidgetSnapshot> loadSnapshot();

} // namespace WidgetData
