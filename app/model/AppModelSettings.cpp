/*
 * Applies the user's settings changes. A setter edits m_settings in memory, saves, and then
 * refreshes whatever was built from the old value: the reminder plan, the completion notification
 * of a running break, the theme or an open overlay. Saving also publishes the widget snapshot,
 * even when the write fails, so the model and the widget go on with the new value. Save errors,
 * login-item errors and notices about files set aside share one message, where the latest replaces
 * the one before.
 */
#include "AppModel.h"

#include "AppearanceSwitch.h"
#include "Localization.h"
#include "LoginItem.h"
#include "ReminderEffectState.h"
#include "ReminderOverlayController.h"
#include "SettingsPersistence.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

// Ignored unless the timer is ready, so the practice cannot change under a break that is running,
// paused or completed.
void AppModel::selectPractice(const Practice &practice)
{
    if (!isPhase(BreakTimer::Phase::ready))
        return;
    editSettings([&](AppSettings &s) { s.selectedPracticeID = practice.id; });
    saveSettings();
}

void AppModel::setReminderInterval(qint64 minutes)
{
    editSettings([&](AppSettings &s) {
        s.reminderIntervalMinutes = std::clamp(minutes, AppSettings::minimumReminderIntervalMinutes,
                                               AppSettings::maximumReminderIntervalMinutes);
    });
    saveSettings();
    // Planning starts from the current time, so a new interval restarts the countdown instead of
    // adjusting the time left.
    plan();
}

void AppModel::setThemePreference(ThemePreference preference)
{
    editSettings([&](AppSettings &s) { s.themePreference = preference; });
    applyThemePreference();
    saveSettings();
}

void AppModel::setLanguage(AppLanguage language)
{
    editSettings([&](AppSettings &s) { s.language = language; });
    saveSettings();
    // Both pending notifications are rebuilt in the new language.
    plan();
    if (isPhase(BreakTimer::Phase::running))
        scheduleCompletionNotification();
}

void AppModel::setQuietHoursEnabled(bool enabled)
{
    editSettings([&](AppSettings &s) { s.quietHoursEnabled = enabled; });
    saveSettings();
    plan();
}

void AppModel::selectQuietHoursPreset(qsizetype index)
{
    // The index is checked before either edit, so an unknown preset leaves the settings untouched.
    const QList<QuietHours> &presets = QuietHours::presets();
    if (index < 0 || index >= presets.size())
        return;
    editSettings([&](AppSettings &s) { s.quietHoursPresetIndex = index; });
    // The preset's periods become the custom list, identifiers included.
    editSettings([&](AppSettings &s) { s.quietHoursPeriods = presets[index].periods; });
    saveSettings();
    plan();
}

// Returns a copy for the add, update and remove methods to change and hand to setQuietPeriods(). A
// custom list wins even when it is empty: removing the last period leaves no periods and does not
// bring the preset back.
QList<QuietHoursPeriod> AppModel::workingQuietPeriods() const
{
    // The first edit turns the preset in use into an editable custom list.
    if (m_settings.quietHoursPeriods)
        return *m_settings.quietHoursPeriods;
    if (const auto quietHours = m_settings.quietHours())
        return quietHours->periods;
    // Neither a custom list nor a preset applies, so editing starts from nothing.
    return {};
}

void AppModel::setQuietPeriods(QList<QuietHoursPeriod> periods)
{
    editSettings([&](AppSettings &s) { s.quietHoursPeriods = std::move(periods); });
    saveSettings();
    plan();
}

void AppModel::addQuietHoursPeriod()
{
    QList<QuietHoursPeriod> periods = workingQuietPeriods();
    // As minutes of the day, 720 and 780 are 12:00 and 13:00. The fresh identifier lets later
    // updates and removals find this period.
    periods.append(QuietHoursPeriod(QUuid::createUuid(), 720, 780));
    setQuietPeriods(std::move(periods));
}

void AppModel::updateQuietHoursPeriod(const QuietHoursPeriod &period)
{
    QList<QuietHoursPeriod> periods = workingQuietPeriods();
    const auto found = std::find_if(periods.begin(), periods.end(), [&](const QuietHoursPeriod &candidate) {
        return candidate.id == period.id;
    });
    // An identifier that is no longer in the list changes nothing and saves nothing.
    if (found == periods.end())
        return;
    *found = period;
    // Minutes outside the day would never match; they are clamped as the file's are.
    found->normalize();
    setQuietPeriods(std::move(periods));
}

void AppModel::removeQuietHoursPeriod(const QUuid &id)
{
    QList<QuietHoursPeriod> periods = workingQuietPeriods();
    // An unknown identifier removes nothing, yet the list is still stored, which turns a preset in
    // use into a custom list.
    periods.removeIf([&](const QuietHoursPeriod &period) { return period.id == id; });
    setQuietPeriods(std::move(periods));
}

