/*
 * Looks up the widget's texts by key and language, and maps system language tags to one of the
 * supported languages, with English for an empty list or an unmatched first tag.
 */
#include "WidgetStrings.h"

#include "TextCatalog.h"

namespace WidgetStrings {

QString text(QStringView key, AppLanguage language)
{
    // Built on the first call and shared by all later ones.
    static const TextCatalog catalog(u"ostrel-widget");
    return catalog.text(key, language);
}

AppLanguage languageFor(const QStringList &preferredLanguages)
{
    const QString tag = preferredLanguages.isEmpty() ? QString() : preferredLanguages.first().toLower();
    // These must precede the plain "zh" test, which would match them too: "zh-Hant-TW" becomes
    // "zh-hant-tw" and stops here, while "zh-CN" falls through to Simplified.
    if (tag.startsWith(u"zh-hant") || tag.startsWith(u"zh-tw") || tag.startsWith(u"zh-hk"))
        return AppLanguage::traditionalChinese;
    if (tag.startsWith(u"zh"))
        return AppLanguage::simplifiedChinese;
    if (tag.startsWith(u"ja"))
        return AppLanguage::japanese;
    if (tag.startsWith(u"fr"))
        return AppLanguage::french;
    return AppLanguage::english;
}

AppLanguage systemLanguage()
{
    return languageFor(QLocale::system().uiLanguages());
}

QString clockTime(Date date, AppLanguage language, const QTimeZone &zone)
{
    return locale(language).toString(date.toDateTime(zone).time(), u"HH:mm");
}

QString everyMinutes(qint64 minutes, AppLanguage language)
{
    return text(u"everyMinutes", language).arg(minutes);
}

} // namespace WidgetStrings
