#include "AppDelegate.h"
#include "OstrelApp.h"
#include "PlatformChoice.h"
#include "SingleInstance.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    PlatformChoice platform(argc, argv);
    QApplication application(platform.argc(), platform.argv());
    OstrelApp::configureApplication();

    // Any arguments are links handed over by the desktop, such as "ostrel://open".
    const QStringList uris = application.arguments().mid(1);
    SingleInstance instance;
    switch (instance.start(uris)) {
    case SingleInstance::Role::forwarded:
        return 0;
    case SingleInstance::Role::unreachable:
        std::fprintf(stderr, "ostrel: the running instance did not answer: %s\n",
                     qPrintable(instance.error()));
        return 1;
    case SingleInstance::Role::primary:
        break;
    }

    OstrelApp ostrel(OstrelApp::realServices());
    AppDelegate::open(uris);
    return application.exec();
}
