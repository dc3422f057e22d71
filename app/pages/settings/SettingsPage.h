#pragma once

#include "AppSettings.h"

#include <QWidget>
#include <optional>

class AppModel;
class DesktopWidgetCard;
class PageHeader;
class PrivacyNote;
class PopUpMenuButton;
class QuietHoursCard;
class ReminderIntervalCard;
class ReminderStyleCard;
class SectionTitle;
class SegmentedControl;
class StartupCard;

/// The settings page: every setting as a column of cards. Each control takes effect at once
/// through an AppModel operation; the page itself keeps nothing and shows the model afresh on
/// every change, also one made elsewhere.
class SettingsPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsPage)

public:
    explicit SettingsPage(AppModel &model, QWidget *parent = nullptr);

    static constexpr qreal maxContentWidth = 820;
    static constexpr qreal spacing = 18;
    static constexpr qreal cardPadding = 22;
    static constexpr qreal cardCornerRadius = 18;
    static constexpr int appearanceSpacing = 18;
    static constexpr int appearanceCardSpacing = 14;

private:
    QString text(QStringView key) const;
    void refresh();
    void retranslate();
    QWidget *card(QWidget *content) const;
    QWidget *buildAppearanceRow();

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    PageHeader *m_header;
    ReminderIntervalCard *m_interval;
    SectionTitle *m_themeTitle = nullptr;
    SegmentedControl *m_theme = nullptr;
    SectionTitle *m_languageTitle = nullptr;
    PopUpMenuButton *m_languageMenu = nullptr;
    QuietHoursCard *m_quietHours;
    ReminderStyleCard *m_reminderStyle;
    DesktopWidgetCard *m_desktopWidget;
    StartupCard *m_startup;
    PrivacyNote *m_privacy = nullptr;
};
