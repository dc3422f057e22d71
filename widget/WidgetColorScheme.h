#pragma once

#include "DesktopColorScheme.h"
#include "WidgetTheme.h"

#include <QObject>

/// The widget's light or dark look: the desktop's preference while the portal states one,
/// otherwise the lightness of the application palette, followed as either changes.
class WidgetColorScheme final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WidgetColorScheme)

public:
    explicit WidgetColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    WidgetTheme::ColorScheme colorScheme() const { return m_colorScheme; }
    /// The portal's side, to wait for its first answer.
    const DesktopColorScheme &desktop() const { return m_desktop; }

    /// The palette's lightness: a dark window colour means dark.
    static WidgetTheme::ColorScheme fromPalette();

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    DesktopColorScheme m_desktop;
    WidgetTheme::ColorScheme m_colorScheme;
};
