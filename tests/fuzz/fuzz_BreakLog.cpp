// The history file reader and writer: whatever the bytes, the direct reader and writer of the
// plain form and the JSON document agree, a history that reads survives a save and a load, and
// the day's figures of any of its days are defined.
#include "BreakLog.h"
#include "DailySummary.h"
#include "FuzzTarget.h"
#include "PlainBreakLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const std::optional<QList<BreakSession>> sessions = BreakLog::decodeJson(bytes);
    if (const std::optional<QList<BreakSession>> plain = PlainBreakLog::read(bytes))
        Fuzz::require(plain == sessions, "the plain form reads as its JSON document does");
    if (!sessions)
        return 0;

    Fuzz::require(BreakLog::decode(BreakLog::encode(*sessions)) == sessions,
                  "a saved history reads back equal");
    if (const std::optional<QByteArray> plain = PlainBreakLog::write(*sessions))
        Fuzz::require(plain == BreakLog::encodeJson(*sessions),
                      "the plain form writes as its JSON document does");

    QList<Date> days{Date(0), Date(Date::earliestSeconds), Date(Date::latestSeconds)};
    for (const BreakSession &session : sessions->first(std::min<qsizetype>(sessions->size(), 4)))
        days.append(session.startedAt);
    for (const QTimeZone &zone : {QTimeZone::utc(), QTimeZone(14 * 3600), QTimeZone(-12 * 3600)}) {
        for (const Date day : days) {
            const DailySummary summary(day, *sessions, zone);
            Fuzz::require(summary.completedCount <= summary.sessions.size(),
                          "completed breaks are among the day's");
            Fuzz::require(summary.sessions.size() <= sessions->size(),
                          "the day's sessions come from the history");
        }
    }
    return 0;
}
