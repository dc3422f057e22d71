#pragma once

#include "ApplicationActivator.h"

#include <functional>

/// Activates the application by bringing its main window forward, through the function given.
class MainWindowActivator final : public ApplicationActivator
{
public:
    explicit MainWindowActivator(std::function<void()> activate)
        : m_activate(std::move(activate))
    {}

    void activate() override { m_activate(); }

private:
    std::function<void()> m_activate;
};
