#pragma once

#include "WidgetCountdown.h"

#include <QRectF>

/// The countdown of a layout, the one part that moves with the time between entries, and where
/// it goes: a window keeps the rest as an image and draws only this each second.
struct WidgetLiveCountdown final
{
    QRectF area;
    WidgetCountdown countdown;
};
