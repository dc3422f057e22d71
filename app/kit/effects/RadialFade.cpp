#include "RadialFade.h"

#include <algorithm>

double RadialFade::opacityAt(double distance) const
{
    if (isClear() || distance >= endRadius)
        return 0;
    const double start = std::min(startRadius, endRadius);
    if (distance <= start)
        return innerOpacity;
    // The same stops as a radial gradient from the start circle out to the end circle.
    const double along = (distance - start) / (endRadius - start);
    return along < 0.5 ? innerOpacity + (middleOpacity - innerOpacity) * along * 2
                       : middleOpacity * (1 - along) * 2;
}
