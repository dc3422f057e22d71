#pragma once

#include "ModelHarness.h"

#include <QTimeZone>

/// Puts the harness's break into `phase`: running with 299.2 s left, paused after 10 s, or
/// completed; ready leaves it alone.
inline void reachPhase(ModelHarness &harness, BreakTimer::Phase phase)
{
    AppModel &model = *harness.model;
    switch (phase) {
    case BreakTimer::Phase::ready:
        return;
    case BreakTimer::Phase::running:
        model.startBreak();
        harness.tick(0.8);
        break;
    case BreakTimer::Phase::paused:
        model.startBreak();
        harness.tick(10);
        model.toggleTimer();
        break;
    case BreakTimer::Phase::completed:
        model.startBreak();
        harness.tick(300);
        break;
    }
    ModelHarness::runPostedTasks();
    Q_ASSERT(model.timer().state().phase == phase);
}

/// The views ask the machine's zone for calendar days; make it the harness's UTC+1.
inline void useHarnessZone()
{
    qputenv("TZ", "Etc/GMT-1");
    Q_ASSERT(QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()) == 3600);
}

inline AppSettings settingsIn(AppLanguage language)
{
    AppSettings settings = ModelHarness::englishDefaults();
    settings.language = language;
    return settings;
}

Q_DECLARE_METATYPE(BreakTimer::Phase)
