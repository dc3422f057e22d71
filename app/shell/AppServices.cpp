/*
 * Fills an AppModel::Services with the desktop implementations; members not assigned here keep
 * their defaults.
 */
#include "AppServices.h"

#include "DBusWidgetReloader.h"
#include "LoginItemService.h"
#include "LogindWakeSource.h"
#include "NotificationService.h"
#include "SoundService.h"

namespace AppServices {

AppModel::Services real(const QString &applicationIcon)
{
    AppModel::Services services;
    // The service keeps a reference to this clock object, so it must stay alive even if the caller
    // later replaces services.clock.
    auto notifications = std::make_unique<NotificationService>(*services.clock, applicationIcon);
    services.sounds = &SoundService::shared();
    services.notifications = std::move(notifications);
    services.loginItem = std::make_unique<LoginItemService>();
    services.widgetReloader = std::make_unique<DBusWidgetReloader>();
    services.wakeSource = std::make_unique<LogindWakeSource>();
    return services;
}

} // namespace AppServices
