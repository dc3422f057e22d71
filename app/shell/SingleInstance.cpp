#include "SingleInstance.h"

#include "AppDelegate.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

SingleInstance::SingleInstance(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{}

SingleInstance::Role SingleInstance::start(const QStringList &uris)
{
    if (!m_bus.isConnected())
        return Role::primary;
    // The object is exported before the name is taken, so a call that arrives the moment the
    // name is ours finds it.
    new AppDelegate(this);
    const QString path = QLatin1StringView(objectPath);
    if (!m_bus.registerObject(path, this, QDBusConnection::ExportAdaptors))
        qWarning("Cannot offer %s on the session bus: later launches will not reach this one",
                 qPrintable(path));
    const QString name = QLatin1StringView(serviceName);
    if (m_bus.registerService(name))
        return Role::primary;
    m_bus.unregisterObject(path);
    // A bus that refuses the name to everyone leaves nobody to forward to: run alone.
    if (!m_bus.interface()->isServiceRegistered(name))
        return Role::primary;
    return forward(uris) ? Role::forwarded : Role::unreachable;
}

bool SingleInstance::forward(const QStringList &uris)
{
    const QVariantMap platformData;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1StringView(serviceName), QLatin1StringView(objectPath), QLatin1StringView(interfaceName),
        uris.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (uris.isEmpty())
        call << platformData;
    else
        call << uris << platformData;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, forwardTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        m_error = reply.errorMessage();
        return false;
    }
    return true;
}
