#pragma once

#include "ApplicationActivator.h"

/// The model's activator when it is given none: there is no window to bring forward.
class NullApplicationActivator final : public ApplicationActivator
{
public:
    void activate() override {}
};
