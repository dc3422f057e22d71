/*
 * Holds the application-wide dark flag, by which ThemeColor::resolve() picks a colour's light or
 * dark value, and builds fonts from the ScriptFonts faces. setDark() changes the flag and nothing
 * else, so widgets already painted need a repaint to show the new colours.
 */
#include "Theme.h"

#include "ScriptFonts.h"

#include <atomic>

namespace {
std::atomic_bool darkAppearance{false};

QFont monospaced(int pixelSize)
{
    QFont font = ScriptFonts::font(ScriptFonts::Design::monospaced);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    return font;
}
} // namespace

QColor ThemeColor::resolve(double opacity) const
{
    return resolve(Theme::isDark(), opacity);
}

QColor ThemeColor::resolve(bool dark, double opacity) const
{
    const quint32 rgb = dark ? m_dark : m_light;
    // cardHighlight in the light appearance at opacity 0.5 gets 0.65 * 0.5 = 0.325; the product is
    // clamped below to the range setAlphaF() accepts.
    const double alpha = (dark ? m_darkAlpha : m_lightAlpha) * opacity;
    QColor color = QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    color.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return color;
}

namespace Theme {

bool isDark()
{
    // No other data is published through the flag, so relaxed ordering is enough.
    return darkAppearance.load(std::memory_order_relaxed);
}

void setDark(bool dark)
{
    darkAppearance.store(dark, std::memory_order_relaxed);
}

// Built at each call: the Han face follows the interface language.
QFont mono()
{
    return monospaced(12);
}

QFont monoSmall()
{
    return monospaced(11);
}

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont font = ScriptFonts::font(ScriptFonts::Design::proportional);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace Theme
