#pragma once

#include "Date.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <optional>

// Small helpers shared by the core tests: real files, local times and readable diagnostics.

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Every name in `folder`, hidden ones included, so stray temporary files show.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

/// The names in `folder` under which `fileName` was set aside as unreadable.
inline QStringList setAsideFiles(const QString &folder, const QString &fileName)
{
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.unreadable-\\d{8}-\\d{6}(-\\d+)?$").arg(QRegularExpression::escape(fileName)));
    return entries(folder).filter(pattern);
}

/// `object` as JSON text with `literal` written as it stands for the value of `key`: for
/// numbers that no QJsonValue holds, such as -9223372036854775809.
inline QByteArray withLiteral(QJsonObject object, const QString &key, const QByteArray &literal)
{
    const QByteArray marker = "\"literal-goes-here\"";
    object.insert(key, QString::fromLatin1(marker.mid(1, marker.size() - 2)));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).replace(marker, literal);
}

inline Date localDate(const QTimeZone &zone, QDate day, QTime time)
{
    return Date::fromDateTime(QDateTime(day, time, zone));
}

inline char *toString(const Date &date)
{
    return QTest::toString(QByteArray::number(date.secondsSinceReferenceDate(), 'g', 17));
}

inline char *toString(const std::optional<Date> &date)
{
    return date ? toString(*date) : QTest::toString("nothing");
}

namespace QTest {
template <> inline char *toString(const std::optional<qint64> &value)
{
    return value ? QTest::toString(*value) : QTest::toString("nothing");
}
} // namespace QTest
