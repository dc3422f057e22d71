#pragma once

#include "DesktopColorScheme.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

/// The freedesktop settings portal as a desktop serves it, on a connection of its own: current
/// portals answer ReadOne, older ones only Read, which wraps the value in one more variant.
class FakeSettingsPortal final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    /// The value of "color-scheme"; an invalid one makes the portal answer that it has none.
    QVariant colorScheme = QVariant::fromValue(0u);
    bool hasReadOne = true;
    /// Calls of either read method.
    int reads = 0;

    explicit FakeSettingsPortal(QDBusConnection connection)
        : m_connection(connection)
    {}

    ~FakeSettingsPortal() override
    {
        m_connection.unregisterObject(QLatin1StringView(DesktopColorScheme::portalPath));
        m_connection.unregisterService(QLatin1StringView(DesktopColorScheme::portalService));
    }

    /// Takes the portal's name and serves it.
    bool publish()
    {
        return m_connection.registerObject(QLatin1StringView(DesktopColorScheme::portalPath), this,
                                           QDBusConnection::ExportScriptableSlots) &&
               m_connection.registerService(QLatin1StringView(DesktopColorScheme::portalService));
    }

    /// Signals a new `value` of `key` in `group`, as the portal does when a setting changes.
    bool announce(const QString &key, const QVariant &value,
                  const QString &group = QString::fromLatin1(DesktopColorScheme::appearanceNamespace))
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QLatin1StringView(DesktopColorScheme::portalPath),
            QLatin1StringView(DesktopColorScheme::portalInterface), QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        return m_connection.send(signal);
    }

public Q_SLOTS:
    Q_SCRIPTABLE QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        ++reads;
        if (!hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method “ReadOne”"));
            return {};
        }
        return setting(group, key);
    }

    Q_SCRIPTABLE QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        return QDBusVariant(QVariant::fromValue(setting(group, key)));
    }

private:
    QDBusVariant setting(const QString &group, const QString &key)
    {
        if (group != QLatin1StringView(DesktopColorScheme::appearanceNamespace) ||
            key != QLatin1StringView(DesktopColorScheme::colorSchemeKey) || !colorScheme.isValid()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(colorScheme);
    }

    QDBusConnection m_connection;
};
