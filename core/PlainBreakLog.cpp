#include "PlainBreakLog.h"

#include "Json.h"
#include "ParallelParts.h"
#include "Practice.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PlainBreakLog {
namespace {

// In the order the keys are written; `Key` counts them in the same order.
constexpr std::array<std::string_view, 6> keys{"completed", "elapsedSeconds", "endedAt",
                                               "id",        "practiceID",     "startedAt"};
enum class Key : std::size_t { completed, elapsedSeconds, endedAt, id, practiceID, startedAt };
constexpr unsigned allKeys = (1u << keys.size()) - 1;

// Longer numbers are read by the general reader, whose rounding of very long literals is its own.
constexpr std::size_t longestNumber = 32;
// An integer of up to 18 digits fits in 64 bits; longer ones are the general reader's to judge.
constexpr std::size_t longestInteger = 18;
// Every integer up to this one is exactly a double.
constexpr std::uint64_t largestExactDigits = std::uint64_t(1) << 53;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The characters a string of printable ASCII without escapes holds between its quotes.
constexpr std::array<bool, 256> plainStringCharacters = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7e; ++c)
        plain[std::size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

/// A JSON number as written, with all its digits read as one integer.
struct Number
{
    std::string_view text;
    bool negative = false;
    bool hasExponent = false;
    /// Meaningful for up to 19 digits.
    std::uint64_t digits = 0;
    std::size_t digitCount = 0;
    std::size_t fractionDigits = 0;

    /// Neither fraction nor exponent.
    bool integral() const { return fractionDigits == 0 && !hasExponent; }
};

/// Walks the text; every reader gives nothing at the first thing it does not expect.
class Scanner final
{
public:
    explicit Scanner(QByteArrayView text)
        : m_begin(text.data())
        , m_at(text.data())
        , m_end(text.data() + text.size())
    {}

    bool take(char expected)
    {
        skipSpace();
        if (m_at == m_end || *m_at != expected)
            return false;
        ++m_at;
        return true;
    }

    qsizetype position() const { return m_at - m_begin; }

    bool atEnd()
    {
        skipSpace();
        return m_at == m_end;
    }

    /// A string of printable ASCII without escapes: its text between the quotes.
    std::optional<std::string_view> string()
    {
        if (!take('"'))
            return std::nullopt;
        const char *start = m_at;
        while (m_at != m_end && plainStringCharacters[static_cast<unsigned char>(*m_at)])
            ++m_at;
        if (m_at == m_end || *m_at != '"')
            return std::nullopt;
        return std::string_view(start, std::size_t(m_at++ - start));
    }

    /// A string of `length` characters, whatever they are: the text between its quotes.
    std::optional<std::string_view> stringOfLength(std::size_t length)
    {
        if (!take('"') || std::size_t(m_end - m_at) <= length || m_at[length] != '"')
            return std::nullopt;
        const std::string_view text(m_at, length);
        m_at += length + 1;
        return text;
    }

    /// The string `text` exactly, which holds nothing but plain characters; nothing moves when
    /// another string stands here.
    bool takeString(std::string_view text)
    {
        skipSpace();
        if (std::size_t(m_end - m_at) < text.size() + 2 || m_at[0] != '"' ||
            std::string_view(m_at + 1, text.size()) != text || m_at[text.size() + 1] != '"')
            return false;
        m_at += text.size() + 2;
        return true;
    }

    std::optional<bool> boolean()
    {
        skipSpace();
        if (literal("true"))
            return true;
        if (literal("false"))
            return false;
        return std::nullopt;
    }

    /// A JSON number.
    std::optional<Number> number()
    {
        skipSpace();
        Number number;
        const char *start = m_at;
        if (m_at != m_end && *m_at == '-') {
            number.negative = true;
            ++m_at;
        }
        // "-0" reads as the integer 0 in JSON but as -0.0 here: left to the general reader.
        if (m_at == m_end || !isDigit(*m_at) || (*m_at == '0' && m_at != start))
            return std::nullopt;
        if (*m_at == '0') {
            ++m_at;
            number.digitCount = 1;
        } else {
            number.digitCount = takeDigits(number.digits);
        }
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            number.fractionDigits = takeDigits(number.digits);
            if (number.fractionDigits == 0)
                return std::nullopt;
            number.digitCount += number.fractionDigits;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            std::uint64_t exponentDigits = 0;
            if (takeDigits(exponentDigits) == 0)
                return std::nullopt;
            number.hasExponent = true;
        }
        number.text = std::string_view(start, std::size_t(m_at - start));
        return number;
    }

private:
    void skipSpace()
    {
        // Nothing but space is at or below ' '.
        while (m_at != m_end && static_cast<unsigned char>(*m_at) <= ' ' && isSpace(*m_at))
            ++m_at;
    }

    /// Moves over digits, appending them to `digits` (which wraps beyond 19 of them); how many.
    std::size_t takeDigits(std::uint64_t &digits)
    {
        const char *start = m_at;
        for (; m_at != m_end && isDigit(*m_at); ++m_at)
            digits = digits * 10 + std::uint64_t(*m_at - '0');
        return std::size_t(m_at - start);
    }

    bool literal(std::string_view word)
    {
        if (std::size_t(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    const char *m_begin;
    const char *m_at;
    const char *m_end;
};

std::optional<qint64> integer(Scanner &scanner)
{
    const std::optional<Number> number = scanner.number();
    if (!number || !number->integral() || number->text.size() > longestInteger)
        return std::nullopt;
    // At most 18 digits: no wrapping, and within 64 bits either way.
    const auto value = qint64(number->digits);
    return number->negative ? -value : value;
}

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// The double nearest `number`. When its digits, read as one integer, and the power of ten of its
/// fraction are both exact doubles, their quotient, rounded once, is that double; any other
/// number goes to the general conversion.
std::optional<double> nearestDouble(const Number &number)
{
    if (!number.hasExponent && number.digitCount <= 19 && number.digits <= largestExactDigits &&
        number.fractionDigits < exactPowersOfTen.size()) {
        const double value = double(number.digits) / exactPowersOfTen[number.fractionDigits];
        return number.negative ? -value : value;
    }
    double value = 0;
    const std::string_view text = number.text;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

/// A storable date: JSON's numbers and this reader's are both the nearest double.
std::optional<Date> date(Scanner &scanner)
{
    const std::optional<Number> number = scanner.number();
    if (!number || number->text.size() > (number->integral() ? longestInteger : longestNumber))
        return std::nullopt;
    const std::optional<double> seconds = nearestDouble(*number);
    if (!seconds)
        return std::nullopt;
    const Date value(*seconds);
    if (!value.isStorable())
        return std::nullopt;
    return value;
}

/// The practice of the session read last, shared by the sessions that follow with the same one.
struct LastPractice
{
    std::optional<std::string_view> text;
    QString id;
};

/// Reads one value into `session`.
bool readValue(Scanner &scanner, Key key, BreakSession &session, LastPractice &lastPractice)
{
    switch (key) {
    case Key::completed:
        if (const std::optional<bool> completed = scanner.boolean()) {
            session.completed = *completed;
            return true;
        }
        return false;
    case Key::elapsedSeconds:
        if (const std::optional<qint64> elapsed = integer(scanner)) {
            session.elapsedSeconds = *elapsed;
            return true;
        }
        return false;
    case Key::endedAt:
    case Key::startedAt:
        if (const std::optional<Date> when = date(scanner)) {
            (key == Key::endedAt ? session.endedAt : session.startedAt) = *when;
            return true;
        }
        return false;
    case Key::id: {
        // The identifier's own check refuses any character a plain string would not hold.
        const std::optional<std::string_view> text = scanner.stringOfLength(std::size_t(Json::uuidLength));
        const std::optional<QUuid> id =
            text ? Json::toUuid(QLatin1StringView(text->data(), qsizetype(text->size()))) : std::nullopt;
        if (!id)
            return false;
        session.id = *id;
        return true;
    }
    case Key::practiceID: {
        const std::optional<std::string_view> text = scanner.string();
        if (!text)
            return false;
        if (lastPractice.text != *text) {
            lastPractice.text = *text;
            QString id = QLatin1StringView(text->data(), qsizetype(text->size()));
            // A catalogue practice shares the catalogue's constant text, which costs its sessions
            // no reference count: neither when read nor when a long history is let go.
            const Practice &known = Practice::with(id);
            lastPractice.id = known.id == id ? known.id : std::move(id);
        }
        session.practiceID = lastPractice.id;
        return true;
    }
    }
    return false;
}

std::optional<BreakSession> session(Scanner &scanner, LastPractice &lastPractice)
{
    if (!scanner.take('{'))
        return std::nullopt;
    BreakSession result;
    unsigned seen = 0;
    do {
        // Keys come in the order this program writes them; another order is looked up.
        std::size_t key = std::size_t(std::countr_one(seen));
        if (key == keys.size() || !scanner.takeString(keys[key])) {
            const std::optional<std::string_view> name = scanner.string();
            if (!name)
                return std::nullopt;
            key = 0;
            while (key < keys.size() && keys[key] != *name)
                ++key;
        }
        // An unknown or repeated key is the general reader's to judge.
        if (key == keys.size() || (seen & (1u << key)) || !scanner.take(':') ||
            !readValue(scanner, Key(key), result, lastPractice))
            return std::nullopt;
        seen |= 1u << key;
    } while (scanner.take(','));
    if (seen != allKeys || !scanner.take('}'))
        return std::nullopt;
    return result;
}

/// The sessions of `text`, one or more separated by commas and nothing after them but space.
std::optional<QList<BreakSession>> sessions(QByteArrayView text)
{
    Scanner scanner(text);
    QList<BreakSession> result;
    // Written with indentation a session takes about 250 bytes, without about 170.
    result.reserve(text.size() / 170 + 1);
    LastPractice lastPractice;
    do {
        std::optional<BreakSession> next = session(scanner, lastPractice);
        if (!next)
            return std::nullopt;
        result.append(std::move(*next));
    } while (scanner.take(','));
    if (!scanner.atEnd())
        return std::nullopt;
    return result;
}

/// Where the first `}`, then a comma, then `{` (space between them allowed) found at or after
/// `from` has its comma; `text.size()` when there is none.
qsizetype nextSeparator(QByteArrayView text, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] != '}')
            continue;
        qsizetype comma = at + 1;
        while (comma < text.size() && isSpace(text[comma]))
            ++comma;
        if (comma == text.size() || text[comma] != ',')
            continue;
        qsizetype brace = comma + 1;
        while (brace < text.size() && isSpace(text[brace]))
            ++brace;
        if (brace < text.size() && text[brace] == '{')
            return comma;
    }
    return text.size();
}

// A part smaller than this is not worth a thread of its own.
constexpr qint64 smallestPart = 1 << 20;

/// `body` cut into parts of about equal size, each at a comma that looks as if it stood between
/// two sessions (the comma itself in neither part).
QList<QByteArrayView> cut(QByteArrayView body)
{
    const int wanted = ParallelParts::count(body.size(), smallestPart);
    QList<QByteArrayView> parts;
    for (qsizetype start = 0; start <= body.size();) {
        const qsizetype target = start + (body.size() - start) / (wanted - parts.size());
        const qsizetype end = parts.size() + 1 == wanted ? body.size() : nextSeparator(body, target);
        parts.append(body.sliced(start, end - start));
        start = end + 1;
    }
    return parts;
}

/// The sessions of every part, read side by side, in order; nothing when any part does not read.
std::optional<QList<BreakSession>> sessionsOfParts(const QList<QByteArrayView> &parts)
{
    std::vector<std::optional<QList<BreakSession>>> results(std::size_t(parts.size()));
    ParallelParts::run(int(parts.size()),
                       [&](int part) { results[std::size_t(part)] = sessions(parts.at(part)); });
    qsizetype total = 0;
    for (const std::optional<QList<BreakSession>> &result : results) {
        if (!result)
            return std::nullopt;
        total += result->size();
    }
    QList<BreakSession> all;
    all.reserve(total);
    for (std::optional<QList<BreakSession>> &result : results)
        all.append(std::move(*result));
    return all;
}

// How a JSON document writes a double: one that holds an integer of at most 53 bits as that
// integer, any other in its shortest form, which for a fraction from 1 on is the shortest fixed one.
constexpr double largestExactInteger = 9007199254740992.0;

void appendInteger(std::string &text, qint64 value)
{
    std::array<char, 20> digits{};
    char *end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

bool appendDate(std::string &text, Date date)
{
    const double seconds = date.secondsSinceReferenceDate();
    if (!std::isfinite(seconds))
        return false;
    const bool whole = std::trunc(seconds) == seconds;
    if (std::abs(seconds) > largestExactInteger || (!whole && std::abs(seconds) < 1)) {
        text.append(QByteArray::number(seconds, 'g', QLocale::FloatingPointShortest).toStdString());
    } else if (whole) {
        appendInteger(text, qint64(seconds));
    } else {
        std::array<char, 32> digits{};
        char *end =
            std::to_chars(digits.data(), digits.data() + digits.size(), seconds, std::chars_format::fixed)
                .ptr;
        text.append(digits.data(), end);
    }
    return true;
}

/// The upper-case form Json::fromUuid gives.
void appendUuid(std::string &text, const QUuid &id)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    const std::array<uchar, 16> bytes{
        uchar(id.data1 >> 24), uchar(id.data1 >> 16), uchar(id.data1 >> 8), uchar(id.data1),
        uchar(id.data2 >> 8),  uchar(id.data2),       uchar(id.data3 >> 8), uchar(id.data3),
        id.data4[0],           id.data4[1],           id.data4[2],          id.data4[3],
        id.data4[4],           id.data4[5],           id.data4[6],          id.data4[7]};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0xf];
    }
}

