#pragma once

#include "Date.h"

/// Where "now" comes from; injected so that tests move time by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;

    /// The machine's wall clock, shared by the whole process.
    static const Clock &system();
};
