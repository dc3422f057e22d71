#pragma once

#include <QSizeF>
#include <QStringView>
#include <optional>

/// The sizes a widget is shown in.
enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

/// The family's size in logical pixels.
QSizeF widgetFamilySize(WidgetFamily family);
/// "small", "medium" or "large"; nothing for any other name.
std::optional<WidgetFamily> widgetFamilyFromName(QStringView name);
