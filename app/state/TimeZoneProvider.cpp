/*
 * Supplies the system time zone through one shared object, built on first use.
 */
#include "TimeZoneProvider.h"

namespace {
class SystemTimeZone final : public TimeZoneProvider
{
public:
    QTimeZone timeZone() const override { return QTimeZone::systemTimeZone(); }
};
} // namespace

const TimeZoneProvider &TimeZoneProvider::system()
{
    static const SystemTimeZone zone;
    return zone;
}
