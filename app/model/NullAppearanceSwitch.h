#pragma once

#include "AppearanceSwitch.h"

/// The model's appearance switch when it is given none: leaves the appearance as it is.
class NullAppearanceSwitch final : public AppearanceSwitch
{
public:
    void apply(ThemePreference) override {}
};
