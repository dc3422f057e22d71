/*
 * Keeps one light or dark value and announces it when it turns. The constructor starts from the
 * palette; palette events and the desktop's signal then both lead to update(), which works the
 * value out afresh, so it does not matter which source spoke.
 */
#include "WidgetColorScheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

WidgetColorScheme::WidgetColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_desktop(bus)
    , m_colorScheme(fromPalette())
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    connect(&m_desktop, &DesktopColorScheme::changed, this, &WidgetColorScheme::update);
}

WidgetTheme::ColorScheme WidgetColorScheme::fromPalette()
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightness() < 128 ? WidgetTheme::ColorScheme::dark : WidgetTheme::ColorScheme::light;
}

bool WidgetColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object also sees events bound for other objects, so the target
    // is checked too.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return QObject::eventFilter(watched, event);
}

void WidgetColorScheme::update()
{
    WidgetTheme::ColorScheme scheme = fromPalette();
    if (const std::optional<DesktopColorScheme::Scheme> preference = m_desktop.preference())
        scheme = *preference == DesktopColorScheme::Scheme::dark ? WidgetTheme::ColorScheme::dark
                                                                 : WidgetTheme::ColorScheme::light;
    if (scheme == m_colorScheme)
        return;
    // Stored before the signal, so a slot that calls colorScheme() reads the new value.
    m_colorScheme = scheme;
    Q_EMIT changed();
}
