/*
 * Looks up interface texts by key and fills in their placeholders. text() searches the language's
 * hash table, then the English one, and format() works on a pattern the caller already has. The
 * tables are built from static lists on first use and never change afterwards.
 */
#include "Localization.h"

#include "LocalizationTables.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Keys are views into the static lists, so a lookup by QStringView allocates nothing.
using Table = QHash<QStringView, QString>;
using Entries = std::span<const LocalizationTables::Entry> (*)();

// Each list given as template argument has its own static table, so a language nobody asks for is
// never built. If a key occurred twice, the later text would win.
template <Entries entries>
const Table &builtTable()
{
    static const Table table = [] {
        Table built;
        built.reserve(qsizetype(entries().size()));
        for (const auto &[key, text] : entries())
            built.insert(key, text.toString());
        return built;
    }();
    return table;
}

const Table &table(AppLanguage language)
{
    switch (language) {
    case AppLanguage::english:
        return builtTable<LocalizationTables::english>();
    case AppLanguage::simplifiedChinese:
        return builtTable<LocalizationTables::simplifiedChinese>();
    case AppLanguage::traditionalChinese:
        return builtTable<LocalizationTables::traditionalChinese>();
    case AppLanguage::japanese:
        return builtTable<LocalizationTables::japanese>();
    case AppLanguage::french:
        return builtTable<LocalizationTables::french>();
    }
    // Reached only by a value outside the enumeration; English serves then too.
    return builtTable<LocalizationTables::english>();
}

QString integerText(const QVariant &argument, const QLocale &numbers)
{
    // An argument that does not convert to an integer is inserted as its plain text instead of a
    // misleading 0.
    bool isInteger = false;
    const qlonglong value = argument.toLongLong(&isInteger);
    return isInteger ? numbers.toString(value) : argument.toString();
}

} // namespace

namespace Localization {

QString text(QStringView key, AppLanguage language)
{
    const Table &own = table(language);
    if (const auto found = own.constFind(key); found != own.cend())
        return *found;
    return table(AppLanguage::english).value(key, key.toString());
}

QString format(const QString &pattern, AppLanguage language, std::initializer_list<QVariant> arguments)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:@|ld)"));
    QLocale numbers = locale(language);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);

    QString result;
    qsizetype copied = 0;
    auto argument = arguments.begin();
    // Stops at whichever runs out first, placeholders or arguments; surplus arguments are ignored.
    // For "%@: %ld min" with "Rest" and 5, the passes append "Rest", then ": 5", and the tail "
    // min" follows after the loop. Inserted text is not searched again, so a "%@" inside an
    // argument stays as it is.
    for (auto matches = placeholder.globalMatch(pattern); matches.hasNext() && argument != arguments.end();
         ++argument) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        result += match.capturedView() == u"%@" ? argument->toString() : integerText(*argument, numbers);
        copied = match.capturedEnd();
    }
    // Placeholders left without an argument stay as they are.
    result += QStringView(pattern).sliced(copied);
    return result;
}

QStringList keys()
{
    QStringList list;
    for (const auto &entry : LocalizationTables::english())
        list.append(entry.key.toString());
    return list;
}

} // namespace Localization
