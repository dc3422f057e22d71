#include "CoverGeometry.h"

#include <algorithm>

namespace CoverGeometry {

bool frameContains(const QRectF &frame, QPointF point)
{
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
    return std::clamp(std::min(0.24 * size.width(), 0.27 * size.height()), 200.0, 280.0);
}

double restDialSize(QSizeF size)
{
    return std::clamp(std::min(0.34 * size.width(), 0.38 * size.height()), 240.0, 400.0);
}

} // namespace CoverGeometry
