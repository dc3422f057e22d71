/*
 * Turns the scheme's 0xRRGGBB value into a colour, with the opacity clamped to 0 through 1 as
 * alpha.
 */
#include "WidgetTheme.h"

#include <algorithm>

QColor WidgetTheme::pick(quint32 dark, quint32 light, double opacity) const
{
    const quint32 rgb = m_colorScheme == ColorScheme::dark ? dark : light;
    QColor color = QColor::fromRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}
