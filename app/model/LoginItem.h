#pragma once

#include <QString>
#include <optional>

/// Starting the application when the user logs in.
class LoginItem
{
public:
    virtual ~LoginItem() = default;

    /// Registers or unregisters the application; returns the system's error text on failure.
    [[nodiscard]] virtual std::optional<QString> setEnabled(bool enabled) = 0;
    /// Whether the application is registered now, as the system sees it.
    virtual bool isEnabled() const = 0;
};
