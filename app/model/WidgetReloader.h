#pragma once

#include <QString>

/// Tells the desktop widget to rebuild its timeline from the stored snapshot now.
class WidgetReloader
{
public:
    static constexpr auto desktopWidgetKind = "OstrelDesktopWidget";

    virtual ~WidgetReloader() = default;
    virtual void reloadTimelines(const QString &kind) = 0;
};
