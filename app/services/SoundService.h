#pragma once

#include "SoundEffectsPlugin.h"
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

/// Plays the five sound files "<name>.wav" of one folder. A sound is loaded on its first play
/// and kept; a missing or undecodable file is silence and is looked up again next time. The
/// audio plugin that plays them is loaded at the first sound.
class SoundService final : public QObject, public SoundPlayer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoundService)

public:
    /// The playback volume (0…1) of each sound.
    static double volume(Sound sound);

    /// The process-wide instance, created on first use (after the application object), playing
    /// from soundsDirectory().
    static SoundService &shared();

    /// The "share/ostrel/Sounds" folder beside the executable's folder (installed: <prefix>/bin
    /// beside <prefix>/share) or beside its parent (build tree: build/app/shell and build/tests/…
    /// under build, beside build/share); empty when neither exists.
    static QString
    soundsDirectory(const QString &executableDirectory = QCoreApplication::applicationDirPath());
    /// The audio plugin in the program's library folder, installed or in the build tree; empty
    /// when there is none.
    static QString pluginFile(const QString &executableDirectory = QCoreApplication::applicationDirPath());

    /// `plugin` is the audio plugin's file.
    explicit SoundService(QString directory, QString plugin = pluginFile(), QObject *parent = nullptr);

    /// Restarts the sound from its beginning if it is still sounding; different sounds overlap.
    void play(Sound sound) override;

    QString fileFor(Sound sound) const;
    /// Whether the sound is loaded, or loading, and kept for the next play.
    bool isCached(Sound sound) const;
    /// Whether the audio plugin has been loaded: only a sound played loads it.
    bool isPlayerLoaded() const { return m_player != nullptr; }

private:
    SoundEffectsPlugin::Player *player();
    SoundEffectsPlugin::Player *loadPlayer();

    QString m_directory;
    QString m_plugin;
    SoundEffectsPlugin::Player *m_player = nullptr;
    bool m_pluginTried = false;
};
