#pragma once

#include <QIcon>
#include <QObject>
#include <optional>

class AppModel;
class MenuBarContent;
class QSystemTrayIcon;

/// The application's tray icon and its menu. Tray hosts show icons, not text, so the countdown
/// becomes the icon's tooltip and the icon is always the "MenuBarIcon" mark.
/// Where the desktop has no tray nothing shows, and everything else works; the label says so once
/// on standard error.
///
/// Tray hosts draw an icon in its own colours, on a panel that may be light or dark, so the tray
/// shows the mark outlined: its shape in a light tone inside a dark edge.
class MenuBarLabel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBarLabel)

public:
    static constexpr int iconPoints = 18;

    explicit MenuBarLabel(AppModel &model, MenuBarContent &menu, QObject *parent = nullptr);

    /// The label's text: the break countdown during a break, else the reminder countdown while
    /// reminders are on; nothing when the label is the icon.
    static std::optional<QString> text(const AppModel &model);

    /// The "MenuBarIcon" template (its shape counts, not its colours), looked up once per
    /// process from the installed images; a null icon when it is missing or unreadable.
    static const QIcon &icon();
    /// The mark as the tray shows it, readable on dark and light panels; null without icon().
    static const QIcon &panelIcon();

    /// The outline's width for a mark `side` pixels wide.
    static constexpr qreal outlinePerSide = 1.25 / iconPoints;

    QSystemTrayIcon &trayIcon() const { return *m_tray; }

private:
    void refresh();

    AppModel &m_model;
    MenuBarContent &m_menu;
    QSystemTrayIcon *m_tray = nullptr;
};