/// Written as it stands, as the document writes it: nothing in it to escape or to encode.
bool isPlain(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() <= 0x7e && c != u'"' && c != u'\\';
    });
}

void appendKey(std::string &text, Key key)
{
    text.append("        \"").append(keys[std::size_t(key)]).append("\": ");
}

/// One session as the document writes it, indented inside the array, keys in their order.
bool appendSession(std::string &text, const BreakSession &session)
{
    if (!isPlain(session.practiceID))
        return false;
    text.append("    {\n");
    appendKey(text, Key::completed);
    text.append(session.completed ? "true,\n" : "false,\n");
    appendKey(text, Key::elapsedSeconds);
    appendInteger(text, session.elapsedSeconds);
    text.append(",\n");
    appendKey(text, Key::endedAt);
    if (!appendDate(text, session.endedAt))
        return false;
    text.append(",\n");
    appendKey(text, Key::id);
    text += '"';
    appendUuid(text, session.id);
    text.append("\",\n");
    appendKey(text, Key::practiceID);
    text += '"';
    for (const QChar c : session.practiceID)
        text += char(c.unicode());
    text.append("\",\n");
    appendKey(text, Key::startedAt);
    if (!appendDate(text, session.startedAt))
        return false;
    text.append("\n    }");
    return true;
}

} // namespace

