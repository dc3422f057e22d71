#pragma once

#include "AppSettings.h"
#include "NotificationCenter.h"

#include <QWidget>
#include <optional>

class AppModel;
class QGraphicsOpacityEffect;
class QuietCapsuleButton;
class SectionTitle;
class SettingToggleRow;
class StatusDot;
class ThemedLabel;

/// The reminder-style card of the settings page: the reminder, full-screen and sound switches
/// and the notification permission with its test button.
class ReminderStyleCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReminderStyleCard)

public:
    explicit ReminderStyleCard(AppModel &model, QWidget *parent = nullptr);

    /// Shows the model's settings and the notification status it last read.
    void refresh();

    /// The status as the permission row names it.
    static QString notificationStatusText(NotificationAuthorizationStatus status, AppLanguage language);
    /// Authorized or provisional: notifications reach the user.
    static bool notificationAuthorized(NotificationAuthorizationStatus status);

    static constexpr int spacing = 4;
    static constexpr int titleBottomPadding = 6;
    static constexpr qreal disabledRowOpacity = 0.5;
    static constexpr int permissionSpacing = 12;
    static constexpr int permissionPadding = 10;
    static constexpr int permissionTextSpacing = 4;
    static constexpr int statusSpacing = 6;
    static constexpr qreal statusDotSize = 6;
    static constexpr qreal idleDotOpacity = 0.5;

private:
    QString text(QStringView key) const;
    void retranslate();

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    SectionTitle *m_title;
    SettingToggleRow *m_reminders;
    SettingToggleRow *m_fullScreen;
    QGraphicsOpacityEffect *m_fullScreenEffect;
    SettingToggleRow *m_sound;
    ThemedLabel *m_permissionTitle;
    StatusDot *m_statusDot;
    ThemedLabel *m_statusText;
    QuietCapsuleButton *m_testNotification;
};
