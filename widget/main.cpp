#include "Clock.h"
#include "DesktopColorScheme.h"
#include "OstrelWidgetEntryView.h"
#include "PlatformChoice.h"
#include "Provider.h"
#include "WidgetHost.h"
#include "WidgetWindow.h"

#include <QCommandLineParser>
#include <QDBusConnection>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

namespace {
// The moment a rendered entry shows.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(Date date) : m_date(date) {}
    Date now() const override { return m_date; }

private:
    Date m_date;
};

int fail(const QString &message)
{
    std::fputs(qPrintable(message + u'\n'), stderr);
    return 2;
}

// The desktop's preference, waiting briefly for the portal's first answer.
WidgetTheme::ColorScheme settledColorScheme()
{
    DesktopColorScheme scheme(QDBusConnection::sessionBus());
    if (!scheme.isSettled()) {
        QEventLoop loop;
        QObject::connect(&scheme, &DesktopColorScheme::settled, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return scheme.colorScheme();
}

int render(const QString &file, WidgetFamily family, Date at)
{
    const FixedClock clock(at);
    const OstrelEntry entry = Provider(clock).snapshot(false);
    const QImage image = OstrelWidgetEntryView::render(entry, family, settledColorScheme(), qGuiApp->devicePixelRatio());
    if (!image.save(file, "PNG"))
        return fail(QStringLiteral("Cannot write %1").arg(file));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    PlatformChoice platform(argc, argv);
    QGuiApplication application(platform.argc(), platform.argv());
    QGuiApplication::setApplicationName(QStringLiteral("ostrel-widget"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel Widget"));
    QGuiApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.kemb.ostrel.widget"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A quiet countdown to your next five-minute break."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("small, medium or large."),
                                          QStringLiteral("family"), QStringLiteral("small"));
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Draw the entry to a PNG file and exit."),
                                          QStringLiteral("file"));
    const QCommandLineOption atOption(QStringLiteral("at"),
                                      QStringLiteral("With --render: the moment to draw (ISO 8601)."),
                                      QStringLiteral("time"));
    parser.addOptions({familyOption, renderOption, atOption});
    parser.process(application);

    const std::optional<WidgetFamily> family = widgetFamilyFromName(parser.value(familyOption));
    if (!family)
        return fail(QStringLiteral("Unknown family \"%1\": use small, medium or large.").arg(parser.value(familyOption)));

    if (parser.isSet(renderOption)) {
        Date at = Clock::system().now();
        if (parser.isSet(atOption)) {
            const QDateTime time = QDateTime::fromString(parser.value(atOption), Qt::ISODateWithMs);
            if (!time.isValid())
                return fail(QStringLiteral("Cannot read the time \"%1\".").arg(parser.value(atOption)));
            at = Date::fromDateTime(time);
        }
        return render(parser.value(renderOption), *family, at);
    }

    WidgetHost host(Clock::system());
    // Without a session bus the widget keeps to its reload schedule.
    host.listen(QDBusConnection::sessionBus());
    const DesktopColorScheme colorScheme(QDBusConnection::sessionBus());
    WidgetWindow window(host, colorScheme, Clock::system(), *family);
    window.showOnDesktop();
    return QGuiApplication::exec();
}
