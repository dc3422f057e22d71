#pragma once

#include <QColor>
#include <QFont>
#include <QtGlobal>

/// One named colour with a light and a dark value, resolved against the appearance in force
/// each time it is drawn.
class ThemeColor final
{
public:
    constexpr ThemeColor(quint32 light, quint32 dark, double lightAlpha = 1.0, double darkAlpha = 1.0)
        : m_light(light)
        , m_dark(dark)
        , m_lightAlpha(lightAlpha)
        , m_darkAlpha(darkAlpha)
    {}

    /// The colour in the current appearance; `opacity` multiplies its own alpha.
    QColor resolve(double opacity = 1.0) const;
    QColor resolve(bool dark, double opacity) const;

    constexpr bool operator==(const ThemeColor &) const = default;

private:
    quint32 m_light;
    quint32 m_dark;
    double m_lightAlpha;
    double m_darkAlpha;
};

/// The application's palette and fonts.
namespace Theme {

inline constexpr ThemeColor board{0xE7E8E3, 0x171B18};
inline constexpr ThemeColor body{0xDFE2DC, 0x1E231F};
inline constexpr ThemeColor app{0xF6F7F3, 0x242A26};
inline constexpr ThemeColor ink{0x202622, 0xE8ECE7};
inline constexpr ThemeColor secondary{0x59635B, 0xA7B0A9};
inline constexpr ThemeColor accent{0x315C4A, 0x8FB8A2};
inline constexpr ThemeColor accentPressed{0x274C3C, 0x749B85};
inline constexpr ThemeColor line{0xD4D9D1, 0x353E37};
inline constexpr ThemeColor soft{0xECEEE8, 0x2B322D};
inline constexpr ThemeColor softHover{0xE3E6DE, 0x333C36};
inline constexpr ThemeColor pale{0xDCE5DA, 0x2C3F34};
inline constexpr ThemeColor dialFace{0xF2F4EE, 0x202622};
inline constexpr ThemeColor cardHighlight{0xFFFFFF, 0x3A443C, 0.65, 0.45};
inline constexpr ThemeColor cardShadow{0x1A241E, 0x000000, 0.045, 0.22};

/// Whether colours resolve to their dark values; set by the appearance in force.
bool isDark();
void setDark(bool dark);

/// The monospaced UI font at 12 and 11 pixels.
QFont mono();
QFont monoSmall();
/// The UI font at `pixelSize`, with `weight`.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace Theme
