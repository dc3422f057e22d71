#include "SoundEffectPlayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundEffectPlayer::SoundEffectPlayer(SoundEffectsPlugin::Cues cues, QObject *parent)
    : QObject(parent)
    , m_cues(std::move(cues))
{}

bool SoundEffectPlayer::isCached(Sound sound) const
{
    return !m_cache[std::size_t(sound)].isNull();
}

void SoundEffectPlayer::play(Sound sound)
{
    QPointer<QSoundEffect> &cached = m_cache[std::size_t(sound)];
    if (cached) {
        cached->stop();
        cached->play();
        return;
    }
    const SoundEffectsPlugin::Cue &cue = m_cues[std::size_t(sound)];
    if (cue.file.isEmpty() || !QFileInfo(cue.file).isFile())
        return;
    // The file is decoded into memory in the background; play() waits for it. A file that
    // turns out undecodable is dropped again, silently.
    auto *effect = new QSoundEffect(this);
    cached = effect;
    // Once loaded, a sound is kept even if the audio output fails later; a file that never
    // loads is dropped, so the next play looks it up again.
    connect(effect, &QSoundEffect::statusChanged, this, [this, sound, effect] {
        const std::size_t index = std::size_t(sound);
        if (m_cache[index] != effect)
            return;
        if (effect->status() == QSoundEffect::Ready)
            m_loaded[index] = true;
        else if (effect->status() == QSoundEffect::Error && !m_loaded[index])
            forget(sound);
    });
    effect->setVolume(float(cue.volume));
    // A file that failed before may fail at once, from the decoder's cache.
    effect->setSource(QUrl::fromLocalFile(cue.file));
    if (cached)
        effect->play();
}

void SoundEffectPlayer::forget(Sound sound)
{
    QPointer<QSoundEffect> &cached = m_cache[std::size_t(sound)];
    cached->deleteLater();
    cached = nullptr;
}
