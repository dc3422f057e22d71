#pragma once

#include "WidgetTheme.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <optional>

/// The desktop's light or dark preference: the portal's "color-scheme" setting while it states
/// one, otherwise the lightness of the application palette.
class DesktopColorScheme final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopColorScheme)

public:
    static constexpr auto portalService = "org.freedesktop.portal.Desktop";
    static constexpr auto portalPath = "/org/freedesktop/portal/desktop";
    static constexpr auto portalInterface = "org.freedesktop.portal.Settings";
    static constexpr auto appearanceNamespace = "org.freedesktop.appearance";
    static constexpr auto colorSchemeKey = "color-scheme";

    /// Asks the portal on `bus` and follows its changes and the palette's.
    explicit DesktopColorScheme(QDBusConnection bus, QObject *parent = nullptr);

    WidgetTheme::ColorScheme colorScheme() const { return m_colorScheme; }
    /// Whether the portal has answered (or failed to).
    bool isSettled() const { return m_settled; }

    /// The portal's value: 1 prefers dark, 2 light, anything else states no preference.
    static std::optional<WidgetTheme::ColorScheme> fromPortalValue(uint value);
    /// The palette's lightness: a dark window colour means dark.
    static WidgetTheme::ColorScheme fromPalette();

Q_SIGNALS:
    void changed();
    /// The portal's first answer (or failure) is in.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void setPortalValue(const QVariant &value);
    void update();

    std::optional<WidgetTheme::ColorScheme> m_portal;
    WidgetTheme::ColorScheme m_colorScheme = WidgetTheme::ColorScheme::light;
    bool m_settled = false;
};
