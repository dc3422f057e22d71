#include "Json.h"

#include <cmath>
#include <limits>

namespace Json {

QJsonValue fromDate(Date date)
{
    return QJsonValue(date.secondsSinceReferenceDate());
}

QString fromUuid(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<qint64> toInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // toInteger() answers its default for fractions and out-of-range numbers; two
    // different defaults tell such a value from a real integer.
    const qint64 low = value.toInteger(std::numeric_limits<qint64>::min());
    const qint64 high = value.toInteger(std::numeric_limits<qint64>::max());
    if (low != high)
        return std::nullopt;
    return low;
}

std::optional<QUuid> toUuid(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (dash ? c != u'-' : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

std::optional<QJsonValue> ObjectReader::present(QStringView key) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return value;
}

std::optional<bool> ObjectReader::optionalBool(QStringView key)
{
    const auto value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->isBool()) {
        fail();
        return std::nullopt;
    }
    return value->toBool();
}

std::optional<qint64> ObjectReader::optionalInteger(QStringView key)
{
    const auto value = present(key);
    if (!value)
        return std::nullopt;
    const auto integer = toInteger(*value);
    if (!integer)
        fail();
    return integer;
}

std::optional<Date> ObjectReader::optionalDate(QStringView key)
{
    const auto value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->isDouble() || !std::isfinite(value->toDouble())) {
        fail();
        return std::nullopt;
    }
    return Date(value->toDouble());
}

std::optional<QString> ObjectReader::optionalText(QStringView key)
{
    const auto value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->isString()) {
        fail();
        return std::nullopt;
    }
    return value->toString();
}

std::optional<QJsonArray> ObjectReader::optionalArray(QStringView key)
{
    const auto value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->isArray()) {
        fail();
        return std::nullopt;
    }
    return value->toArray();
}

template <typename T>
T ObjectReader::required(std::optional<T> value)
{
    if (!value) {
        fail();
        return T{};
    }
    return *value;
}

bool ObjectReader::requiredBool(QStringView key)
{
    return required(optionalBool(key));
}

qint64 ObjectReader::requiredInteger(QStringView key)
{
    return required(optionalInteger(key));
}

Date ObjectReader::requiredDate(QStringView key)
{
    return required(optionalDate(key));
}

QString ObjectReader::requiredText(QStringView key)
{
    return required(optionalText(key));
}

QUuid ObjectReader::requiredUuid(QStringView key)
{
    const auto value = present(key);
    return required(value ? toUuid(*value) : std::nullopt);
}

} // namespace Json
