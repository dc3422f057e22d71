#include "PlainBreakLog.h"

#include "Json.h"

#include <array>
#include <charconv>
#include <string_view>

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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Walks the text; every reader gives nothing at the first thing it does not expect.
class Scanner final
{
public:
    explicit Scanner(QByteArrayView text)
        : m_at(text.data())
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
        for (; m_at != m_end && *m_at != '"'; ++m_at) {
            const unsigned char c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c > 0x7e || c == '\\')
                return std::nullopt;
        }
        if (m_at == m_end)
            return std::nullopt;
        return std::string_view(start, std::size_t(m_at++ - start));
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

    /// A JSON number; `integral` tells whether it has neither fraction nor exponent.
    std::optional<std::string_view> number(bool &integral)
    {
        skipSpace();
        const char *start = m_at;
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        // "-0" reads as the integer 0 in JSON but as -0.0 here: left to the general reader.
        if (m_at == m_end || !isDigit(*m_at) || (*m_at == '0' && m_at != start))
            return std::nullopt;
        if (*m_at++ != '0')
            skipDigits();
        integral = true;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            if (!skipDigits())
                return std::nullopt;
            integral = false;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (!skipDigits())
                return std::nullopt;
            integral = false;
        }
        return std::string_view(start, std::size_t(m_at - start));
    }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool skipDigits()
    {
        const char *start = m_at;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
        return m_at != start;
    }

    bool literal(std::string_view word)
    {
        if (std::size_t(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    const char *m_at;
    const char *m_end;
};

std::optional<qint64> integer(Scanner &scanner)
{
    bool integral = false;
    const std::optional<std::string_view> text = scanner.number(integral);
    if (!text || !integral || text->size() > longestInteger)
        return std::nullopt;
    qint64 value = 0;
    if (std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

/// A storable date: JSON's numbers and this reader's are both the nearest double.
std::optional<Date> date(Scanner &scanner)
{
    bool integral = false;
    const std::optional<std::string_view> text = scanner.number(integral);
    if (!text || text->size() > (integral ? longestInteger : longestNumber))
        return std::nullopt;
    double seconds = 0;
    if (std::from_chars(text->data(), text->data() + text->size(), seconds).ec != std::errc())
        return std::nullopt;
    const Date value(seconds);
    if (!value.isStorable())
        return std::nullopt;
    return value;
}

/// Reads one value into `session`; `lastPractice` is shared by the sessions of one practice.
bool readValue(Scanner &scanner, Key key, BreakSession &session, QString &lastPractice)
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
        const std::optional<std::string_view> text = scanner.string();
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
        const QLatin1StringView practice(text->data(), qsizetype(text->size()));
        if (lastPractice != practice)
            lastPractice = practice;
        session.practiceID = lastPractice;
        return true;
    }
    }
    return false;
}

std::optional<BreakSession> session(Scanner &scanner, QString &lastPractice)
{
    if (!scanner.take('{'))
        return std::nullopt;
    BreakSession result;
    unsigned seen = 0;
    do {
        const std::optional<std::string_view> name = scanner.string();
        if (!name)
            return std::nullopt;
        std::size_t key = 0;
        while (key < keys.size() && keys[key] != *name)
            ++key;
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

} // namespace

std::optional<QList<BreakSession>> read(QByteArrayView text)
{
    Scanner scanner(text);
    if (!scanner.take('['))
        return std::nullopt;
    QList<BreakSession> sessions;
    if (!scanner.take(']')) {
        // Written with indentation, a session takes about 250 bytes.
        sessions.reserve(text.size() / 250 + 1);
        QString lastPractice;
        do {
            std::optional<BreakSession> next = session(scanner, lastPractice);
            if (!next)
                return std::nullopt;
            sessions.append(std::move(*next));
        } while (scanner.take(','));
        if (!scanner.take(']'))
            return std::nullopt;
    }
    if (!scanner.atEnd())
        return std::nullopt;
    return sessions;
}

} // namespace PlainBreakLog
