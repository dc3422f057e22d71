/*
 * Builds the column of setting cards and keeps it in step with the model. Control handlers write
 * only to AppModel; its changed signal then runs refresh(), which updates the texts, the two
 * appearance controls and the cards. The cards built from their own classes do not get their
 * refresh from this page in any other way, so a new one has to be added there too. Theme and
 * language are chosen by position, so the order of the themes and languages arrays is also the
 * order of the entries on screen.
 */
#include "SettingsPage.h"

#include "AppModel.h"
#include "DesktopWidgetCard.h"
#include "Localization.h"
#include "PageContainer.h"
#include "PageHeader.h"
#include "PageLayout.h"
#include "PopUpMenuButton.h"
#include "PrivacyNote.h"
#include "QuietCard.h"
#include "QuietHoursCard.h"
#include "ReminderIntervalCard.h"
#include "ReminderStyleCard.h"
#include "SectionTitle.h"
#include "SegmentedControl.h"
#include "StartupCard.h"
#include "Theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr auto themes = allCases<ThemePreference>();
constexpr auto languages = allCases<AppLanguage>();

// Gives the position of `value` in `cases`. A value that is not there gives N, one past the last
// valid index, because std::find then returns end().
template <typename E, std::size_t N> int indexOf(const std::array<E, N> &cases, E value)
{
    return int(std::find(cases.begin(), cases.end(), value) - cases.begin());
}

} // namespace

SettingsPage::SettingsPage(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_header(new PageHeader(QString(), QString(), QString()))
    , m_interval(new ReminderIntervalCard(model))
    , m_quietHours(new QuietHoursCard(model))
    , m_reminderStyle(new ReminderStyleCard(model))
    , m_desktopWidget(new DesktopWidgetCard(model))
    , m_startup(new StartupCard(model))
{
    PageContainer *container = PageLayout::frame(this, maxContentWidth, spacing);
    QVBoxLayout *column = container->contentLayout();
    column->addWidget(m_header);
    column->addWidget(card(m_interval));
    column->addWidget(buildAppearanceRow());
    column->addWidget(card(m_quietHours));
    column->addWidget(card(m_reminderStyle));
    column->addWidget(card(m_desktopWidget));
    column->addWidget(card(m_startup));
    m_privacy = new PrivacyNote;
    column->addWidget(m_privacy, 0, Qt::AlignLeft);

    connect(&m_model, &AppModel::changed, this, &SettingsPage::refresh);
    // Has to come last: refresh() and retranslate() use the theme, language and privacy widgets,
    // which stay null until the rows above are built.
    refresh();
}

QWidget *SettingsPage::card(QWidget *content) const
{
    return QuietCard::wrap(content, {.padding = cardPadding, .cornerRadius = cardCornerRadius});
}

QWidget *SettingsPage::buildAppearanceRow()
{
    m_themeTitle = new SectionTitle(QString());
    m_theme = new SegmentedControl;
    m_theme->setObjectName(QStringLiteral("themeSegments"));
    // The index can be looked up in `themes` directly because retranslate() creates the segments
    // by walking the same array.
    connect(m_theme, &SegmentedControl::activated, this,
            [this](int index) { m_model.setThemePreference(themes[std::size_t(index)]); });

    m_languageTitle = new SectionTitle(QString());
    m_languageMenu = new PopUpMenuButton;
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    // Each language by its own name, whatever the interface language.
    for (const AppLanguage language : languages)
        m_languageMenu->addItem(displayName(language), rawValue(language));
    // QComboBox::activated reports only the user's choices, so setCurrentIndex() in refresh() does
    // not come back here. It also fires when the current entry is picked again, which the
    // comparison below filters out.
    connect(m_languageMenu, &QComboBox::activated, this, [this](int index) {
        const AppLanguage chosen = languages[std::size_t(index)];
        if (chosen != m_model.settings().language)
            m_model.setLanguage(chosen);
    });

    // Both cards take half the row and, being in one row, the height of the taller one; their
    // content keeps to the top.
    const auto appearanceCard = [this](SectionTitle *title, QWidget *control) {
        auto *content = new QWidget;
        auto *stack = new QVBoxLayout(content);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(appearanceCardSpacing);
        stack->addWidget(title);
        stack->addWidget(control);
        // The stretch takes the spare height of the shorter card, which keeps its title and
        // control at the top.
        stack->addStretch(1);
        return card(content);
    };
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(appearanceSpacing);
    // Equal stretch factors of 1 divide the row's width evenly between the two cards.
    layout->addWidget(appearanceCard(m_themeTitle, m_theme), 1);
    layout->addWidget(appearanceCard(m_languageTitle, m_languageMenu), 1);
    return row;
}

void SettingsPage::refresh()
{
    // Texts come first so that on the first run the theme control has its segments before an index
    // is set on it.
    retranslate();
    const AppSettings &settings = m_model.settings();
    m_theme->setCurrentIndex(indexOf(themes, settings.themePreference));
    m_languageMenu->setCurrentIndex(indexOf(languages, settings.language));
    m_interval->refresh();
    m_quietHours->refresh();
    m_reminderStyle->refresh();
    m_desktopWidget->refresh();
    m_startup->refresh();
}

// Sets the page's own texts, and only when the language differs from the one last shown.
// m_language starts empty, and an empty optional equals no language, so the first call goes
// through.
void SettingsPage::retranslate()
{
    const AppLanguage language = m_model.settings().language;
    if (m_language == language)
        return;
    m_language = language;
    m_header->setTitle(text(u"settings.title"));
    m_header->setSubtitle(text(u"settings.subtitle"));
    m_themeTitle->setTitle(text(u"settings.theme"));
    QStringList segments;
    // Each key is the prefix followed by the theme's raw value, so a new theme needs a matching
    // text entry.
    for (const ThemePreference theme : themes)
        segments.append(text(QStringLiteral("settings.theme.") + rawValue(theme)));
    m_theme->setSegments(segments);
    m_theme->setAccessibleName(text(u"settings.theme"));
    m_languageTitle->setTitle(text(u"settings.language"));
    m_languageMenu->setAccessibleName(text(u"settings.language"));
    m_privacy->setText(text(u"settings.privacy"));
}

QString SettingsPage::text(QStringView key) const
{
    return Localization::text(key, m_model.settings().language);
}
