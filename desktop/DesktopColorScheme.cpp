#include "DesktopColorScheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QtDebug>

namespace {
const QString readOneMethod = QStringLiteral("ReadOne");
// Portals older than ReadOne only know Read, which wraps the value in one more variant.
const QString readMethod = QStringLiteral("Read");

bool isInteger(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

/// Errors that only say there is nothing to read: no portal on this bus, or a desktop that does
/// not keep the setting.
bool isAbsence(const QString &errorName)
{
    return errorName == QDBusError::errorString(QDBusError::ServiceUnknown) ||
           errorName == u"org.freedesktop.portal.Error.NotFound";
}
} // namespace

DesktopColorScheme::DesktopColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected()) {
        m_settled = true;
        return;
    }
    // Subscribed before reading, so no change falls between the two. The slot takes the whole
    // message: QtDBus refuses a slot naming QDBusVariant until it has registered that type itself.
    const bool subscribed = m_bus.connect(
        QLatin1StringView(portalService), QLatin1StringView(portalPath), QLatin1StringView(portalInterface),
        QStringLiteral("SettingChanged"), this, SLOT(portalSettingChanged(QDBusMessage)));
    if (!subscribed)
        qWarning("Cannot follow the desktop's colour scheme: the settings portal's change signal refused "
                 "the subscription");
    read(readOneMethod);
}

std::optional<DesktopColorScheme::Scheme> DesktopColorScheme::fromPortalValue(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    if (!isInteger(value.metaType())) {
        const char *type = value.metaType().name();
        qWarning("Ignoring the desktop's colour scheme: the settings portal gave %s, not a number",
                 type ? type : "nothing");
        return std::nullopt;
    }
    switch (value.toLongLong()) {
    case 1:
        return Scheme::dark;
    case 2:
        return Scheme::light;
    default:
        return std::nullopt;
    }
}

void DesktopColorScheme::portalSettingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments.at(0).toString() != QLatin1StringView(appearanceNamespace) ||
        arguments.at(1).toString() != QLatin1StringView(colorSchemeKey))
        return;
    setPreference(fromPortalValue(arguments.at(2)));
}

void DesktopColorScheme::read(const QString &method)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1StringView(portalService), QLatin1StringView(portalPath),
                                       QLatin1StringView(portalInterface), method);
    call << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                readFinished(finished->reply(), method);
            });
}

void DesktopColorScheme::readFinished(const QDBusMessage &reply, const QString &method)
{
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (method == readOneMethod &&
            reply.errorName() == QDBusError::errorString(QDBusError::UnknownMethod)) {
            read(readMethod);
            return;
        }
        if (!isAbsence(reply.errorName()))
            qWarning("The settings portal did not give the desktop's colour scheme: %s",
                     qPrintable(reply.errorMessage()));
        settle();
        return;
    }
    setPreference(fromPortalValue(reply.arguments().value(0)));
    settle();
}

void DesktopColorScheme::setPreference(std::optional<Scheme> preference)
{
    if (preference == m_preference)
        return;
    m_preference = preference;
    Q_EMIT changed();
}

void DesktopColorScheme::settle()
{
    m_settled = true;
    Q_EMIT settled();
}
