#pragma once

#include "AppSettings.h"

#include <QString>

/// The application's texts in the five interface languages.
namespace Localization {

/// The text of `key` in `language`, else in English, else the key itself. Texts with
/// placeholders take their arguments through QString::arg, in the order %1, %2.
QString text(QStringView key, AppLanguage language);

} // namespace Localization
