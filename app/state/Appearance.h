#pragma once

#include "AppearanceSwitch.h"

#include <QObject>
#include <QPalette>
#include <optional>

class QDBusVariant;

/// The light or dark appearance in force. "System" follows the desktop's colour-scheme preference
/// from xdg-desktop-portal, or the desktop palette's lightness where the portal gives none.
/// A change sets Theme, gives the whole application a palette of Theme colours and repaints
/// every widget at once.
class Appearance final : public QObject, public AppearanceSwitch
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Appearance)

public:
    explicit Appearance(QObject *parent = nullptr);

    void apply(ThemePreference preference) override;

    ThemePreference preference() const { return m_preference; }
    /// Whether the dark appearance is in force.
    bool isDark() const;

    /// The palette of standard controls for one appearance, built from Theme colours.
    static QPalette palette(bool dark);

Q_SIGNALS:
    /// Emitted after the appearance in force switched between light and dark.
    void changed();

private Q_SLOTS:
    void onPortalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    bool systemIsDark();
    void readPortal();
    void update();

    ThemePreference m_preference = ThemePreference::system;
    /// The portal's "color-scheme": 0 no preference, 1 dark, 2 light; empty until read.
    std::optional<uint> m_colorScheme;
    bool m_portalRead = false;
    bool m_applied = false;
    /// The desktop's own palette, taken before this object replaces it.
    QPalette m_desktopPalette;
};
