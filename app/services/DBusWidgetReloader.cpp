/*
 * Wraps the kind in a broadcast signal as its single argument and sends it without waiting for an
 * answer.
 */
#include "DBusWidgetReloader.h"

#include <QDBusMessage>

DBusWidgetReloader::DBusWidgetReloader(const QDBusConnection &bus)
    : m_bus(bus)
{}

void DBusWidgetReloader::reloadTimelines(const QString &kind)
{
    QDBusMessage message = QDBusMessage::createSignal(
        QLatin1StringView(objectPath), QLatin1StringView(interfaceName), QLatin1StringView(signalName));
    message << kind;
    m_bus.send(message);
}
