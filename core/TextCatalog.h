#pragma once

#include "AppSettings.h"

#include <QString>
#include <QTranslator>
#include <array>
#include <memory>

/// One program's texts in the five interface languages: its Qt Linguist files, compiled at build
/// time and embedded as ":/i18n/<program>_<language>.qm", looked up by message id.
class TextCatalog final
{
public:
    explicit TextCatalog(QStringView program);

    /// The text of `id` in `language`, else in English, else `id` itself.
    QString text(QStringView id, AppLanguage language) const;

    /// The language part of a catalogue file's name: "en", "zh_CN", "zh_TW", "ja", "fr".
    static QString fileLanguage(AppLanguage language);

private:
    const QTranslator &translator(AppLanguage language) const;

    std::array<std::unique_ptr<QTranslator>, allCases<AppLanguage>().size()> m_translators;
};
