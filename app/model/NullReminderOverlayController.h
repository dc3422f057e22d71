#pragma once

#include "ReminderOverlayController.h"

/// Shows nothing; stands in until the overlay window exists.
class NullReminderOverlayController final : public ReminderOverlayController
{
public:
    void present(const Practice &, AppLanguage, ReminderEffectState &, ReminderOverlayCallbacks) override {}
    void close() override {}
};
