/*
 * Turns settings into JSON and back, and loads and saves them through JsonFile. Decoding is
 * lenient about absent keys, which take their defaults, but gives nothing at all when the reader
 * reports a failure or a quiet period does not read. Loading then falls back to the defaults as a
 * whole, and saving uses the same decoder to tell whether bytes are readable settings. The keys in
 * the decoder and the encoder must stay in step, or a saved value is lost at the next load.
 */
#include "SettingsPersistence.h"

#include "Json.h"
#include "JsonFile.h"

#include <QJsonDocument>

namespace SettingsPersistence {

namespace {

// Reads one quiet period, all three keys being required. The reader is asked once at the end
// whether anything failed, so the values read before that check must not be used on their own.
std::optional<QuietHoursPeriod> decodePeriod(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    Json::ObjectReader reader(value.toObject());
    QuietHoursPeriod period;
    period.id = reader.requiredUuid(u"id");
    // Stored minutes are read as they are; normalize() clamps them afterwards.
    period.startMinute = reader.requiredInteger(u"startMinute");
    period.endMinute = reader.requiredInteger(u"endMinute");
    if (reader.failed())
        return std::nullopt;
    return period;
}

// Text that matches no case gives the fallback without failing the record, so one unknown
// enumeration value does not cost the user the other settings.
template <typename E> E enumeration(Json::ObjectReader &reader, QStringView key, E fallback)
{
    const auto text = reader.optionalText(key);
    return text ? fromRawValue<E>(*text).value_or(fallback) : fallback;
}

} // namespace

std::optional<AppSettings> decode(const QByteArray &bytes)
{
    const std::optional<QJsonDocument> document = Json::parse(bytes);
    if (!document || !document->isObject())
        return std::nullopt;

    const AppSettings defaults = AppSettings::defaults();
    Json::ObjectReader reader(document->object());
    AppSettings settings;
    settings.desktopWidgetEnabled =
        reader.optionalBool(u"desktopWidgetEnabled").value_or(defaults.desktopWidgetEnabled);
    settings.fullScreenReminderEnabled =
        reader.optionalBool(u"fullScreenReminderEnabled").value_or(defaults.fullScreenReminderEnabled);
    settings.language = enumeration(reader, u"language", defaults.language);
    settings.launchAtLogin = reader.optionalBool(u"launchAtLogin").value_or(defaults.launchAtLogin);
    settings.quietHoursEnabled =
        reader.optionalBool(u"quietHoursEnabled").value_or(defaults.quietHoursEnabled);
    // Unlike the other keys, an absent list is not filled from the defaults: the field keeps what
    // a fresh AppSettings holds. An empty array is different, and is stored as an empty list.
    if (const auto periods = reader.optionalArray(u"quietHoursPeriods")) {
        QList<QuietHoursPeriod> list;
        list.reserve(periods->size());
        for (const QJsonValue &element : *periods) {
            const auto period = decodePeriod(element);
            // One unreadable period rejects the whole record; skipping it would silently drop
            // quiet time the user had set.
            if (!period)
                return std::nullopt;
            list.append(*period);
        }
        settings.quietHoursPeriods = list;
    }
    settings.quietHoursPresetIndex =
        reader.optionalInteger(u"quietHoursPresetIndex").value_or(defaults.quietHoursPresetIndex);
    settings.reminderEffect = enumeration(reader, u"reminderEffect", defaults.reminderEffect);
    settings.reminderIntervalMinutes =
        reader.optionalInteger(u"reminderIntervalMinutes").value_or(defaults.reminderIntervalMinutes);
    settings.remindersEnabled = reader.optionalBool(u"remindersEnabled").value_or(defaults.remindersEnabled);
    settings.selectedPracticeID =
        reader.optionalText(u"selectedPracticeID").value_or(defaults.selectedPracticeID);
    settings.soundEnabled = reader.optionalBool(u"soundEnabled").value_or(defaults.soundEnabled);
    settings.themePreference = enumeration(reader, u"themePreference", defaults.themePreference);
    // Checked after the last read, so that a failure at any key above is seen before the record is
    // handed out.
    if (reader.failed())
        return std::nullopt;
    // Comes last because the values above are taken as stored, and callers are promised a
    // normalized record.
    settings.normalize();
    return settings;
}

QByteArray encode(const AppSettings &settings)
{
    QJsonObject object;
    object.insert(u"desktopWidgetEnabled", settings.desktopWidgetEnabled);
    object.insert(u"fullScreenReminderEnabled", settings.fullScreenReminderEnabled);
    object.insert(u"language", rawValue(settings.language));
    object.insert(u"launchAtLogin", settings.launchAtLogin);
    object.insert(u"quietHoursEnabled", settings.quietHoursEnabled);
    // The key is left out when no list is set, so that decoding can tell an unset list from an
    // empty one.
    if (settings.quietHoursPeriods) {
        QJsonArray periods;
        for (const QuietHoursPeriod &period : *settings.quietHoursPeriods) {
            periods.append(QJsonObject{{QStringLiteral("endMinute"), period.endMinute},
                                       {QStringLiteral("id"), Json::fromUuid(period.id)},
                                       {QStringLiteral("startMinute"), period.startMinute}});
        }
        object.insert(u"quietHoursPeriods", periods);
    }
    object.insert(u"quietHoursPresetIndex", settings.quietHoursPresetIndex);
    object.insert(u"reminderEffect", rawValue(settings.reminderEffect));
    object.insert(u"reminderIntervalMinutes", settings.reminderIntervalMinutes);
    object.insert(u"remindersEnabled", settings.remindersEnabled);
    object.insert(u"selectedPracticeID", settings.selectedPracticeID);
    object.insert(u"soundEnabled", settings.soundEnabled);
    object.insert(u"themePreference", rawValue(settings.themePreference));
    // QJsonObject keeps its keys sorted, which is the order the file promises.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

AppSettings load(const QString &path)
{
    const auto bytes = JsonFile::read(path);
    if (!bytes)
        return AppSettings::defaults();
    return decode(*bytes).value_or(AppSettings::defaults());
}

SaveResult save(const AppSettings &settings, const QString &path, const JsonFile::SetAsideReport &setAside)
{
    // The check passed along accepts exactly the bytes that decode() accepts, so load() and save()
    // agree on what counts as a readable settings file.
    return JsonFile::write(
        path, encode(settings), [](const QByteArray &bytes) { return decode(bytes).has_value(); }, setAside);
}

} // namespace SettingsPersistence
