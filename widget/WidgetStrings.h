#pragma once

#include "AppSettings.h"
#include "Date.h"
#include "TimeZoneProvider.h"

#include <QStringList>
#include <QTimeZone>

/// The widget's own texts in the five interface languages, independent of the application's.
namespace WidgetStrings {

/// The language's text for `key`, else the English one, else the key itself.
QString text(QStringView key, AppLanguage language);

/// The interface language for a list of preferred language tags, first tag deciding.
AppLanguage languageFor(const QStringList &preferredLanguages);
/// The language for the system's preferred languages, read afresh each time.
AppLanguage systemLanguage();

/// "HH:mm" of `date` in `zone`, 24-hour in every language.
QString clockTime(Date date, AppLanguage language,
                  const QTimeZone &zone = TimeZoneProvider::system().timeZone());
/// The "everyMinutes" text filled with `minutes`.
QString everyMinutes(qint64 minutes, AppLanguage language);

} // namespace WidgetStrings