std::optional<QList<BreakSession>> read(QByteArrayView text)
{
    Scanner scanner(text);
    if (!scanner.take('['))
        return std::nullopt;
    if (scanner.take(']'))
        return scanner.atEnd() ? std::optional(QList<BreakSession>()) : std::nullopt;
    qsizetype end = text.size();
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    if (text[end - 1] != ']')
        return std::nullopt;
    const qsizetype start = scanner.position();
    const QByteArrayView body = text.sliced(start, end - 1 - start);
    // A long history reads in parts side by side. A cut that fell inside a string leaves the part
    // before it with an unfinished string, which does not read, and the general reader judges;
    // when every part reads, every cut stood between two sessions.
    const QList<QByteArrayView> parts = cut(body);
    if (parts.size() == 1)
        return sessions(body);
    return sessionsOfParts(parts);
}

std::optional<QByteArray> write(const QList<BreakSession> &sessions)
{
    // An indented session takes about 250 bytes.
    std::string text;
    text.reserve(std::size_t(sessions.size()) * 256 + 8);
    text.append("[\n");
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (i > 0)
            text.append(",\n");
        if (!appendSession(text, sessions.at(i)))
            return std::nullopt;
    }
    text.append(sessions.isEmpty() ? "]\n" : "\n]\n");
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace PlainBreakLog
