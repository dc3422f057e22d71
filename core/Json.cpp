/*
 * Turns JSON text and values into strictly typed data and back. Text first passes through parse(),
 * which rewrites integers too large for 64 bits so that toInteger() refuses them later instead of
 * seeing a rounded neighbour. ObjectReader then takes one object key by key: its optional readers
 * look the key up through present(), check the type and set a shared failure flag on a mismatch,
 * and its required readers also set it when there is no value. Nothing clears that flag, and a
 * failed read still returns a value, so callers read the keys they need and check failed() before
 * using the results.
 */
#include "Json.h"

#include <array>
#include <limits>

namespace Json {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// `text` with every integer literal outside 64 bits replaced by a number as far out of range
/// of the same sign. Qt parses such a literal as the nearest double, and -2^63 - 1 lands on
/// -2^63, which it then reads as an integer in range.
QByteArray pinIntegersBeyond64Bits(const QByteArray &text)
{
    QByteArray pinned;
    // Everything before this offset is already in `pinned` or was replaced.
    qsizetype copied = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (inString) {
            // The character after a backslash is skipped unseen, so an escaped quote does not end
            // the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && !isDigit(c))
            continue;
        const qsizetype start = i;
        const qsizetype firstDigit = c == '-' ? i + 1 : i;
        qsizetype digitsEnd = firstDigit;
        while (digitsEnd < text.size() && isDigit(text.at(digitsEnd)))
            ++digitsEnd;
        qsizetype end = digitsEnd;
        // Takes in the whole number, so that its parts are not taken for integers. In 12.5
        // `digitsEnd` stops at the dot and `end` after the 5; they differ, and the number stays as
        // written.
        while (end < text.size() && (isDigit(text.at(end)) || QByteArrayView("+-.eE").contains(text.at(end))))
            ++end;
        // The loop's own increment then resumes at `end`.
        i = end - 1;
        // Only plain integers; one with a leading zero is not JSON and is left for the parser to reject.
        if (end != digitsEnd || digitsEnd == firstDigit || text.at(firstDigit) == '0')
            continue;
        bool fits = false;
        // Only the range matters here, not the value: -9223372036854775808 fits and stays,
        // -9223372036854775809 does not.
        Q_UNUSED(QByteArrayView(text.constData() + start, end - start).toLongLong(&fits));
        if (fits)
            continue;
        pinned.append(text.constData() + copied, start - copied);
        // Still a finite double, so the document parses, but far outside what toInteger() accepts.
        pinned.append(c == '-' ? "-1e300" : "1e300");
        copied = end;
    }
    // A replacement ends past offset 0, so 0 means that none was made and the input can be
    // returned as it is.
    if (copied == 0)
        return text;
    pinned.append(text.constData() + copied, text.size() - copied);
    return pinned;
}

} // namespace

std::optional<QJsonDocument> parse(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(pinIntegersBeyond64Bits(bytes), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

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
    // For 1.5 the two calls give the two different limits, hence nothing. The smallest 64-bit
    // integer, though equal to the first default, comes back from both calls and is accepted.
    if (low != high)
        return std::nullopt;
    return low;
}

namespace {
// The value of each hexadecimal digit of ASCII, -1 for any other character.
constexpr std::array<signed char, 128> hexDigitValues = [] {
    std::array<signed char, 128> values{};
    values.fill(-1);
    for (int c = '0'; c <= '9'; ++c)
        values[std::size_t(c)] = static_cast<signed char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) {
        values[std::size_t(c)] = static_cast<signed char>(c - 'a' + 10);
        values[std::size_t(c - 'a' + 'A')] = static_cast<signed char>(c - 'a' + 10);
    }
    return values;
}();

int hexValue(char16_t c)
{
    // A UTF-16 unit can lie far beyond the table, so the size is tested before indexing.
    return c < hexDigitValues.size() ? hexDigitValues[c] : -1;
}

// Where each byte's two digits begin in "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX".
constexpr std::array<qsizetype, 16> uuidByteOffsets{0,  2,  4,  6,  9,  11, 14, 16,
                                                    19, 21, 24, 26, 28, 30, 32, 34};

// Checked and converted in one pass: a long history holds one identifier per session.
template <typename Text> std::optional<QUuid> uuidIn(Text text)
{
    // Must come first: the fixed offsets below reach up to index 35.
    if (text.size() != uuidLength)
        return std::nullopt;
    for (const qsizetype dash : {8, 13, 18, 23}) {
        if (text.at(dash) != u'-')
            return std::nullopt;
    }
    std::array<char, 16> bytes{};
    int invalid = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // QChar gives UTF-16 and Latin-1 text the same code unit type, so one template serves
        // both.
        const int high = hexValue(QChar(text.at(uuidByteOffsets[i])).unicode());
        const int low = hexValue(QChar(text.at(uuidByteOffsets[i] + 1)).unicode());
        invalid |= high | low;
        // The masks keep a -1 from being shifted; the byte it yields is thrown away below. The
        // digits A and 7 give 10 << 4 | 7, which is 0xA7.
        bytes[i] = char((high & 0xf) << 4 | (low & 0xf));
    }
    // Only an invalid digit's -1 sets the sign bit.
    if (invalid < 0)
        return std::nullopt;
    // The bytes were gathered in the order of the text, which is the big-endian order
    // fromRfc4122() expects.
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
} // namespace

std::optional<QUuid> toUuid(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    return toUuid(QStringView(text));
}

std::optional<QUuid> toUuid(QStringView text)
{
    return uuidIn(text);
}

std::optional<QUuid> toUuid(QLatin1StringView text)
{
    return uuidIn(text);
}

std::optional<QJsonValue> ObjectReader::present(QStringView key) const
{
    const QJsonValue value = m_object.value(key);
    // A missing key reads as undefined. Neither case sets the failure flag here, so each reader
    // decides whether absence is an error.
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
    if (!value->isDouble() || !Date(value->toDouble()).isStorable()) {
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
    // Only the array itself is checked; its elements may be of any type.
    return value->toArray();
}

template <typename T> T ObjectReader::required(std::optional<T> value)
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
    // A missing key, a value that is not a string and a malformed identifier all arrive as
    // nothing, so required() fails them alike.
    return required(value ? toUuid(*value) : std::nullopt);
}

} // namespace Json
