#pragma once

#include "WidgetReloader.h"

#include <QDBusConnection>

/// Sends ReloadTimelines(kind) on the session bus, where the widget program listens; without
/// a bus nothing is sent and the widget keeps its own schedule.
class DBusWidgetReloader final : public WidgetReloader
{
public:
    static constexpr auto objectPath = "/app/kemb/ostrel/Widget";
    static constexpr auto interfaceName = "app.kemb.ostrel.Widget";
    static constexpr auto signalName = "ReloadTimelines";

    explicit DBusWidgetReloader(const QDBusConnection &bus = QDBusConnection::sessionBus());

    void reloadTimelines(const QString &kind) override;

private:
    QDBusConnection m_bus;
};
