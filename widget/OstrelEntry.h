#pragma once

#include "Date.h"
#include "WidgetSnapshot.h"

#include <optional>

/// One timeline entry: the snapshot to show from `date` on.
struct OstrelEntry final
{
    Date date;
    /// Absent when nothing is stored or the stored data do not read.
    std::optional<WidgetSnapshot> snapshot;

    bool operator==(const OstrelEntry &) const = default;
};
