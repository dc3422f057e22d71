#pragma once

#include "SaveResult.h"

/// Starting the application when the user logs in.
class LoginItem
{
public:
    virtual ~LoginItem() = default;

    /// Registers or unregisters the application; a failure carries the system's error text.
    virtual SaveResult setEnabled(bool enabled) = 0;
    /// Whether the application is registered now, as the system sees it.
    virtual bool isEnabled() const = 0;
};
