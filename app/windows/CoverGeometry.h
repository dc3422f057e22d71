#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QBoxLayout;
class QSpacerItem;

/// The screen choice and the size rules of the two windows that cover a whole screen.
namespace CoverGeometry {

/// Content size of a covering window that found no screen.
inline constexpr QSizeF fallbackSize{1000, 700};
/// Below this height the reminder overlay tightens its column.
inline constexpr double reminderCompactBelowHeight = 820;
/// The inset under the content column of both windows.
inline constexpr int columnBottomInset = 28;
/// Room kept between the lowest control and the ground line the pixel pets walk on.
inline constexpr double groundClearance = 16;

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
/// The least height of the flexible space under the controls of a column `size` high whose own
/// content takes `contentHeight`, so the controls end `groundClearance` above the pets' ground
/// line. Tall screens leave more than that anyway and short ones (1280 × 720) lift the controls;
/// where the content leaves less room, it takes what there is rather than squeeze the content.
int spaceBelowControls(QSizeF size, int contentHeight);
/// Gives `belowControls`, the flexible space at the foot of `column`, its least height for a
/// window of `size`.
void keepControlsOffTheGround(QBoxLayout &column, QSpacerItem &belowControls, QSize size);

} // namespace CoverGeometry
