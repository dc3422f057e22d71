#include "Clock.h"
#include "OstrelOpener.h"
#include "OstrelWidgetEntryView.h"
#include "PlatformChoice.h"
#include "Provider.h"
#include "WidgetColorScheme.h"
#include "WidgetCommandLine.h"
#include "WidgetHost.h"
#include "WidgetWindow.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace {
// The moment a rendered entry shows.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(Date date)
        : m_date(date)
    {}
    Date now() const override { return m_date; }

private:
    Date m_date;
};

// The desktop's preference, waiting briefly for the portal's first answer.
WidgetTheme::ColorScheme settledColorScheme()
{
    const WidgetColorScheme scheme(QDBusConnection::sessionBus());
    if (!scheme.desktop().isSettled()) {
        QEventLoop loop;
        QObject::connect(&scheme.desktop(), &DesktopColorScheme::settled, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return scheme.colorScheme();
}

int render(const WidgetCommandLine &commandLine)
{
    const WidgetCommandLine::Render &request = *commandLine.render();
    const FixedClock clock(request.at.value_or(Clock::system().now()));
    const OstrelEntry entry = Provider(clock).snapshot(false);
    const QImage image = OstrelWidgetEntryView::render(entry, commandLine.family(), settledColorScheme(),
                                                       qGuiApp->devicePixelRatio());
    if (!image.save(request.file, "PNG"))
        return commandLine.fail(QStringLiteral("Cannot write %1").arg(request.file));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication::setApplicationName(QStringLiteral("ostrel-widget"));
    QGuiApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));
    WidgetCommandLine commandLine;
    if (const std::optional<int> exitCode = commandLine.parse(CommandLine::arguments(argc, argv)))
        return *exitCode;

    // The window sends a few hundred bytes a second; through shared memory each repaint costs a
    // round trip and a completion message from the X server, waking the program three times.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // A window's update waits 5 ms for more to gather by default, one more wake each second for
    // the countdown's single change.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    PlatformChoice platform(argc, argv);
    QGuiApplication application(platform.argc(), platform.argv());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel Widget"));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.kemb.ostrel.widget"));
    if (commandLine.render())
        return render(commandLine);

    WidgetHost host(Clock::system());
    // Without a session bus the widget keeps to its reload schedule.
    host.listen(QDBusConnection::sessionBus());
    const WidgetColorScheme colorScheme(QDBusConnection::sessionBus());
    OstrelOpener opener(QDBusConnection::sessionBus());
    WidgetWindow window(host, colorScheme, opener, Clock::system(), commandLine.family());
    window.showOnDesktop();
    return QGuiApplication::exec();
}
