/*
 * Converts a break to and from a JSON object. The keys must be spelled alike in both functions,
 * because reading requires each one that toJson() writes.
 */
#include "BreakSession.h"

#include "Json.h"

QJsonObject BreakSession::toJson() const
{
    return QJsonObject{
        {QStringLiteral("completed"), completed},
        {QStringLiteral("elapsedSeconds"), elapsedSeconds},
        {QStringLiteral("endedAt"), Json::fromDate(endedAt)},
        {QStringLiteral("id"), Json::fromUuid(id)},
        {QStringLiteral("practiceID"), practiceID},
        {QStringLiteral("startedAt"), Json::fromDate(startedAt)},
    };
}

std::optional<BreakSession> BreakSession::fromJson(const QJsonValue &value)
{
    // Without this check toObject() would quietly turn another kind of value into an empty object.
    if (!value.isObject())
        return std::nullopt;
    Json::ObjectReader reader(value.toObject());
    BreakSession session;
    session.id = reader.requiredUuid(u"id");
    session.startedAt = reader.requiredDate(u"startedAt");
    session.endedAt = reader.requiredDate(u"endedAt");
    session.practiceID = reader.requiredText(u"practiceID");
    session.elapsedSeconds = reader.requiredInteger(u"elapsedSeconds");
    session.completed = reader.requiredBool(u"completed");
    // The reader remembers failures, so one check after the last field covers them all and a
    // half-filled session is never returned.
    if (reader.failed())
        return std::nullopt;
    return session;
}
