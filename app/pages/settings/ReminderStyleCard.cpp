/*
 * Offers switches for reminders, full-screen display and sound, and shows the notification
 * permission beside a button that sends a test. Each switch passes its new state to the model, and
 * refresh() copies the model's settings back into the rows. The full-screen row also depends on
 * the reminder switch, which enables or dims it. The permission line combines a status text with a
 * dot whose colour tells whether notifications are authorized.
 */
#include "ReminderStyleCard.h"

#include "AppModel.h"
#include "Localization.h"
#include "QuietCapsuleButton.h"
#include "QuietDivider.h"
#include "SectionTitle.h"
#include "SettingToggleRow.h"
#include "StatusDot.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The opacity effect takes m_fullScreen as its parent in the initializer list, so m_fullScreen
// must stay declared before m_fullScreenEffect in the class: members are initialized in
// declaration order.
ReminderStyleCard::ReminderStyleCard(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(new SectionTitle(QString()))
    , m_reminders(new SettingToggleRow(QString(), QString(), {.isOn = model.settings().remindersEnabled}))
    , m_fullScreen(
          new SettingToggleRow(QString(), QString(), {.isOn = model.settings().fullScreenReminderEnabled}))
    , m_fullScreenEffect(new QGraphicsOpacityEffect(m_fullScreen))
    , m_sound(new SettingToggleRow(QString(), QString(), {.isOn = model.settings().soundEnabled}))
    , m_permissionTitle(new ThemedLabel(QString(), Theme::font(14, QFont::Medium), Theme::ink))
    , m_statusDot(new StatusDot(statusDotSize, Theme::secondary))
    , m_statusText(new ThemedLabel(QString(), Theme::font(12), Theme::secondary))
    , m_testNotification(
          new QuietCapsuleButton(QString(), {.emphasis = QuietCapsuleButton::Emphasis::subtle}))
{
    m_reminders->setObjectName(QStringLiteral("remindersToggle"));
    m_fullScreen->setObjectName(QStringLiteral("fullScreenToggle"));
    m_sound->setObjectName(QStringLiteral("soundToggle"));
    m_statusDot->setObjectName(QStringLiteral("notificationStatusDot"));
    m_statusText->setObjectName(QStringLiteral("notificationStatusText"));
    m_testNotification->setObjectName(QStringLiteral("testNotificationButton"));
    // The widget takes ownership of the effect, which then covers the whole row, title and
    // description included. Installing another effect on the row would delete this one and leave
    // m_fullScreenEffect dangling.
    m_fullScreen->setGraphicsEffect(m_fullScreenEffect);

    // The permission row is nested: dot and status text side by side, the title above them, and
    // the test button to the right, centred against both lines.
    auto *status = new QHBoxLayout;
    status->setSpacing(statusSpacing);
    status->addWidget(m_statusDot, 0, Qt::AlignVCenter);
    status->addWidget(m_statusText, 1);
    auto *permissionText = new QVBoxLayout;
    permissionText->setSpacing(permissionTextSpacing);
    permissionText->addWidget(m_permissionTitle);
    permissionText->addLayout(status);
    auto *permission = new QHBoxLayout;
    permission->setContentsMargins(0, permissionPadding, 0, permissionPadding);
    permission->setSpacing(permissionSpacing);
    permission->addLayout(permissionText, 1);
    permission->addWidget(m_testNotification, 0, Qt::AlignVCenter);

    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(spacing);
    card->addWidget(m_title);
    card->addSpacing(titleBottomPadding);
    card->addWidget(m_reminders);
    card->addWidget(new QuietDivider);
    card->addWidget(m_fullScreen);
    card->addWidget(new QuietDivider);
    card->addWidget(m_sound);
    card->addWidget(new QuietDivider);
    card->addLayout(permission);

    // The handler only informs the model. Dimming the full-screen row is left to refresh(), so a
    // change of this setting shows there once refresh() runs.
    connect(m_reminders, &SettingToggleRow::toggled, this,
            [this](bool on) { m_model.setRemindersEnabled(on); });
    connect(m_fullScreen, &SettingToggleRow::toggled, this,
            [this](bool on) { m_model.setFullScreenReminderEnabled(on); });
    connect(m_sound, &SettingToggleRow::toggled, this, [this](bool on) { m_model.setSoundEnabled(on); });
    // The operation hands its work to the main loop and holds the model only while it exists.
    connect(m_testNotification, &QAbstractButton::clicked, this, [this] { m_model.sendTestNotification(); });

    // The switches already start from the stored values; this call adds the texts, the dimming and
    // the permission status.
    refresh();
}

QString ReminderStyleCard::notificationStatusText(NotificationAuthorizationStatus status,
                                                  AppLanguage language)
{
    // The fallback for a status that sets no key of its own: `ephemeral`, and a value outside the
    // enumeration. Without a default label, compilers can warn when a new enumerator isn't
    // handled.
    QStringView key = u"notification.unknown";
    switch (status) {
    case NotificationAuthorizationStatus::notDetermined:
        key = u"notification.notDetermined";
        break;
    case NotificationAuthorizationStatus::denied:
        key = u"notification.denied";
        break;
    case NotificationAuthorizationStatus::authorized:
        key = u"notification.authorized";
        break;
    case NotificationAuthorizationStatus::provisional:
        key = u"notification.provisional";
        break;
    case NotificationAuthorizationStatus::ephemeral:
        break;
    }
    return Localization::text(key, language);
}

bool ReminderStyleCard::notificationAuthorized(NotificationAuthorizationStatus status)
{
    // The other statuses, `ephemeral` among them, count as not authorized and get the idle dot.
    return status == NotificationAuthorizationStatus::authorized ||
           status == NotificationAuthorizationStatus::provisional;
}

void ReminderStyleCard::refresh()
{
    // Only handles texts that depend on the language alone; the status text below depends on the
    // permission too and is set on each refresh.
    retranslate();
    const AppSettings &settings = m_model.settings();
    m_reminders->setOn(settings.remindersEnabled);
    m_fullScreen->setOn(settings.fullScreenReminderEnabled);
    // Without reminders there is nothing to show full screen: the row keeps its value, dimmed.
    m_fullScreen->setEnabled(settings.remindersEnabled);
    // Disabling blocks input, while the effect does the dimming: opacity 0.5 with reminders off,
    // 1.0 with them on. The two must change together.
    m_fullScreenEffect->setOpacity(settings.remindersEnabled ? 1.0 : disabledRowOpacity);
    m_sound->setOn(settings.soundEnabled);

    // Read anew on each refresh, because text and dot must describe the same status.
    const NotificationAuthorizationStatus status = m_model.notificationStatus();
    m_statusText->setText(notificationStatusText(status, settings.language));
    if (notificationAuthorized(status))
        m_statusDot->setColor(Theme::accent);
    else
        m_statusDot->setColor(Theme::secondary, idleDotOpacity);
}

void ReminderStyleCard::retranslate()
{
    const AppLanguage language = m_model.settings().language;
    // The empty m_language of a new card matches no language, so the first call sets the texts;
    // after that, an unchanged language ends here.
    if (m_language == language)
        return;
    m_language = language;
    m_title->setTitle(text(u"settings.reminderWays"));
    m_reminders->setTitle(text(u"settings.reminderToggle"));
    m_reminders->setDescription(text(u"settings.reminderDescription"));
    m_fullScreen->setTitle(text(u"settings.fullscreenToggle"));
    m_fullScreen->setDescription(text(u"settings.fullscreenDescription"));
    m_sound->setTitle(text(u"settings.soundToggle"));
    m_sound->setDescription(text(u"settings.soundDescription"));
    m_permissionTitle->setText(text(u"settings.permission"));
    m_testNotification->setText(text(u"settings.testNotification"));
}

QString ReminderStyleCard::text(QStringView key) const
{
    // Takes the language from the model, the same source retranslate() compares against.
    return Localization::text(key, m_model.settings().language);
}
