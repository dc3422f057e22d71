#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QUrl>

/// Opens Ostrel from the widget: hands the link to the running application over the session bus
/// (org.freedesktop.Application.Open on its single-instance name) and only when none takes it
/// opens the link through the desktop, which starts the program registered for the scheme.
class OstrelOpener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OstrelOpener)

public:
    static constexpr auto serviceName = "app.kemb.ostrel";
    static constexpr auto objectPath = "/app/kemb/ostrel";
    static constexpr auto interfaceName = "org.freedesktop.Application";
    /// A running Ostrel answers at once; one that does not answer in this time is taken for none.
    static constexpr int answerTimeoutMs = 5000;

    explicit OstrelOpener(const QDBusConnection &bus, QObject *parent = nullptr);

    /// Returns at once; the link reaches the application or the desktop from the event loop.
    void open(const QUrl &url);

private:
    QDBusConnection m_bus;
};
