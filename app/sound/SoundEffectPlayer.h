#pragma once

#include "SoundEffectsPlugin.h"

#include <QObject>
#include <QPointer>

class QSoundEffect;

/// Plays the cues through QSoundEffect, each file decoded into memory on its first play.
class SoundEffectPlayer final : public QObject, public SoundEffectsPlugin::Player
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoundEffectPlayer)

public:
    explicit SoundEffectPlayer(SoundEffectsPlugin::Cues cues, QObject *parent = nullptr);

    /// Restarts the sound from its beginning if it is still sounding; different sounds overlap.
    void play(Sound sound) override;
    bool isCached(Sound sound) const override;

private:
    void forget(Sound sound);

    SoundEffectsPlugin::Cues m_cues;
    std::array<QPointer<QSoundEffect>, 5> m_cache;
    std::array<bool, 5> m_loaded{};
};