void AppModel::setRemindersEnabled(bool enabled)
{
    editSettings([&](AppSettings &s) { s.remindersEnabled = enabled; });
    saveSettings();
    if (enabled) {
        // Only queued here, so plan() runs first. Once the permission is known, the refresh plans
        // again and, during a running break, also reschedules the completion notification that
        // switching off removed.
        requestNotificationAuthorization();
        plan();
        return;
    }
    // nextBreakDate and a running break are left as they are.
    assign(m_reminderDeferredByQuietHours, false);
    // A pending request would still be delivered after the switch, so both are withdrawn, and the
    // timer and the open overlay go with them.
    m_notifications->removePending(QLatin1StringView(NotificationCenter::reminderIdentifier));
    m_notifications->removePending(QLatin1StringView(NotificationCenter::completionIdentifier));
    cancelReminderTimer();
    m_reminderWindow->close();
}

void AppModel::setFullScreenReminderEnabled(bool enabled)
{
    editSettings([&](AppSettings &s) { s.fullScreenReminderEnabled = enabled; });
    saveSettings();
    if (!enabled)
        m_reminderWindow->close();
    // Needed in both directions: planning stops the overlay timer and arms it again only if the
    // setting is on.
    plan();
}

void AppModel::setSoundEnabled(bool enabled)
{
    editSettings([&](AppSettings &s) { s.soundEnabled = enabled; });
    saveSettings();
    // The sound flag is part of a notification's content, so pending ones must be scheduled again
    // to pick it up.
    plan();
    if (isPhase(BreakTimer::Phase::running))
        scheduleCompletionNotification();
    // A preview of the new setting, also when sound was already on.
    if (enabled)
        m_sounds.play(SoundPlayer::Sound::tick);
}

void AppModel::setLaunchAtLogin(bool enabled)
{
    const SaveResult changed = m_loginItem->setEnabled(enabled);
    if (changed) {
        editSettings([&](AppSettings &s) { s.launchAtLogin = enabled; });
        // Also clears a save error or set-aside notice, since they use the same field.
        assign(m_loginItemMessage, std::optional<QString>());
    } else {
        // The setting follows what the system actually has.
        const bool registered = m_loginItem->isEnabled();
        editSettings([&](AppSettings &s) { s.launchAtLogin = registered; });
        showError(u"error.launchAtLogin", changed.error());
    }
    // Runs on both paths; if this save fails too, its error replaces the login-item one.
    saveSettings();
}

void AppModel::setDesktopWidgetEnabled(bool enabled)
{
    editSettings([&](AppSettings &s) { s.desktopWidgetEnabled = enabled; });
    // The save publishes the snapshot that carries the new flag.
    saveSettings();
}

void AppModel::setReminderEffect(ReminderEffect effect)
{
    editSettings([&](AppSettings &s) { s.reminderEffect = effect; });
    // The overlay is given this object, not the setting, so both must change together; setEffect()
    // emits changed() for whoever is listening.
    m_reminderEffectState->setEffect(effect);
    saveSettings();
}

void AppModel::plan()
{
    scheduleNextReminder(currentTime());
}

void AppModel::saveSettings()
{
    // The callback reports an earlier file that was set aside; the result tells whether the new
    // one was written.
    const SaveResult saved = SettingsPersistence::save(m_settings, m_settingsURL, setAsideNotice());
    if (!saved)
        showError(u"error.saveSettings", saved.error());
    publishWidgetSnapshot();
}

void AppModel::saveSessions()
{
    const SaveResult saved = BreakLog::save(m_sessions, m_logURL, setAsideNotice());
    if (!saved)
        showError(u"error.saveSessions", saved.error());
    publishWidgetSnapshot();
}

void AppModel::showError(QStringView key, const QString &description)
{
    // The message stays until another replaces it or a login-item change succeeds.
    assign(m_loginItemMessage, std::optional(text(key).arg(description)));
}

JsonFile::SetAsideReport AppModel::setAsideNotice()
{
    // Told once: the file saved in its place reads, so the next save keeps nothing aside.
    return [this](const JsonFile::SetAside &kept) {
        const QStringView key = kept.cause == JsonFile::SetAside::Cause::noPermission
                                    ? u"error.setAsideNoPermission"
                                    : u"error.setAsideDamaged";
        // The two-argument arg() fills both places in one pass, so a "%2" inside the file name is
        // not replaced.
        assign(m_loginItemMessage, std::optional(text(key).arg(QFileInfo(kept.path).fileName(),
                                                               QDir::toNativeSeparators(kept.keptAs))));
    };
}

void AppModel::applyThemePreference()
{
    m_appearance->apply(m_settings.themePreference);
}
