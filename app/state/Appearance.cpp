/*
 * Decides between light and dark and applies the result to the whole application. Both apply() and
 * a portal signal lead to update(), which resolves the preference, asking systemIsDark() when it
 * follows the desktop. The portal's answer is kept in m_colorScheme, read at most once by blocking
 * calls and afterwards refreshed by the signal. Theme, the application palette and the widgets are
 * then changed together, and changed() comes last.
 */
#include "Appearance.h"

#include "Theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QWidget>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

constexpr uint colorSchemeDark = 1;
constexpr uint colorSchemeLight = 2;
// Read once at start-up; a portal that does not answer in time must not hold up the window.
constexpr int portalTimeoutMs = 1000;

/// The portal wraps values in variants, "Read" of older portals twice.
std::optional<uint> colorSchemeValue(QVariant value)
{
    // Unwraps as many layers as there are, so a plain 1, a variant holding 1 and a variant within
    // a variant holding 1 all give 1.
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    // A value that is not a number ends up empty, the same as no answer, and the caller falls back
    // to the palette.
    return ok ? std::optional<uint>(scheme) : std::nullopt;
}

// Asks the portal for the colour scheme with the given method name. An error reply, a timeout or a
// reply without arguments all give an empty result. The call blocks for up to portalTimeoutMs.
std::optional<uint> readSetting(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, method);
    call << appearanceGroup << colorSchemeKey;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, portalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return colorSchemeValue(reply.arguments().constFirst());
}

bool isDarkPalette(const QPalette &palette)
{
    // Lightness runs from 0 to 255 and is split in the middle: a window colour of 127 counts as
    // dark, 128 as light.
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

Appearance::Appearance(QObject *parent)
    : QObject(parent)
    , m_desktopPalette(QGuiApplication::palette())
{
    // QtDBus offers only the string form of connect for bus signals.
    QDBusConnection::sessionBus().connect(portalService, portalPath, portalInterface,
                                          QStringLiteral("SettingChanged"), this,
                                          SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
}

void Appearance::apply(ThemePreference preference)
{
    // Stored even when the appearance stays the same, because onPortalSettingChanged() consults it
    // to decide whether the desktop's choice matters.
    m_preference = preference;
    update();
}

bool Appearance::isDark() const
{
    return Theme::isDark();
}

QPalette Appearance::palette(bool dark)
{
    const auto color = [dark](const ThemeColor &themeColor, double opacity = 1.0) {
        return themeColor.resolve(dark, opacity);
    };
    QPalette palette;
    // Active and Inactive get the same colours, so controls keep their look when a window loses
    // focus. Only Disabled differs, with fainter text and a neutral highlight.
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

void Appearance::onPortalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The portal sends this signal for other settings too, so everything but the colour scheme is
    // dropped.
    if (group != appearanceGroup || key != colorSchemeKey)
        return;
    m_colorScheme = colorSchemeValue(value.variant());
    // The signal already brought the current value, so a later systemIsDark() needs no blocking
    // read.
    m_portalRead = true;
    // Under a fixed light or dark preference the value is only remembered, ready for a later
    // switch back to the system setting.
    if (m_preference == ThemePreference::system)
        update();
}

bool Appearance::systemIsDark()
{
    if (!m_portalRead)
        readPortal();
    // An empty optional equals neither constant, so a missing answer, 0 and unknown numbers all
    // pass both tests and reach the palette.
    if (m_colorScheme == colorSchemeDark)
        return true;
    if (m_colorScheme == colorSchemeLight)
        return false;
    // The application's current palette would not do here: after the first update() it holds Theme
    // colours, and the result would merely follow itself.
    return isDarkPalette(m_desktopPalette);
}

void Appearance::readPortal()
{
    // Set before asking, so a portal that fails is not asked again at each update; only its signal
    // can fill in the value later.
    m_portalRead = true;
    // "ReadOne" answers on current portals; older ones only know the deprecated "Read".
    m_colorScheme = readSetting(QStringLiteral("ReadOne"));
    // Tests whether there is a value, not what it is: an answer of 0 counts as read and skips the
    // second call. If both calls time out, the wait adds up to about 2 seconds.
    if (!m_colorScheme)
        m_colorScheme = readSetting(QStringLiteral("Read"));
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
    // The first call must go through even if Theme already matches, because the application
    // palette has not been set yet. After that, an unchanged result costs no repaint.
    if (m_applied && dark == Theme::isDark())
        return;
    m_applied = true;
    // Theme changes before the palette and the repaints, so widgets that take colours from it
    // while reacting already get the new ones.
    Theme::setDark(dark);
    QApplication::setPalette(palette(dark));
    // Widgets that paint with Theme colours directly may not depend on the palette, so each one is
    // asked to repaint.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        widget->update();
    Q_EMIT changed();
}
