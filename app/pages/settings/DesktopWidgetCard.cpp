/*
 * Builds a settings card with a switch and a boxed instruction text, and keeps both in step with
 * the model. Flipping the switch writes to the model, and refresh() carries the model's state back
 * to the widgets. The constructor creates the widgets without texts and leaves it to refresh() to
 * fill them in.
 */
#include "DesktopWidgetCard.h"

#include "AppModel.h"
#include "Localization.h"
#include "SectionTitle.h"
#include "SettingToggleRow.h"
#include "SoftPanel.h"
#include "SymbolLabel.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

DesktopWidgetCard::DesktopWidgetCard(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(new SectionTitle(QString(), QString()))
    , m_toggle(new SettingToggleRow(QString(), QString(), {.isOn = model.settings().desktopWidgetEnabled}))
    , m_instructions(new ThemedLabel(QString(), Theme::font(12), Theme::secondary))
{
    m_toggle->setObjectName(QStringLiteral("desktopWidgetToggle"));
    m_instructions->setObjectName(QStringLiteral("widgetInstructions"));
    m_instructions->setWordWrap(true);
    m_instructions->setLineSpacing(instructionsLineSpacing);

    auto *tile = new SymbolLabel(QStringLiteral("square.grid.2x2"), tileSymbolSize, Theme::accent);
    tile->setTile(Theme::pale, tileSize, tileCornerRadius);

    // Shown whatever the switch says: it tells how to put the widget on the desktop.
    auto *box = new SoftPanel(boxCornerRadius);
    auto *boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
    boxRow->setSpacing(boxSpacing);
    boxRow->addWidget(tile, 0, Qt::AlignTop);
    // The stretch gives the text all width the tile leaves, so its wrapping follows the card's
    // width.
    boxRow->addWidget(m_instructions, 1, Qt::AlignTop);

    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(spacing);
    card->addWidget(m_title);
    card->addWidget(m_toggle);
    card->addWidget(box);

    connect(m_toggle, &SettingToggleRow::toggled, this,
            [this](bool on) { m_model.setDesktopWidgetEnabled(on); });

    // The stored language is still empty here, so this first call always sets the texts.
    refresh();
}

void DesktopWidgetCard::refresh()
{
    const AppLanguage language = m_model.settings().language;
    // Texts are set again only after a language change, which spares the labels needless work when
    // another setting changed.
    if (m_language != language) {
        m_language = language;
        m_title->setTitle(text(u"settings.widgetTitle"));
        m_title->setSubtitle(text(u"settings.widgetSubtitle"));
        m_toggle->setTitle(text(u"settings.widgetToggle"));
        m_toggle->setDescription(text(u"settings.widgetDescription"));
        m_instructions->setText(text(u"settings.widgetInstructions"));
    }
    // Outside the language check, since the switch can change in the model while the language
    // stays the same.
    m_toggle->setOn(m_model.settings().desktopWidgetEnabled);
}

QString DesktopWidgetCard::text(QStringView key) const
{
    return Localization::text(key, m_model.settings().language);
}
