/*
 * Shows the launch-at-login switch and, below it, the model's notice. A toggle goes straight to
 * AppModel::setLaunchAtLogin(), and refresh() reads back the setting and the notice. The card does
 * not listen to the model itself: after construction its owner has to call refresh(), as
 * SettingsPage does on every model change.
 */
#include "StartupCard.h"

#include "AppModel.h"
#include "Localization.h"
#include "QuietNoticeBanner.h"
#include "SectionTitle.h"
#include "SettingToggleRow.h"

#include <QVBoxLayout>

StartupCard::StartupCard(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(new SectionTitle(QString()))
    , m_toggle(new SettingToggleRow(QString(), QString(), {.isOn = model.settings().launchAtLogin}))
    , m_bannerBox(new QWidget)
    , m_banner(new QuietNoticeBanner(QStringLiteral("exclamationmark.circle"), QString()))
{
    m_toggle->setObjectName(QStringLiteral("launchAtLoginToggle"));
    m_banner->setObjectName(QStringLiteral("noticeBanner"));

    // The top padding belongs to the box, not to the card's layout, so hiding the box removes the
    // padding along with the banner.
    auto *bannerLayout = new QVBoxLayout(m_bannerBox);
    bannerLayout->setContentsMargins(0, bannerTopPadding, 0, 0);
    bannerLayout->addWidget(m_banner);

    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(spacing);
    card->addWidget(m_title);
    // Comes on top of the layout's own spacing: 6 + 4 = 10 between title and switch.
    card->addSpacing(titleBottomPadding);
    card->addWidget(m_toggle);
    card->addWidget(m_bannerBox);

    connect(m_toggle, &SettingToggleRow::toggled, this, [this](bool on) { m_model.setLaunchAtLogin(on); });

    refresh();
}

void StartupCard::refresh()
{
    const AppLanguage language = m_model.settings().language;
    // m_language is empty at first, so the call from the constructor fills in the texts.
    if (m_language != language) {
        m_language = language;
        m_title->setTitle(text(u"settings.startup"));
        m_toggle->setTitle(text(u"settings.launch"));
        m_toggle->setDescription(text(u"settings.launchDescription"));
    }
    // After a refused change the setting holds what the system actually has.
    m_toggle->setOn(m_model.settings().launchAtLogin);
    const std::optional<QString> &message = m_model.loginItemMessage();
    // While there is no notice the banner takes no space at all.
    m_bannerBox->setVisible(message.has_value());
    // The presence check has to come before the dereference. When the notice goes, the banner
    // keeps its old text unseen, and the same message returning only shows the box again.
    if (message && *message != m_banner->text())
        m_banner->setText(*message);
}

QString StartupCard::text(QStringView key) const
{
    return Localization::text(key, m_model.settings().language);
}
