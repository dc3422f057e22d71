/*
 * Works out what the countdown shows at a given moment and turns the snapshot into JSON and back.
 * A break phase, when set, decides everything about the countdown; the next reminder counts only
 * without one. progress() builds on countdownSeconds(), so the bar and the number follow the same
 * rules. Reading gathers its failures in one reader, which is asked once at the end, so the result
 * is a whole snapshot or nothing.
 */
#include "WidgetSnapshot.h"

#include "Json.h"
#include "Saturating.h"

#include <QJsonDocument>
#include <algorithm>

namespace {
// Rounded up, so a part of a second still counts: 0.2 s left gives 1. A target already past gives
// 0, not a negative count.
qint64 secondsUntil(Date target, Date now)
{
    return std::max<qint64>(Saturating::ceiling(target - now), 0);
}
} // namespace

std::optional<qint64> WidgetSnapshot::countdownSeconds(Date at) const
{
    if (!breakPhase) {
        if (remindersEnabled && nextBreakDate)
            return secondsUntil(*nextBreakDate, at);
        return std::nullopt;
    }
    switch (*breakPhase) {
    case BreakPhase::completed:
        return 0;
    case BreakPhase::paused:
        return std::max<qint64>(breakRemainingSeconds.value_or(0), 0);
    case BreakPhase::running:
        // Without a deadline the stored seconds stand in; they do not shrink as `at` moves on.
        if (breakDeadline)
            return secondsUntil(*breakDeadline, at);
        return std::max<qint64>(breakRemainingSeconds.value_or(0), 0);
    }
    return std::nullopt;
}

// A paused or completed break has no end time, so this gives nothing although countdownSeconds()
// still gives a number.
std::optional<Date> WidgetSnapshot::countdownDeadline(Date) const
{
    if (breakPhase == BreakPhase::running)
        return breakDeadline;
    if (!breakPhase && remindersEnabled)
        return nextBreakDate;
    return std::nullopt;
}

double WidgetSnapshot::progress(Date at) const
{
    if (breakPhase == BreakPhase::completed)
        return 1;
    const auto seconds = countdownSeconds(at);
    if (!seconds)
        return 0;
    double span = breakSpanSeconds;
    if (!breakPhase) {
        // At least a minute, so an interval of 0 cannot lead to a division by zero below.
        span = std::max(double(intervalMinutes) * 60.0, 60.0);
        // A reminder planned further ahead than the interval stretches the span, or progress would
        // stay at 0 until the rest fits the interval. With 90 minutes (5400 s) and a reminder 7200
        // s after `updatedAt`, 1800 s later 5400 s are left: 1 - 5400/7200 = 0.25, where a span of
        // 5400 would still give 0.
        if (nextBreakDate && *nextBreakDate - updatedAt >= span)
            span = *nextBreakDate - updatedAt;
    }
    // The clamp holds progress at 0 while more than the span is left, such as 400 s of a break's
    // 300.
    return std::clamp(1.0 - double(*seconds) / span, 0.0, 1.0);
}

QByteArray WidgetSnapshot::toJson() const
{
    QJsonObject object{
        {QStringLiteral("updatedAt"), Json::fromDate(updatedAt)},
        {QStringLiteral("desktopWidgetEnabled"), desktopWidgetEnabled},
        {QStringLiteral("remindersEnabled"), remindersEnabled},
        {QStringLiteral("intervalMinutes"), intervalMinutes},
        {QStringLiteral("reminderDeferredByQuietHours"), reminderDeferredByQuietHours},
        {QStringLiteral("practiceID"), practiceID},
        {QStringLiteral("practiceTitle"), practiceTitle},
        {QStringLiteral("completedCount"), completedCount},
        {QStringLiteral("completedMinutes"), completedMinutes},
        {QStringLiteral("language"), rawValue(language)},
    };
    if (nextBreakDate)
        object.insert(u"nextBreakDate", Json::fromDate(*nextBreakDate));
    if (breakPhase)
        object.insert(u"breakPhase", rawValue(*breakPhase));
    if (breakDeadline)
        object.insert(u"breakDeadline", Json::fromDate(*breakDeadline));
    if (breakRemainingSeconds)
        object.insert(u"breakRemainingSeconds", *breakRemainingSeconds);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<WidgetSnapshot> WidgetSnapshot::fromJson(const QByteArray &bytes)
{
    const std::optional<QJsonDocument> document = Json::parse(bytes);
    if (!document || !document->isObject())
        return std::nullopt;
    Json::ObjectReader reader(document->object());
    WidgetSnapshot snapshot;
    snapshot.updatedAt = reader.requiredDate(u"updatedAt");
    snapshot.desktopWidgetEnabled = reader.requiredBool(u"desktopWidgetEnabled");
    snapshot.remindersEnabled = reader.requiredBool(u"remindersEnabled");
    snapshot.nextBreakDate = reader.optionalDate(u"nextBreakDate");
    snapshot.intervalMinutes = reader.requiredInteger(u"intervalMinutes");
    snapshot.reminderDeferredByQuietHours =
        reader.optionalBool(u"reminderDeferredByQuietHours").value_or(false);
    // No phase means no break, but a phase with an unknown name rejects the whole snapshot rather
    // than passing for none.
    if (const auto phase = reader.optionalText(u"breakPhase")) {
        snapshot.breakPhase = fromRawValue<BreakPhase>(*phase);
        if (!snapshot.breakPhase)
            reader.fail();
    }
    snapshot.breakDeadline = reader.optionalDate(u"breakDeadline");
    snapshot.breakRemainingSeconds = reader.optionalInteger(u"breakRemainingSeconds");
    snapshot.practiceID = reader.requiredText(u"practiceID");
    snapshot.practiceTitle = reader.requiredText(u"practiceTitle");
    snapshot.completedCount = reader.requiredInteger(u"completedCount");
    snapshot.completedMinutes = reader.requiredInteger(u"completedMinutes");
    const auto language = fromRawValue<AppLanguage>(reader.requiredText(u"language"));
    if (!language)
        reader.fail();
    // The fallback only gives the field a value; an unknown language has already failed the
    // reader.
    snapshot.language = language.value_or(AppLanguage::simplifiedChinese);
    if (reader.failed())
        return std::nullopt;
    return snapshot;
}
