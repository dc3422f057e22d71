/*
 * Implements the machine's clock, with wall time from Date and monotonic seconds from
 * std::chrono::steady_clock.
 */
#include "Clock.h"

#include <chrono>

namespace {
class SystemClock final : public Clock
{
public:
    Date now() const override { return Date::systemNow(); }
    double monotonicSeconds() const override
    {
        // Only differences between two readings mean anything, as the starting point is
        // unspecified.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};
} // namespace

const Clock &Clock::system()
{
    static const SystemClock clock;
    return clock;
}
