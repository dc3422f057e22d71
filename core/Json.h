#pragma once

#include "Date.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUuid>
#include <optional>

/// The conventions shared by every stored record: dates as seconds since 2001, UUIDs as
/// upper-case text, strict Booleans and 64-bit integers, absent optionals left out.
namespace Json {

/// The document in `bytes`, nothing when they are not JSON. An integer written beyond 64 bits
/// stays out of range, where Qt alone would round -9223372036854775809 into it.
std::optional<QJsonDocument> parse(const QByteArray &bytes);

QJsonValue fromDate(Date date);
QString fromUuid(const QUuid &uuid);

/// Reads the keys of one object; any key of the wrong type marks the whole record failed.
/// The optional readers give nothing for a missing or null key; the required ones also fail.
/// A date outside the storable years (Date::isStorable) fails like a wrong type.
class ObjectReader final
{
public:
    explicit ObjectReader(const QJsonObject &object)
        : m_object(object)
    {}

    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }

    std::optional<bool> optionalBool(QStringView key);
    std::optional<qint64> optionalInteger(QStringView key);
    std::optional<Date> optionalDate(QStringView key);
    std::optional<QString> optionalText(QStringView key);
    std::optional<QJsonArray> optionalArray(QStringView key);

    bool requiredBool(QStringView key);
    qint64 requiredInteger(QStringView key);
    Date requiredDate(QStringView key);
    QString requiredText(QStringView key);
    QUuid requiredUuid(QStringView key);

private:
    std::optional<QJsonValue> present(QStringView key) const;
    template <typename T> T required(std::optional<T> value);

    QJsonObject m_object;
    bool m_failed = false;
};

std::optional<qint64> toInteger(const QJsonValue &value);
std::optional<QUuid> toUuid(const QJsonValue &value);
/// How many characters a UUID's text has.
constexpr qsizetype uuidLength = 36;
/// The UUID of 36 characters with its four dashes, in either case; nothing for any other text.
std::optional<QUuid> toUuid(QStringView text);
std::optional<QUuid> toUuid(QLatin1StringView text);

} // namespace Json
