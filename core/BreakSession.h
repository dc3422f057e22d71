/*
 * Holds one break as a plain value, compared field by field and convertible to and from JSON.
 */
#pragma once

#include "Date.h"

#include <QJsonObject>
#include <QUuid>
#include <optional>

/// One recorded break, finished or ended early.
struct BreakSession final
{
    QUuid id;
    Date startedAt;
    Date endedAt;
    QString practiceID;
    // Stored in its own right, not derived from the two times.
    qint64 elapsedSeconds = 0;
    bool completed = false;

    QJsonObject toJson() const;
    static std::optional<BreakSession> fromJson(const QJsonValue &value);

    bool operator==(const BreakSession &) const = default;
};
