/*
 * Maps each size family to fixed logical pixels and a name to its family; names must match
 * exactly, so "Small" gives nothing.
 */
#include "WidgetFamily.h"

QSizeF widgetFamilySize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall:
        return {170, 170};
    case WidgetFamily::systemMedium:
        return {364, 170};
    case WidgetFamily::systemLarge:
        return {364, 382};
    }
    // Reached only by a value outside the enumeration.
    return {170, 170};
}

std::optional<WidgetFamily> widgetFamilyFromName(QStringView name)
{
    if (name == u"small")
        return WidgetFamily::systemSmall;
    if (name == u"medium")
        return WidgetFamily::systemMedium;
    if (name == u"large")
        return WidgetFamily::systemLarge;
    return std::nullopt;
}
