/*
 * Builds a column of cards once, then fills in their texts separately. The constructor creates the
 * widgets with empty labels and calls refresh(), which runs retranslate() if the model's language
 * differs from the one last shown. Later changed() signals take the same path, so a language
 * switch rewrites the labels without rebuilding the page. The website card is optional, and its
 * pointer stays null when the address is refused.
 */
#include "AboutPage.h"

#include "AboutFeatureRow.h"
#include "AboutWebsiteCard.h"
#include "AppModel.h"
#include "ApplicationIconImage.h"
#include "Localization.h"
#include "PageContainer.h"
#include "PageHeader.h"
#include "PageLayout.h"
#include "PrivacyNote.h"
#include "QuietCard.h"
#include "SectionTitle.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

#ifndef OSTREL_WEBSITE_URL
// A build may define this itself; it has to be a string literal, because QStringLiteral accepts
// nothing else.
#define OSTREL_WEBSITE_URL ""
#endif

namespace {

// The title and description are localization keys, looked up on each retranslation, not texts to
// show.
struct Feature
{
    const char *symbol;
    QStringView title;
    QStringView description;
};

// The order here is the order of the rows on the card.
constexpr std::array<Feature, 3> features{{
    {"timer", u"about.featureBreakTitle", u"about.featureBreakDescription"},
    {"bell.badge", u"about.featureReminderTitle", u"about.featureReminderDescription"},
    {"lock.shield", u"about.featurePrivacyTitle", u"about.featurePrivacyDescription"},
}};

// The negative absolute spacing draws the letters 0.7 pixels closer together than the font's own
// advance.
QFont nameFont()
{
    QFont font = Theme::font(AboutPage::nameSize, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, AboutPage::nameLetterSpacing);
    return font;
}

} // namespace

AboutPage::AboutPage(AppModel &model, const QString &websiteAddress, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_header(new PageHeader(QString(), QString(), QString()))
{
    PageContainer *container = PageLayout::frame(this, maxContentWidth, spacing);
    QVBoxLayout *column = container->contentLayout();
    column->addWidget(m_header);
    column->addWidget(buildIdentityCard());
    // As wide as its wrapped text: the whole column once it takes more than one line.
    column->addWidget(buildDescriptionCard(), 0, Qt::AlignHCenter);
    column->addWidget(buildFeaturesCard());
    if (const std::optional<QUrl> url = websiteURL(websiteAddress)) {
        m_website = new AboutWebsiteCard(*url);
        m_website->setObjectName(QStringLiteral("website"));
        column->addWidget(m_website);
    }
    m_privacy = new PrivacyNote;
    column->addWidget(m_privacy, 0, Qt::AlignHCenter);

    connect(&m_model, &AppModel::changed, this, &AboutPage::refresh);
    // Must follow the building steps, since retranslate() writes to the labels they create.
    refresh();
}

QString AboutPage::configuredWebsiteAddress()
{
    return QStringLiteral(OSTREL_WEBSITE_URL);
}

std::optional<QUrl> AboutPage::websiteURL(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // A bare "about.html" is relative and a mailto: address has no host, so both are refused even
    // though they parse.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString AboutPage::text(QStringView key) const
{
    // Reads the language from the model at each call, so a lookup cannot use an outdated one.
    return Localization::text(key, m_model.settings().language);
}

QWidget *AboutPage::buildIdentityCard()
{
    // The name is the same in every language, so no member keeps it and retranslate() leaves it
    // alone.
    auto *name = new ThemedLabel(QStringLiteral("Ostrel"), nameFont(), Theme::ink);
    m_tagline = new ThemedLabel(QString(), Theme::font(taglineSize), Theme::secondary);
    m_version = new ThemedLabel(QString(), Theme::mono(), Theme::secondary);
    m_version->setObjectName(QStringLiteral("version"));
    auto *names = new QVBoxLayout;
    names->setSpacing(nameSpacing);
    names->addWidget(name);
    names->addWidget(m_tagline);
    names->addWidget(m_version);

    auto *card = new QuietCard({.padding = identityPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("identityCard"));
    auto *row = new QHBoxLayout;
    row->setSpacing(identitySpacing);
    row->addWidget(new ApplicationIconImage({.side = iconSide, .cornerRadius = iconCornerRadius}), 0,
                   Qt::AlignVCenter);
    row->addLayout(names);
    // Takes up the spare width, which keeps the icon and the names together at the left.
    row->addStretch(1);
    // With the icon centred as well, the shorter of the two sits at the middle of the taller.
    row->setAlignment(names, Qt::AlignVCenter);
    card->contentLayout()->addLayout(row);
    return card;
}

QWidget *AboutPage::buildDescriptionCard()
{
    m_introTitle = new SectionTitle(QString());
    m_description = new ThemedLabel(QString(), Theme::font(descriptionSize), Theme::secondary);
    m_description->setObjectName(QStringLiteral("description"));
    // Lets the text run over several lines; the line spacing set next applies between them.
    m_description->setWordWrap(true);
    m_description->setLineSpacing(descriptionLineSpacing);
    auto *card = new QuietCard({.padding = cardPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("descriptionCard"));
    card->contentLayout()->setSpacing(descriptionSpacing);
    card->contentLayout()->addWidget(m_introTitle);
    card->contentLayout()->addWidget(m_description);
    return card;
}

QWidget *AboutPage::buildFeaturesCard()
{
    m_featuresTitle = new SectionTitle(QString());
    auto *card = new QuietCard({.padding = cardPadding, .cornerRadius = cardCornerRadius});
    card->setObjectName(QStringLiteral("featuresCard"));
    card->contentLayout()->setSpacing(featuresSpacing);
    card->contentLayout()->addWidget(m_featuresTitle);
    for (const Feature &feature : features) {
        auto *row = new AboutFeatureRow(QLatin1StringView(feature.symbol));
        // Rows are stored in the order of `features`, because retranslate() pairs the two lists by
        // index.
        m_features.append(row);
        card->contentLayout()->addWidget(row);
    }
    return card;
}

// Rewrites each translated text in place. A new label with translated text must be added here too,
// or it stays empty.
void AboutPage::retranslate()
{
    m_header->setTitle(text(u"about.title"));
    m_header->setSubtitle(text(u"about.subtitle"));
    m_tagline->setText(text(u"app.tagline"));
    m_introTitle->setTitle(text(u"about.introTitle"));
    m_description->setText(text(u"about.description"));
    m_featuresTitle->setTitle(text(u"about.featuresTitle"));
    for (std::size_t i = 0; i < features.size(); ++i)
        m_features[qsizetype(i)]->setTexts(text(features[i].title), text(features[i].description));
    // Null when the constructor found no usable address.
    if (m_website)
        m_website->setTexts(text(u"about.websiteTitle"), text(u"about.websiteDescription"));
    m_privacy->setText(text(u"settings.privacy"));

    // Without a version the line is left out, not left empty.
    const QString version = QCoreApplication::applicationVersion();
    m_version->setVisible(!version.isEmpty());
    // arg() puts the version into the translated pattern, so every translation needs a place
    // marker such as %1.
    m_version->setText(version.isEmpty() ? QString() : text(u"about.version").arg(version));
}

void AboutPage::refresh()
{
    const AppLanguage language = m_model.settings().language;
    // m_language starts without a value, which differs from any language, so the first call always
    // fills the labels; later calls return without work unless the language has changed.
    if (m_language != language) {
        m_language = language;
        retranslate();
    }
}
