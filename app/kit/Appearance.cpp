/*
 * Turns a light, dark or system preference into the look of the whole application. A new
 * preference and a change reported by the desktop both end in update(), which settles on one
 * boolean and, when that differs from what is in force, hands it to Theme, the application palette
 * and the widgets. Theme holds the flag itself, so isDark() reads it back from there. The
 * constructor applies nothing: the look is first set by apply(), or by a desktop change that comes
 * before it.
 */
#include "Appearance.h"

#include "Theme.h"

#include <QApplication>
#include <QWidget>

namespace {

// Judges by the HSL lightness of the window background, from 0 to 255: #303030 gives 48 and counts
// as dark, #f0f0f0 gives 240 and does not.
bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

Appearance::Appearance(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_desktopPalette(QGuiApplication::palette())
    , m_desktop(bus)
{
    connect(&m_desktop, &DesktopColorScheme::changed, this, [this] {
        // Under a fixed light or dark preference the desktop's change is left aside;
        // systemIsDark() reads the current value once the preference returns to system.
        if (m_preference == ThemePreference::system)
            update();
    });
}

void Appearance::apply(ThemePreference preference)
{
    m_preference = preference;
    update();
}

bool Appearance::isDark() const
{
    return Theme::isDark();
}

QPalette Appearance::palette(bool dark)
{
    // Resolves for the appearance passed in, not the one in force, so the result does not depend
    // on Theme's current flag.
    const auto color = [dark](const ThemeColor &themeColor, double opacity = 1.0) {
        return themeColor.resolve(dark, opacity);
    };
    QPalette palette;
    // Each role is set for all three groups; only the text roles and Highlight take a different
    // colour when disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? color(Theme::secondary, 0.6) : color(Theme::ink);
        palette.setColor(group, QPalette::Window, color(Theme::board));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, color(Theme::app));
        palette.setColor(group, QPalette::AlternateBase, color(Theme::soft));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, color(Theme::soft));
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, color(Theme::app));
        palette.setColor(group, QPalette::PlaceholderText, color(Theme::secondary));
        palette.setColor(group, QPalette::Highlight, disabled ? color(Theme::line) : color(Theme::accent));
        palette.setColor(group, QPalette::HighlightedText, color(Theme::app));
        palette.setColor(group, QPalette::Link, color(Theme::accent));
        palette.setColor(group, QPalette::LinkVisited, color(Theme::accentPressed));
        palette.setColor(group, QPalette::ToolTipBase, color(Theme::app));
        palette.setColor(group, QPalette::ToolTipText, color(Theme::ink));
        palette.setColor(group, QPalette::Light, color(Theme::app));
        palette.setColor(group, QPalette::Midlight, color(Theme::soft));
        palette.setColor(group, QPalette::Mid, color(Theme::line));
        palette.setColor(group, QPalette::Dark, color(Theme::secondary));
        palette.setColor(group, QPalette::Shadow, color(Theme::cardShadow));
    }
    return palette;
}

bool Appearance::systemIsDark() const
{
    // The fallback uses the palette saved at construction, because the application's current
    // palette would only echo the last one set here.
    if (const std::optional<DesktopColorScheme::Scheme> preference = m_desktop.preference())
        return *preference == DesktopColorScheme::Scheme::dark;
    return isDarkPalette(m_desktopPalette);
}

void Appearance::update()
{
    bool dark = false;
    switch (m_preference) {
    case ThemePreference::system:
        dark = systemIsDark();
        break;
    case ThemePreference::light:
        dark = false;
        break;
    case ThemePreference::dark:
        dark = true;
        break;
    }
    // The first call goes through even when the result equals Theme's starting value, since the
    // palette has not been set yet. Later, going from system to dark on a desktop that is already
    // dark repaints and emits nothing.
    if (m_applied && dark == Theme::isDark())
        return;
    m_applied = true;
    // Theme switches first because painting resolves its colours through it; changed() comes last,
    // so its receivers find Theme and the palette already in place.
    Theme::setDark(dark);
    QApplication::setPalette(palette(dark));
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        widget->update();
    Q_EMIT changed();
}
