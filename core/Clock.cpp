#include "Clock.h"

namespace {
class SystemClock final : public Clock
{
public:
    Date now() const override { return Date::systemNow(); }
};
} // namespace

const Clock &Clock::system()
{
    static const SystemClock clock;
    return clock;
}
