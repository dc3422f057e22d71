#pragma once

/// Brings the application's main window to the front, taking focus from other applications.
class ApplicationActivator
{
public:
    virtual ~ApplicationActivator() = default;
    virtual void activate() = 0;
};
