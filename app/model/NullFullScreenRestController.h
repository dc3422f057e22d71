#pragma once

#include "FullScreenRestController.h"

/// The model's full-screen rest when it is given no window controller: shows nothing.
class NullFullScreenRestController final : public FullScreenRestController
{
public:
    void present(AppModel &) override {}
    void close() override {}
    bool isPresented() const override { return false; }
};
