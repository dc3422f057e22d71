#pragma once

class AppModel;

/// The full-screen rest window: at most one window, showing the model it was given.
class FullScreenRestController
{
public:
    virtual ~FullScreenRestController() = default;

    /// Shows the window for `model`; if it is already on screen, only brings it to the front.
    virtual void present(AppModel &model) = 0;
    /// Closes and forgets the window, if there is one.
    virtual void close() = 0;
    virtual bool isPresented() const = 0;
};
