/*
 * Starts the program: names and arguments first, then the display connection, then the check for
 * an already running process, and only a primary goes on to build the app and enter the event
 * loop. A command line that yields an exit code returns before any QApplication exists.
 */
#include "AppCommandLine.h"
#include "AppDelegate.h"
#include "HistoryPreload.h"
#include "OstrelApp.h"
#include "PlatformChoice.h"
#include "SingleInstance.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    OstrelApp::configureNames();
    AppCommandLine commandLine;
    if (const std::optional<int> exitCode = commandLine.parse(CommandLine::arguments(argc, argv)))
        return *exitCode;

    // A long history is read while the application connects to the display.
    HistoryPreload history(BreakLog::applicationSupportURL(QLatin1StringView(BreakLog::fileName)));

    PlatformChoice platform(argc, argv);
    QApplication application(platform.argc(), platform.argv());
    OstrelApp::configureApplication();

    SingleInstance instance;
    switch (instance.start(commandLine.links())) {
    case SingleInstance::Role::forwarded:
        return 0;
    case SingleInstance::Role::unreachable:
        std::fprintf(stderr, "ostrel: the running instance did not answer: %s\n",
                     qPrintable(instance.error()));
        return 1;
    case SingleInstance::Role::lockedByAnother:
        std::fprintf(stderr,
                     "ostrel: Ostrel is already running and shares no session bus with this start (%s)\n",
                     qPrintable(instance.error()));
        return 1;
    case SingleInstance::Role::primary:
        break;
    }

    AppModel::Services services = OstrelApp::realServices();
    // Services carries only a pointer, so history must outlive ostrel. It does, because locals are
    // destroyed in reverse order of declaration.
    services.history = &history;
    OstrelApp ostrel(std::move(services));
    // Links given to a primary start are opened here; for a forwarded start, start() has already
    // sent them on.
    AppDelegate::open(commandLine.links());
    return application.exec();
}
