#pragma once

#include "FullScreenRestController.h"

/// Shows nothing; stands in until the full-screen rest window exists.
class NullFullScreenRestController final : public FullScreenRestController
{
public:
    void present(AppModel &) override {}
    void close() override {}
    bool isPresented() const override { return false; }
};
