#include "SoundService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

double SoundService::volume(Sound sound)
{
    switch (sound) {
    case Sound::reminder:
        return 0.35;
    case Sound::complete:
        return 0.30;
    case Sound::inhale:
    case Sound::exhale:
        return 0.16;
    case Sound::tick:
        return 0.12;
    }
    return 0;
}

SoundService &SoundService::shared()
{
    Q_ASSERT(QCoreApplication::instance());
    // Owned by the application object, so the sounds are released before the audio system.
    static SoundService *const instance = new SoundService(soundsDirectory(), QCoreApplication::instance());
    return *instance;
}

QString SoundService::soundsDirectory(const QString &executableDirectory)
{
    const QDir base(executableDirectory);
    for (const char *relative : {"../share/ostrel/Sounds", "../../share/ostrel/Sounds"}) {
        const QString candidate = QDir::cleanPath(base.filePath(QLatin1StringView(relative)));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

SoundService::SoundService(QString directory, QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory))
{
}

QString SoundService::fileFor(Sound sound) const
{
    if (m_directory.isEmpty())
        return {};
    return QDir(m_directory).filePath(rawValue(sound) + QStringLiteral(".wav"));
}

bool SoundService::isCached(Sound sound) const
{
    return !m_cache[std::size_t(sound)].isNull();
}

void SoundService::play(Sound sound)
{
    QPointer<QSoundEffect> &cached = m_cache[std::size_t(sound)];
    if (cached) {
        cached->stop();
        cached->play();
        return;
    }
    const QString path = fileFor(sound);
    if (path.isEmpty() || !QFileInfo(path).isFile())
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
    effect->setVolume(float(volume(sound)));
    // A file that failed before may fail at once, from the decoder's cache.
    effect->setSource(QUrl::fromLocalFile(path));
    if (cached)
        effect->play();
}

void SoundService::forget(Sound sound)
{
    QPointer<QSoundEffect> &cached = m_cache[std::size_t(sound)];
    cached->deleteLater();
    cached = nullptr;
}
