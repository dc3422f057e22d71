/*
 * Loads one translator per language when constructed and looks texts up by id. A lookup tries the
 * requested language, then English, and finally returns the id itself, so a missing translation
 * shows up as its id and not as blank text.
 */
#include "TextCatalog.h"

#include <algorithm>

namespace {

// The position in allCases() is the translator's slot; the constructor and translator() both use
// it, so they agree whatever the enumeration's values are.
constexpr std::size_t indexOf(AppLanguage language)
{
    constexpr auto languages = allCases<AppLanguage>();
    return std::size_t(std::find(languages.begin(), languages.end(), language) - languages.begin());
}

} // namespace

TextCatalog::TextCatalog(QStringView program)
{
    for (const AppLanguage language : allCases<AppLanguage>()) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(":/i18n/%1_%2.qm").arg(program, fileLanguage(language));
        // A missing language still answers, in English or with the ids.
        if (!translator->load(file))
            qWarning("Cannot load the texts %s", qPrintable(file));
        // Stored even when loading failed: translator() dereferences the slot unchecked, and an
        // empty translator finds nothing, which leads on to the fallback.
        m_translators[indexOf(language)] = std::move(translator);
    }
}

QString TextCatalog::text(QStringView id, AppLanguage language) const
{
    const QByteArray key = id.toUtf8();
    for (const AppLanguage candidate : {language, AppLanguage::english}) {
        // Ids are compiled without a context.
        QString found = translator(candidate).translate(nullptr, key.constData());
        if (!found.isEmpty())
            return found;
    }
    return id.toString();
}

QString TextCatalog::fileLanguage(AppLanguage language)
{
    switch (language) {
    case AppLanguage::english:
        return QStringLiteral("en");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("zh_CN");
    case AppLanguage::traditionalChinese:
        return QStringLiteral("zh_TW");
    case AppLanguage::japanese:
        return QStringLiteral("ja");
    case AppLanguage::french:
        return QStringLiteral("fr");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about an unhandled language.
    return QStringLiteral("en");
}

const QTranslator &TextCatalog::translator(AppLanguage language) const
{
    return *m_translators[indexOf(language)];
}
