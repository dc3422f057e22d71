#pragma once

#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

class QSoundEffect;

/// Plays the five sound files "<name>.wav" of one folder. A sound is loaded on its first play
/// and kept; a missing or undecodable file is silence and is looked up again next time.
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
    static QString soundsDirectory(const QString &executableDirectory = QCoreApplication::applicationDirPath());

    explicit SoundService(QString directory, QObject *parent = nullptr);

    /// Restarts the sound from its beginning if it is still sounding; different sounds overlap.
    void play(Sound sound) override;

    QString fileFor(Sound sound) const;
    /// Whether the sound is loaded, or loading, and kept for the next play.
    bool isCached(Sound sound) const;

private:
    void forget(Sound sound);

    QString m_directory;
    std::array<QPointer<QSoundEffect>, 5> m_cache;
    std::array<bool, 5> m_loaded{};
};
