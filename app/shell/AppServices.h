#pragma once

#include "AppModel.h"

/// The services of the running application, for AppModel's constructor.
namespace AppServices {

/// The real desktop facilities: the system clock and time zone, the XDG data folder, the
/// desktop notification server and the widget reload on the session bus, logind's wake events
/// on the system bus, the autostart entry and the shared sound player. The window controllers,
/// the appearance switch and the activator are left empty for the caller to fill in; the model
/// uses do-nothing ones for those that stay empty. `applicationIcon` is the notifications' icon
/// (a file:// URL or an icon theme's name). Needs the application object.
AppModel::Services real(const QString &applicationIcon);

} // namespace AppServices
