#pragma once

#include <QByteArrayList>
#include <QProcessEnvironment>
#include <QStringList>
#include <vector>

/// The window system both programs start on. In a Wayland session that also runs an X server
/// (XWayland) they take Qt's X11 platform, where the desktop honours the hints they rely on:
/// above or below other windows, every workspace, activation, off the taskbar. A platform the
/// user chose, through QT_QPA_PLATFORM or -platform, stands.
class PlatformChoice final
{
    Q_DISABLE_COPY_MOVE(PlatformChoice)

public:
    /// The platforms to ask Qt for, in order, or empty to leave the choice to Qt. `arguments`
    /// is the command line, the program's name first.
    static QString platformFor(const QProcessEnvironment &environment, const QStringList &arguments);

    /// The command line of main() with the chosen platform added. The application object takes
    /// argc() and argv() and keeps them for its life, so this must outlive it.
    PlatformChoice(int argc, char **argv,
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

private:
    QByteArrayList m_added;
    std::vector<char *> m_argv;
    int m_argc;
};
