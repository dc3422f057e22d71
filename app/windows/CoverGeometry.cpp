/*
 * Chooses the screen for a covering window and derives the sizes of its parts from the window
 * size. Only `keepControlsOffTheGround` changes anything: it measures a column and writes the
 * height from `spaceBelowControls` into its spacer.
 */
#include "CoverGeometry.h"

#include "ReminderEffectPainter.h"

#include <QBoxLayout>

#include <algorithm>
#include <cmath>

namespace CoverGeometry {

bool frameContains(const QRectF &frame, QPointF point)
{
    // `QRectF::contains` would count the far edges in. Here, with two screens 1920 wide side by
    // side, x = 1920 belongs to the second alone.
    return point.x() >= frame.left() && point.x() < frame.left() + frame.width() &&
           point.y() >= frame.top() && point.y() < frame.top() + frame.height();
}

std::optional<qsizetype> reminderScreenIndex(const QList<QRectF> &frames, QPointF pointer,
                                             std::optional<qsizetype> primary)
{
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frameContains(frames.at(i), pointer))
            return i;
    }
    if (primary && *primary >= 0 && *primary < frames.size())
        return primary;
    if (!frames.isEmpty())
        return 0;
    return std::nullopt;
}

bool reminderIsCompact(QSizeF size)
{
    return size.height() < reminderCompactBelowHeight;
}

double reminderDialSize(QSizeF size)
{
    // The tighter side decides, within limits: 1280 × 720 gives 194.4, raised to 200, and 1920 ×
    // 1080 gives 291.6, lowered to 280.
    return std::clamp(std::min(0.24 * size.width(), 0.27 * size.height()), 200.0, 280.0);
}

double restDialSize(QSizeF size)
{
    return std::clamp(std::min(0.34 * size.width(), 0.38 * size.height()), 240.0, 400.0);
}

int spaceBelowControls(QSizeF size, int contentHeight)
{
    const double belowGround = size.height() - ReminderEffectPainter::petGroundY(size);
    const int wanted = int(std::ceil(belowGround + groundClearance - columnBottomInset));
    const int room = int(size.height()) - contentHeight;
    // Raising a negative room to 0 keeps the upper bound from falling below the lower one, which
    // `std::clamp` requires.
    return std::clamp(wanted, 0, std::max(room, 0));
}

void keepControlsOffTheGround(QBoxLayout &column, QSpacerItem &belowControls, QSize size)
{
    // Set to zero before measuring, or the height from the previous call would count as content.
    belowControls.changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    column.invalidate();
    // The content's height at this width, with its texts wrapped as they will be.
    const int content =
        column.hasHeightForWidth() ? column.heightForWidth(size.width()) : column.sizeHint().height();
    belowControls.changeSize(0, spaceBelowControls(size, content), QSizePolicy::Minimum,
                             QSizePolicy::Expanding);
    // A changed spacer takes effect only once the layout drops its cached sizes.
    column.invalidate();
}

} // namespace CoverGeometry
