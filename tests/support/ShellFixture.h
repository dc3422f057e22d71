#pragma once

#include "ModelHarness.h"

#include <QTimeZone>

/// Puts the harness's break into `phase`: running with 299.2 s left, paused after 10 s, or
/// completed; ready leaves it alone.
inline void reachPhase(ModelHarness &harness, BreakTimer::Phase phase)
{
    harness.reach(phase, phase == BreakTimer::Phase::paused ? 10 : 0.8);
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
