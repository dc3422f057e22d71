/*
 * Merges two sources of the light or dark preference into one value: the desktop portal, read over
 * D-Bus, and the application palette. The constructor starts from the palette, so a value exists
 * before the portal's asynchronous reply. Replies and change signals go through setPortalValue(),
 * palette events straight to update(), which emits changed() only if the result differs. While
 * m_portal holds a value it outranks the palette.
 */
#include "DesktopColorScheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {
// The portal wraps the value in a variant, older versions in one more.
QVariant unwrapped(QVariant value)
{
    // A loop rather than a single step copes with any depth of nesting, including none.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

DesktopColorScheme::DesktopColorScheme(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_colorScheme(fromPalette())
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);

    if (!bus.isConnected()) {
        // Nobody can be connected to settled() during construction, so it is not emitted here;
        // callers have to check isSettled() first.
        m_settled = true;
        return;
    }
    const QString service = QLatin1StringView(portalService);
    const QString path = QLatin1StringView(portalPath);
    const QString interface = QLatin1StringView(portalInterface);
    // QtDBus delivers bus signals only to slots named by signature.
    bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));

    // The subscription precedes this read, so a change made while the reply is under way is not
    // missed.
    QDBusMessage read = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    read << QString::fromLatin1(appearanceNamespace) << QString::fromLatin1(colorSchemeKey);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError())
            setPortalValue(reply.value().variant());
        call->deleteLater();
        // The value is stored and the flag set before the signal, so a slot on settled() sees both
        // up to date.
        m_settled = true;
        Q_EMIT settled();
    });
}

std::optional<WidgetTheme::ColorScheme> DesktopColorScheme::fromPortalValue(uint value)
{
    switch (value) {
    case 1:
        return WidgetTheme::ColorScheme::dark;
    case 2:
        return WidgetTheme::ColorScheme::light;
    default:
        return std::nullopt;
    }
}

WidgetTheme::ColorScheme DesktopColorScheme::fromPalette()
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness runs from 0 to 255, so 127 counts as dark and 128 as light.
    return window.lightness() < 128 ? WidgetTheme::ColorScheme::dark : WidgetTheme::ColorScheme::light;
}

bool DesktopColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return QObject::eventFilter(watched, event);
}

void DesktopColorScheme::portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == QLatin1StringView(appearanceNamespace) && key == QLatin1StringView(colorSchemeKey))
        setPortalValue(value.variant());
}

void DesktopColorScheme::setPortalValue(const QVariant &value)
{
    const QVariant plain = unwrapped(value);
    bool ok = false;
    const uint number = plain.toUInt(&ok);
    // A value that is not a number clears the earlier preference, just as 0 does, and the palette
    // decides again.
    m_portal = ok ? fromPortalValue(number) : std::nullopt;
    update();
}

void DesktopColorScheme::update()
{
    const WidgetTheme::ColorScheme scheme = m_portal.value_or(fromPalette());
    if (scheme == m_colorScheme)
        return;
    m_colorScheme = scheme;
    Q_EMIT changed();
}
