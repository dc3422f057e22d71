#pragma once

#include "AppearanceSwitch.h"

/// Leaves the appearance as it is; stands in until the views provide the real switch.
class NullAppearanceSwitch final : public AppearanceSwitch
{
public:
    void apply(ThemePreference) override {}
};
