#include "Saturating.h"

#include <cmath>
#include <limits>

namespace Saturating {

namespace {
constexpr qint64 lowest = std::numeric_limits<qint64>::min();
constexpr qint64 highest = std::numeric_limits<qint64>::max();
} // namespace

qint64 ceiling(double value)
{
    if (std::isnan(value))
        return 0;
    const double up = std::ceil(value);
    // 2^63 is the first double past the largest integer; -2^63 itself still fits.
    if (up >= 0x1p63)
        return highest;
    if (up < -0x1p63)
        return lowest;
    return qint64(up);
}

qint64 sum(qint64 a, qint64 b)
{
    if (b > 0 && a > highest - b)
        return highest;
    if (b < 0 && a < lowest - b)
        return lowest;
    return a + b;
}

} // namespace Saturating
