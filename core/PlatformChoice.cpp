#include "PlatformChoice.h"

#include "CommandLine.h"

namespace {

// X11 first; Wayland when the X server cannot be reached after all.
const auto xWaylandPlatforms = QStringLiteral("xcb;wayland");

// Qt reads "-platform NAME" anywhere on the command line, with one dash or two.
bool choosesPlatform(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"-platform" || argument == u"--platform")
            return true;
    }
    return false;
}

} // namespace

QString PlatformChoice::platformFor(const QProcessEnvironment &environment, const QStringList &arguments)
{
    // Qt treats an empty QT_QPA_PLATFORM as unset.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() || choosesPlatform(arguments))
        return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    return wayland && x11 ? xWaylandPlatforms : QString();
}

PlatformChoice::PlatformChoice(int argc, char **argv, const QProcessEnvironment &environment)
    : m_argv(argv, argv + argc)
    , m_argc(argc)
{
    const QString platform = platformFor(environment, CommandLine::arguments(argc, argv));
    if (!platform.isEmpty() && argc > 0) {
        m_added = {QByteArrayLiteral("-platform"), platform.toLocal8Bit()};
        m_argv.insert(m_argv.begin() + 1, {m_added[0].data(), m_added[1].data()});
        m_argc += 2;
    }
    m_argv.push_back(nullptr);
}
