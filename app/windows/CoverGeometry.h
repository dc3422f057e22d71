#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

/// The screen choice and the size rules of the two windows that cover a whole screen.
namespace CoverGeometry {

/// Content size of a covering window that found no screen.
inline constexpr QSizeF fallbackSize{1000, 700};
/// Below this height the reminder overlay tightens its column.
inline constexpr double reminderCompactBelowHeight = 820;

/// Whether `point` lies in `frame`, counting the minimum edges in and the maximum edges out,
/// so a point on the border between two adjacent screens belongs to exactly one of them.
bool frameContains(const QRectF &frame, QPointF point);

/// The index of the screen the overlay covers: the first frame holding the pointer, else the
/// primary screen, else the first one; none without screens.
std::optional<qsizetype> reminderScreenIndex(const QList<QRectF> &frames, QPointF pointer,
                                             std::optional<qsizetype> primary);

bool reminderIsCompact(QSizeF size);
double reminderDialSize(QSizeF size);
double restDialSize(QSizeF size);

} // namespace CoverGeometry
