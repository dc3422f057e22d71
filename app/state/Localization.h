#pragma once

#include "AppSettings.h"

#include <QString>
#include <QVariant>
#include <initializer_list>

/// The built-in texts in the five interface languages.
namespace Localization {

/// The text of `key` in `language`, else in English, else the key itself.
QString text(QStringView key, AppLanguage language);

/// Fills "%@" (text) and "%ld" (integer, the language's digits, no grouping) in order.
QString format(const QString &pattern, AppLanguage language, std::initializer_list<QVariant> arguments);

/// The keys of the tables, in table order (for checks and tests).
QStringList keys();

} // namespace Localization
