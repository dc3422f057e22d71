/*
 * Holds the single shared notifier: instance() creates it on first use, and post() emits its
 * signal.
 */
#include "ReopenNotification.h"

ReopenNotification &ReopenNotification::instance()
{
    static ReopenNotification notification;
    return notification;
}

ReopenNotification::ReopenNotification()
{
    setObjectName(QLatin1StringView(name));
}

void ReopenNotification::post()
{
    Q_EMIT reopenOstrelWindow();
}
