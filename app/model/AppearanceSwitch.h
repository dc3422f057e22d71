#pragma once

#include "AppSettings.h"

/// Sets the application's light or dark appearance; "system" follows the desktop.
class AppearanceSwitch
{
public:
    virtual ~AppearanceSwitch() = default;
    virtual void apply(ThemePreference preference) = 0;
};
