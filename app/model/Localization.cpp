/*
 * Looks interface texts up in one TextCatalog, built at the first call.
 */
#include "Localization.h"

#include "TextCatalog.h"

namespace Localization {

QString text(QStringView key, AppLanguage language)
{
    static const TextCatalog catalog(u"ostrel");
    return catalog.text(key, language);
}

} // namespace Localization
