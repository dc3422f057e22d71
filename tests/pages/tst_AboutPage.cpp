/*
 * Checks the About page on its real widgets: its texts, the version line, the optional website
 * card and the switch of language. A test opens the page through PhasedPageFixture, usually
 * passing the website address to open(), then looks up child widgets by type or object name and
 * compares them with the Localization texts. The application version is process-wide state, so it
 * is set before the page opens and cleared again after each test.
 */
#include "AboutFeatureRow.h"
#include "AboutPage.h"
#include "AboutWebsiteCard.h"
#include "LinkCatcher.h"
#include "Localization.h"
#include "PageTestSupport.h"
#include "PhasedPageFixture.h"
#include "Theme.h"
#include "ThemedLabel.h"

#include <QTest>

class tst_AboutPage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }
    // Runs after every test function and every data row. Without it, a version set by versionLine
    // or followsTheLanguage would still be there for the next test.
    void cleanup() { QCoreApplication::setApplicationVersion(QString()); }

    void showsItsTexts();
    void versionLine_data();
    void versionLine();
    void websiteCardOnlyForAValidAddress_data();
    void websiteCardOnlyForAValidAddress();
    void websiteCardOpensTheAddress();
    void websiteCardHoverLook();
    void followsTheLanguage();
    void screenshots_data();
    void screenshots();

private:
    // isVisibleTo() asks whether a label would show if the page did, so the result does not depend
    // on the page being on screen. Labels that are hidden, or sit inside a hidden parent, are left
    // out.
    static QStringList shownTexts(const QWidget *page)
    {
        QStringList texts;
        for (const ThemedLabel *label : page->findChildren<ThemedLabel *>()) {
            if (label->isVisibleTo(page))
                texts.append(label->text());
        }
        return texts;
    }
};

void tst_AboutPage::showsItsTexts()
{
    PhasedPageFixture<AboutPage> about;
    // An empty address gives a page without the website card, which is why none of its texts are
    // in the list below.
    const AboutPage &page = about.open(QString());

    const QStringList shown = shownTexts(&page);
    for (const QStringView key :
         {u"about.title", u"about.subtitle", u"app.tagline", u"about.introTitle", u"about.description",
          u"about.featuresTitle", u"about.featureBreakTitle", u"about.featureBreakDescription",
          u"about.featureReminderTitle", u"about.featureReminderDescription", u"about.featurePrivacyTitle",
          u"about.featurePrivacyDescription", u"settings.privacy"})
        QVERIFY2(shown.contains(Localization::text(key, AppLanguage::english)), qPrintable(key.toString()));
    // The product name is compared as a literal; followsTheLanguage expects the same spelling in
    // Chinese.
    QVERIFY(shown.contains(QStringLiteral("Ostrel")));

    // findChildren() returns the rows in child order, so the indexes below also fix the order of
    // the features.
    const QList<AboutFeatureRow *> features = page.findChildren<AboutFeatureRow *>();
    QCOMPARE(features.size(), 3);
    QCOMPARE(features[0]->title(), QStringLiteral("Five minutes, fixed"));
    QCOMPARE(features[1]->title(), QStringLiteral("Quiet reminders"));
    QCOMPARE(features[2]->title(), QStringLiteral("Local and private"));
}

void tst_AboutPage::versionLine_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("line");

    QTest::newRow("1.2 in English") << "1.2" << AppLanguage::english << "Version 1.2";
    // The expected line is built from the translation itself: arg() puts the version in place of
    // its marker, so the row holds wherever the Japanese text places the number.
    QTest::newRow("1.0.0 in Japanese")
        << "1.0.0" << AppLanguage::japanese
        << Localization::text(u"about.version", AppLanguage::japanese).arg(u"1.0.0");
    // No version: the line is left out, not left empty.
    QTest::newRow("none") << "" << AppLanguage::english << "";
}

void tst_AboutPage::versionLine()
{
    QFETCH(QString, version);
    QFETCH(AppLanguage, language);
    QFETCH(QString, line);
    // Set before the page is opened, so the version is there whichever step of building the page
    // reads it.
    QCoreApplication::setApplicationVersion(version);
    AppSettings settings = ModelHarness::englishDefaults();
    settings.language = language;
    PhasedPageFixture<AboutPage> about(settings);
    about.open(QString());

    ThemedLabel *label = about.find<ThemedLabel>(QStringLiteral("version"));
    // An empty expected line stands for a hidden label. Visibility and text are both checked,
    // since a visible empty label would still take up room in the layout.
    QCOMPARE(label->isVisibleTo(about.page.get()), !line.isEmpty());
    QCOMPARE(label->text(), line);
}

void tst_AboutPage::websiteCardOnlyForAValidAddress_data()
{
    // An empty "shown" means that the address is refused and no card is made.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");

    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("blank") << "  "
                           << "";
    QTest::newRow("not an address") << "ostrel website"
                                    << "";
    // Without a scheme, QUrl takes this for a relative path, although a reader would see a host
    // name.
    QTest::newRow("no scheme") << "ostrel.example"
                               << "";
    // The scheme alone is not enough; the address needs a host as well.
    QTest::newRow("no host") << "https://"
                             << "";
    QTest::newRow("web address") << "https://ostrel.example/"
                                 << "https://ostrel.example/";
    // Surrounding spaces are trimmed and the path is kept, so the card shows the cleaned address,
    // not the input.
    QTest::newRow("surrounding space") << " https://ostrel.example/about "
                                       << "https://ostrel.example/about";
}

