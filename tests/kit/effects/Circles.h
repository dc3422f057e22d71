#pragma once

#include "ConcentricFill.h"

#include <QList>
#include <QPointF>

/// A circle of the effects, as the effect tests list them.
struct Circle
{
    double radius;
    double width; // 0 fills the circle
    double opacity;
};

/// `circles` about `centre`, filled or stroked as each says.
inline ConcentricFill fillOf(QPointF centre, const QList<Circle> &circles)
{
    ConcentricFill fill(centre);
    for (const Circle &circle : circles) {
        if (circle.width > 0)
            fill.addRing(circle.radius, circle.width, circle.opacity);
        else
            fill.addDisc(circle.radius, circle.opacity);
    }
    return fill;
}
