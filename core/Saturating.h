#pragma once

#include <QtGlobal>

/// Arithmetic that stops at the ends of the 64-bit range instead of overflowing, for figures
/// computed from stored values that may be absurd.
namespace Saturating {

/// `value` rounded up to a whole number, held to the 64-bit range; NaN counts as 0.
qint64 ceiling(double value);

/// a + b, held to the 64-bit range.
qint64 sum(qint64 a, qint64 b);

} // namespace Saturating
