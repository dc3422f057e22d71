#pragma once

#include "ReminderOverlayController.h"

/// The model's reminder overlay when it is given no window controller: shows nothing.
class NullReminderOverlayController final : public ReminderOverlayController
{
public:
    void present(const Practice &, AppLanguage, ReminderEffectState &, ReminderOverlayCallbacks) override {}
    void close() override {}
};
