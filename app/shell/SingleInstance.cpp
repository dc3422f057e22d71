#include "SingleInstance.h"

#include "AppDelegate.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>

SingleInstance::SingleInstance(const QDBusConnection &bus, const QString &lockFolder, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_lock(lockFolder)
{}

SingleInstance::Role SingleInstance::start(const QStringList &uris)
{
    const Role role = claimName(uris);
    if (role != Role::primary || m_lock.tryLock())
        return role;
    releaseName();
    const QString lockFile = QDir::toNativeSeparators(m_lock.filePath());
    const qint64 holder = m_lock.holder();
    m_error =
        holder > 0 ? QStringLiteral("process %1 holds %2").arg(QString::number(holder), lockFile) : lockFile;
    return Role::lockedByAnother;
}

SingleInstance::Role SingleInstance::claimName(const QStringList &uris)
{
    if (!m_bus.isConnected())
        return Role::primary;
    // The object is exported before the name is taken, so a call that arrives the moment the
    // name is ours finds it.
    new AppDelegate(this);
    const QString path = QLatin1StringView(objectPath);
    if (!m_bus.registerObject(path, this, QDBusConnection::ExportAdaptors))
        qWarning("ostrel: cannot offer %s on the session bus: %s", objectPath,
                 qPrintable(m_bus.lastError().message()));
    const QString name = QLatin1StringView(serviceName);
    if (m_bus.registerService(name))
        return Role::primary;
    // An owner that was just quitting may have let go of the name since.
    if (!m_bus.interface()->isServiceRegistered(name)) {
        if (m_bus.registerService(name))
            return Role::primary;
        // A bus that refuses the name to everyone leaves nobody to forward to: run alone.
        m_bus.unregisterObject(path);
        return Role::primary;
    }
    m_bus.unregisterObject(path);
    return forward(uris) ? Role::forwarded : Role::unreachable;
}

void SingleInstance::releaseName()
{
    if (!m_bus.isConnected())
        return;
    m_bus.unregisterService(QLatin1StringView(serviceName));
    m_bus.unregisterObject(QLatin1StringView(objectPath));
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
