/*
 * Resolves packed light and dark colours into a QColor for the current appearance, and builds
 * fonts. One process-wide atomic flag holds the appearance, so a colour resolved before `setDark`
 * keeps its old value until it is resolved again.
 */
#include "Theme.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <atomic>

namespace {
std::atomic_bool darkAppearance{false};

QFont monospaced(int pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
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
    const double alpha = (dark ? m_darkAlpha : m_lightAlpha) * opacity;
    // Red sits above green above blue: 0x336699 gives 51, 102 and 153.
    QColor color = QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    color.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return color;
}

namespace Theme {

bool isDark()
{
    // Relaxed order is enough, because the flag guards no other data.
    return darkAppearance.load(std::memory_order_relaxed);
}

void setDark(bool dark)
{
    darkAppearance.store(dark, std::memory_order_relaxed);
}

QFont mono()
{
    // Built on the first call and copied from then on.
    static const QFont font = monospaced(12);
    return font;
}

QFont monoSmall()
{
    static const QFont font = monospaced(11);
    return font;
}

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace Theme
