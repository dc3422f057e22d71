#pragma once

#include "AppearanceSwitch.h"
#include "DesktopColorScheme.h"

#include <QObject>
#include <QPalette>

/// The light or dark appearance in force. "System" follows the desktop's colour-scheme preference
/// from xdg-desktop-portal, or the desktop palette's lightness where the portal gives none; the
/// portal's answer is applied when it comes, start-up does not wait for it. A change sets Theme,
/// gives the whole application a palette of Theme colours and repaints every widget at once.
class Appearance final : public QObject, public AppearanceSwitch
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Appearance)

public:
    /// Asks the portal on `bus` for the desktop's preference and follows it.
    explicit Appearance(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                        QObject *parent = nullptr);

    void apply(ThemePreference preference) override;

    ThemePreference preference() const { return m_preference; }
    /// Whether the dark appearance is in force.
    bool isDark() const;
    /// The desktop's preference as the portal states it.
    const DesktopColorScheme &desktop() const { return m_desktop; }

    /// The palette of standard controls for one appearance, built from Theme colours.
    static QPalette palette(bool dark);

Q_SIGNALS:
    /// Emitted after the appearance in force switched between light and dark.
    void changed();

private:
    bool systemIsDark() const;
    void update();

    ThemePreference m_preference = ThemePreference::system;
    bool m_applied = false;
    /// The desktop's own palette, taken before this object replaces it.
    QPalette m_desktopPalette;
    DesktopColorScheme m_desktop;
};
