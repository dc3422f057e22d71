#include "DesktopColorScheme.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEvent>
#include <QFileInfo>
#include <QtDebug>
#include <utility>

namespace {
const QString readOneMethod = QStringLiteral("ReadOne");
// Portals older than ReadOne only know Read, which wraps the value in one more variant; its
// answer counts only when ReadOne is unknown.
const QString readMethod = QStringLiteral("Read");

/// Warnings start with the program's name, as the programs' own do.
QString programName()
{
    return QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                        : QStringLiteral("ostrel");
}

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

/// The portal's value, however many variants wrap it: 1 prefers dark, 2 light, any other integer
/// no preference; a value that is no integer is reported and states none.
std::optional<DesktopColorScheme::Scheme> fromPortalValue(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    if (!isInteger(value.metaType())) {
        const char *type = value.metaType().name();
        qWarning("%s: ignoring the desktop's colour scheme: the settings portal gave %s, not a number",
                 qPrintable(programName()), type ? type : "nothing");
        return std::nullopt;
    }
    switch (value.toLongLong()) {
    case 1:
        return DesktopColorScheme::Scheme::dark;
    case 2:
        return DesktopColorScheme::Scheme::light;
    default:
        return std::nullopt;
    }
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
        qWarning("%s: cannot follow the desktop's colour scheme: the settings portal's change signal "
                 "refused the subscription",
                 qPrintable(programName()));
    // Both at once, so that on an older portal a window shown meanwhile need not wait for two
    // answers one after the other.
    m_readOne = read(readOneMethod);
    m_read = read(readMethod);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool DesktopColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    // QtDBus has the answer before the event loop hands it over; a window about to be painted
    // should not wait for that.
    const bool showing = event->type() == QEvent::Show || event->type() == QEvent::Expose;
    if (showing)
        takeAnswers();
    return QObject::eventFilter(watched, event);
}

void DesktopColorScheme::portalSettingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments.at(0).toString() != QLatin1StringView(appearanceNamespace) ||
        arguments.at(1).toString() != QLatin1StringView(colorSchemeKey))
        return;
    setPreference(fromPortalValue(arguments.at(2)));
}

QDBusPendingCallWatcher *DesktopColorScheme::read(const QString &method)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1StringView(portalService), QLatin1StringView(portalPath),
                                       QLatin1StringView(portalInterface), method);
    call << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopColorScheme::takeAnswers);
    return watcher;
}

void DesktopColorScheme::takeAnswers()
{
    if (!m_readOne || !m_readOne->isFinished())
        return;
    const QDBusMessage current = m_readOne->reply();
    const bool olderPortal = current.type() == QDBusMessage::ErrorMessage &&
                             current.errorName() == QDBusError::errorString(QDBusError::UnknownMethod);
    if (olderPortal && !m_read->isFinished())
        return;
    const QDBusMessage reply = olderPortal ? m_read->reply() : current;
    // Taken once, from the event loop or before a paint, whichever comes first; an answer still
    // to come is dropped with its call.
    for (QDBusPendingCallWatcher *watcher :
         {std::exchange(m_readOne, nullptr), std::exchange(m_read, nullptr)}) {
        watcher->disconnect(this);
        watcher->deleteLater();
    }
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (!isAbsence(reply.errorName()))
            qWarning("%s: the settings portal did not give the desktop's colour scheme: %s",
                     qPrintable(programName()), qPrintable(reply.errorMessage()));
    } else {
        setPreference(fromPortalValue(reply.arguments().value(0)));
    }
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
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
    Q_EMIT settled();
}
