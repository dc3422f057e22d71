#pragma once

#include "SoundPlayer.h"

#include <QObject>
#include <QString>
#include <QtPlugin>
#include <array>

/// The audio side of SoundService, in a plugin of its own: the audio libraries are loaded at
/// the first sound instead of at start-up, where they would cost every process their memory.
class SoundEffectsPlugin
{
public:
    /// A sound's file and the volume (0…1) it plays at.
    struct Cue
    {
        QString file;
        double volume;
    };
    /// Indexed by SoundPlayer::Sound.
    using Cues = std::array<Cue, 5>;

    /// Loads a sound on its first play and keeps it; a missing or undecodable file is silence
    /// and is looked up again next time.
    class Player : public SoundPlayer
    {
    public:
        /// Whether the sound is loaded, or loading, and kept for the next play.
        virtual bool isCached(Sound sound) const = 0;
    };

    virtual ~SoundEffectsPlugin() = default;
    /// A player of `cues`, owned by `parent`.
    virtual Player *createPlayer(const Cues &cues, QObject *parent) = 0;
};

#define SoundEffectsPlugin_iid "app.kemb.ostrel.SoundEffectsPlugin/1"
Q_DECLARE_INTERFACE(SoundEffectsPlugin, SoundEffectsPlugin_iid)
