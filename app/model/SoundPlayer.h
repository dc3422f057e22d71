#pragma once

#include "RawValue.h"

/// Plays the application's short sounds; a sound that cannot be played is silence.
class SoundPlayer
{
public:
    /// The raw value is the sound file's base name.
    enum class Sound { reminder, complete, inhale, exhale, tick };

    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

template <> struct RawValues<SoundPlayer::Sound>
{
    static constexpr std::array<std::pair<SoundPlayer::Sound, const char *>, 5> table{{
        {SoundPlayer::Sound::reminder, "reminder"},
        {SoundPlayer::Sound::complete, "complete"},
        {SoundPlayer::Sound::inhale, "inhale"},
        {SoundPlayer::Sound::exhale, "exhale"},
        {SoundPlayer::Sound::tick, "tick"},
    }};
};