void tst_AboutPage::websiteCardOnlyForAValidAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    PhasedPageFixture<AboutPage> about;
    AboutPage &page = about.open(address);

    // For a refused address the card does not exist at all, rather than being hidden, so the
    // pointer may be null here.
    auto *card = page.findChild<AboutWebsiteCard *>();
    QCOMPARE(card != nullptr, !shown.isEmpty());
    // The static websiteURL() has to agree with the page about which addresses are accepted.
    QCOMPARE(AboutPage::websiteURL(address).has_value(), !shown.isEmpty());
    if (!card)
        return;
    QCOMPARE(card->toolTip(), shown);
    QCOMPARE(card->findChild<ThemedLabel *>(QStringLiteral("address"))->text(), shown);
    const QStringList texts = shownTexts(&page);
    QVERIFY(texts.contains(QStringLiteral("Official website")));
    QVERIFY(texts.contains(QStringLiteral("Learn more, see updates, and find usage notes.")));
    // Between the features and the privacy note.
    QVERIFY(card->y() > page.findChild<QWidget *>(QStringLiteral("featuresCard"))->geometry().bottom());
    // The privacy text may lie in another container than the card, so its top left corner is
    // mapped into the card's parent before the two heights are compared.
    QVERIFY(card->geometry().bottom() < page.findChild<ThemedLabel *>(QStringLiteral("privacyText"))
                                            ->mapTo(card->parentWidget(), QPoint())
                                            .y());
}

void tst_AboutPage::websiteCardOpensTheAddress()
{
    // Instead of the desktop's browser.
    const LinkCatcher catcher(QStringLiteral("https"));
    // The catcher is declared first, so it is in place before the page exists and is destroyed
    // after it.
    PhasedPageFixture<AboutPage> about;
    about.open(QStringLiteral("https://ostrel.example/"));
    auto *card = about.find<AboutWebsiteCard>(QStringLiteral("website"));

    // Anywhere on the card, also over its texts.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    // 20 pixels in from the right edge, at half height.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() - 20, card->height() / 2));

    // Two clicks give exactly two entries, so one click opens the address once.
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(QStringLiteral("https://ostrel.example/")),
                                          QUrl(QStringLiteral("https://ostrel.example/"))}));
    // Opening the site changes nothing in the model.
    QCOMPARE(about.model().section(), AppSection::today);
}

void tst_AboutPage::websiteCardHoverLook()
{
    PhasedPageFixture<AboutPage> about;
    about.open(QStringLiteral("https://ostrel.example/"));
    auto *card = about.find<AboutWebsiteCard>(QStringLiteral("website"));
    QCOMPARE(card->fill(), Theme::soft.resolve());
    QCOMPARE(card->borderColor(), Theme::line.resolve());

    // The events are sent straight to the card, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), card->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(card, &enter);
    QCOMPARE(card->fill(), Theme::pale.resolve());
    QCOMPARE(card->borderColor(), Theme::accent.resolve(0.35));

    // Leaving has to restore the resting fill, so the hover colour does not stick.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(card, &leave);
    QCOMPARE(card->fill(), Theme::soft.resolve());
}

void tst_AboutPage::followsTheLanguage()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
    PhasedPageFixture<AboutPage> about;
    AboutPage &page = about.open(QStringLiteral("https://ostrel.example/"));

    // The page is already open in English. Its labels have to change in place, since it is not
    // opened again.
    about.model().setLanguage(AppLanguage::simplifiedChinese);

    const auto text = [](QStringView key) { return Localization::text(key, AppLanguage::simplifiedChinese); };
    const QStringList shown = shownTexts(&page);
    for (const QStringView key :
         {u"about.title", u"app.tagline", u"about.description", u"about.featuresTitle",
          u"about.featurePrivacyDescription", u"about.websiteTitle", u"settings.privacy"})
        QVERIFY2(shown.contains(text(key)), qPrintable(key.toString()));
    QVERIFY(shown.contains(QStringLiteral("Ostrel")));
    // The version has to be filled in again with the new translation; the translated text alone
    // would show the bare marker.
    QCOMPARE(about.find<ThemedLabel>(QStringLiteral("version"))->text(), text(u"about.version").arg(u"1.2"));
}

void tst_AboutPage::screenshots_data()
{
    QTest::addColumn<AppLanguage>("language");
    // The row name becomes the end of the picture's name, here "about-en".
    QTest::newRow("en") << AppLanguage::english;
    QTest::newRow("zh-Hans") << AppLanguage::simplifiedChinese;
}

void tst_AboutPage::screenshots()
{
    // True when the variable is unset as well as when it is empty, so an ordinary run skips both
    // rows.
    if (qEnvironmentVariableIsEmpty("OSTREL_SCREENSHOTS"))
        QSKIP("set OSTREL_SCREENSHOTS to a folder to render the page");
    QFETCH(AppLanguage, language);
    PhasedPageFixture<AboutPage> about(
        PageTestSupport::settingsWith([&](AppSettings &s) { s.language = language; }));
    PageTestSupport::saveScreenshots(about.open(), QStringLiteral("about-") + QTest::currentDataTag());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_AboutPage)
#include "tst_AboutPage.moc"
