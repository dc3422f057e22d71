#pragma once

#include "ApplicationActivator.h"

/// Does nothing; stands in until the main window exists.
class NullApplicationActivator final : public ApplicationActivator
{
public:
    void activate() override {}
};
