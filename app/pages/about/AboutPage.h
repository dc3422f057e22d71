#pragma once

#include "AppSettings.h"

#include <QList>
#include <QUrl>
#include <QWidget>
#include <optional>

class AboutFeatureRow;
class AboutWebsiteCard;
class AppModel;
class PageHeader;
class PrivacyNote;
class SectionTitle;
class ThemedLabel;

/// The page that introduces the application: its icon, name, tagline and version, what it is
/// for, three features, the official website when one is configured, and the privacy note.
/// It reads only the interface language and changes nothing.
class AboutPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutPage)

public:
    /// `websiteAddress` is the official website; empty or not a valid address, the page shows
    /// no website card.
    explicit AboutPage(AppModel &model, const QString &websiteAddress = configuredWebsiteAddress(),
                       QWidget *parent = nullptr);

    /// The address the build was configured with; empty by default.
    static QString configuredWebsiteAddress();
    /// The address as a link the browser can open: absent when empty or not an absolute URL.
    static std::optional<QUrl> websiteURL(const QString &address);

    static constexpr qreal maxContentWidth = 780;
    static constexpr qreal spacing = 18;
    static constexpr qreal cardCornerRadius = 18;
    static constexpr qreal identityPadding = 24;
    static constexpr int identitySpacing = 22;
    static constexpr qreal iconSide = 78;
    static constexpr qreal iconCornerRadius = 18;
    static constexpr int nameSpacing = 7;
    static constexpr int nameSize = 30;
    static constexpr qreal nameLetterSpacing = -0.7;
    static constexpr int taglineSize = 14;
    static constexpr qreal cardPadding = 22;
    static constexpr int descriptionSpacing = 12;
    static constexpr int descriptionSize = 14;
    static constexpr qreal descriptionLineSpacing = 6;
    static constexpr int featuresSpacing = 16;

private:
    QString text(QStringView key) const;
    QWidget *buildIdentityCard();
    QWidget *buildDescriptionCard();
    QWidget *buildFeaturesCard();
    void refresh();
    void retranslate();

    AppModel &m_model;
    std::optional<AppLanguage> m_language;

    PageHeader *m_header;
    ThemedLabel *m_tagline = nullptr;
    ThemedLabel *m_version = nullptr;
    SectionTitle *m_introTitle = nullptr;
    ThemedLabel *m_description = nullptr;
    SectionTitle *m_featuresTitle = nullptr;
    QList<AboutFeatureRow *> m_features;
    AboutWebsiteCard *m_website = nullptr;
    PrivacyNote *m_privacy = nullptr;
};
