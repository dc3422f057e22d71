/*
 * Ties the UI and fixed-width font families to a Han fallback for the interface language through
 * Qt's process-wide substitution table, and skips the work while the language stays the same.
 */
#include "ScriptFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace ScriptFonts {

QString hanFamily(AppLanguage language, bool monospaced)
{
    const QString region = language == AppLanguage::traditionalChinese ? QStringLiteral("TC")
                           : language == AppLanguage::japanese         ? QStringLiteral("JP")
                                                                       : QStringLiteral("SC");
    return (monospaced ? QStringLiteral("Noto Sans Mono CJK ") : QStringLiteral("Noto Sans CJK ")) + region;
}

void apply(AppLanguage language)
{
    static std::optional<AppLanguage> applied;
    // An empty optional equals no language, so the first call gets through.
    if (applied == language)
        return;
    applied = language;
    const auto substitute = [](const QString &family, const QString &han) {
        // insertSubstitution() appends, so without this the former region's family would keep its
        // place ahead.
        QFont::removeSubstitutions(family);
        QFont::insertSubstitution(family, han);
    };
    substitute(QGuiApplication::font().family(), hanFamily(language, false));
    substitute(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), hanFamily(language, true));
}

} // namespace ScriptFonts
