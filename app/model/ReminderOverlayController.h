#pragma once

#include "AppSettings.h"

#include <functional>

struct Practice;
class ReminderEffectState;

/// What the overlay's controls do; the model's callbacks hold it weakly.
struct ReminderOverlayCallbacks final
{
    std::function<void(ReminderEffect)> onEffectChange;
    std::function<void()> onStart;
    std::function<void()> onSnooze;
};

/// The break reminder overlay: at most one window, built afresh for each new presentation.
class ReminderOverlayController
{
public:
    virtual ~ReminderOverlayController() = default;

    /// Shows the overlay; if it is already on screen, only brings it to the front unchanged.
    virtual void present(const Practice &practice, AppLanguage language, ReminderEffectState &effectState,
                         ReminderOverlayCallbacks callbacks) = 0;
    /// Closes and forgets the window, if there is one.
    virtual void close() = 0;
};
