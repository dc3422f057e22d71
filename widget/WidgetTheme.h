/*
 * Maps each colour role to a dark and a light value and resolves it through pick() on every call,
 * so a theme holds nothing but its scheme and is cheap to copy.
 */
#pragma once

#include <QColor>

/// The widget's ten colours in the desktop's light or dark appearance.
class WidgetTheme final
{
public:
    enum class ColorScheme { light, dark };

    constexpr explicit WidgetTheme(ColorScheme colorScheme)
        : m_colorScheme(colorScheme)
    {}

    constexpr ColorScheme colorScheme() const { return m_colorScheme; }

    // Each colour takes an opacity that multiplies its own (full) alpha.
    QColor surfaceTop(double opacity = 1) const { return pick(0x202622, 0xF8F9F5, opacity); }
    QColor surfaceBottom(double opacity = 1) const { return pick(0x181D1A, 0xEFF1EB, opacity); }
    QColor dialFace(double opacity = 1) const { return pick(0x161B18, 0xEFF1EB, opacity); }
    QColor card(double opacity = 1) const { return pick(0x232A25, 0xECEEE8, opacity); }
    QColor ink(double opacity = 1) const { return pick(0xECF0EC, 0x1E2420, opacity); }
    QColor secondary(double opacity = 1) const { return pick(0x9FA9A1, 0x5B655D, opacity); }
    QColor tertiary(double opacity = 1) const { return pick(0x5F6962, 0x9BA49D, opacity); }
    // In the light scheme accent(0.65) is red 47, green 91, blue 73 at 65 percent alpha.
    QColor accent(double opacity = 1) const { return pick(0x8FB8A2, 0x2F5B49, opacity); }
    QColor accentSoft(double opacity = 1) const { return pick(0x283A30, 0xDCE6DF, opacity); }
    QColor line(double opacity = 1) const { return pick(0x303933, 0xD7DDD5, opacity); }

    // Two themes are equal exactly when their schemes are.
    bool operator==(const WidgetTheme &) const = default;

private:
    // The dark value comes first, unlike in the enum; swapped arguments would still compile and
    // exchange the appearances.
    QColor pick(quint32 dark, quint32 light, double opacity) const;

    ColorScheme m_colorScheme;
};
