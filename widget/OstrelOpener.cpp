/*
 * Hands a URL to the running application over D-Bus and falls back to the desktop's own URL
 * handling when there is no bus or the call fails. open() returns at once; the fallback decision
 * comes later, with the reply.
 */
#include "OstrelOpener.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QtDebug>

namespace {
void openThroughTheDesktop(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        qWarning(
            "ostrel-widget: cannot open %s: no running Ostrel took it and the desktop has no program for it",
            qPrintable(url.toString()));
}
} // namespace

OstrelOpener::OstrelOpener(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{}

void OstrelOpener::open(const QUrl &url)
{
    if (!m_bus.isConnected()) {
        openThroughTheDesktop(url);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1StringView(serviceName), QLatin1StringView(objectPath),
                                       QLatin1StringView(interfaceName), QStringLiteral("Open"));
    call << QStringList{url.toString()} << QVariantMap();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, answerTimeoutMs), this);
    // The URL is captured by value because this runs after open() has returned. A timeout also
    // counts as an error and leads to the fallback.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [url](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        if (finished->isError())
            openThroughTheDesktop(url);
    });
}
