/*
 * Plays the sounds that pace a running break. One method gives the first sound of the current
 * practice; the other turns the timer's remaining time into whole elapsed seconds and plays
 * whatever falls on that second. Both stay silent while sound is off.
 */
#include "AppModel.h"

#include <algorithm>
#include <cmath>

void AppModel::handlePracticeTick(double remaining)
{
    if (!m_settings.soundEnabled || !isPhase(BreakTimer::Phase::running))
        return;
    const qint64 raw = qint64(std::trunc(breakDuration - remaining));
    const qint64 elapsed = std::max<qint64>(0, raw);
    // The timer ticks five times a second; each elapsed second is considered once.
    if (m_lastPracticeCueSecond == elapsed)
        return;
    m_lastPracticeCueSecond = elapsed;
    const QString &id = currentPractice().id;
    if (id == u"breath") {
        // A ten-second cycle: 14.8 seconds in, elapsed is 14 and 14 % 10 is 4, so exhale plays.
        if (elapsed % 10 == 0)
            m_sounds.play(SoundPlayer::Sound::inhale);
        else if (elapsed % 10 == 4)
            m_sounds.play(SoundPlayer::Sound::exhale);
    } else if (id == u"eyes") {
        // Ticks at 0, 20, 40 and 60, then silence.
        if (raw <= 60 && elapsed % 20 == 0)
            m_sounds.play(SoundPlayer::Sound::tick);
    } else if (id == u"shoulders") {
        if (raw <= 30 && elapsed % 10 == 0)
            m_sounds.play(SoundPlayer::Sound::tick);
    }
}

void AppModel::playPracticeStart()
{
    if (!m_settings.soundEnabled)
        return;
    const QString &id = currentPractice().id;
    if (id == u"breath")
        m_sounds.play(SoundPlayer::Sound::inhale);
    else if (id == u"eyes" || id == u"shoulders")
        m_sounds.play(SoundPlayer::Sound::tick);
}
