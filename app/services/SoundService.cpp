/*
 * Locates the sound files and the audio plugin relative to the program and passes play requests on
 * to the plugin's player. The first play() goes through player() to loadPlayer(), which loads the
 * plugin and gives it the file and volume of each sound; later calls reuse that player. If the
 * plugin is absent or does not load, play() does nothing.
 */
#include "SoundService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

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
    // Reached for a value outside the cases above, which gets volume 0.
    return 0;
}

SoundService &SoundService::shared()
{
    Q_ASSERT(QCoreApplication::instance());
    // Owned by the application object, so the sounds are released before the audio system.
    static SoundService *const instance =
        new SoundService(soundsDirectory(), pluginFile(), QCoreApplication::instance());
    return *instance;
}

namespace {
/// The first of the folders at `relatives` from the program's folder that exists; empty if none.
QString existingFolder(const QString &executableDirectory, std::initializer_list<const char *> relatives)
{
    const QDir base(executableDirectory);
    for (const char *relative : relatives) {
        // cleanPath() folds the ".." steps: "../share/ostrel/Sounds" from /usr/bin becomes
        // /usr/share/ostrel/Sounds.
        const QString candidate = QDir::cleanPath(base.filePath(QLatin1StringView(relative)));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}
} // namespace

QString SoundService::soundsDirectory(const QString &executableDirectory)
{
    return existingFolder(executableDirectory, {"../share/ostrel/Sounds", "../../share/ostrel/Sounds"});
}

QString SoundService::pluginFile(const QString &executableDirectory)
{
    for (const char *relative : {OSTREL_INSTALLED_PLUGINS, OSTREL_BUILT_PLUGINS}) {
        const QString folder = existingFolder(executableDirectory, {relative});
        // An empty folder name would make QDir use the working directory; the test below keeps a
        // file of that name there from being taken for the plugin.
        const QString file = QDir(folder).filePath(QStringLiteral(OSTREL_SOUND_PLUGIN ".so"));
        if (!folder.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return {};
}

SoundService::SoundService(QString directory, QString plugin, QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory))
    , m_plugin(std::move(plugin))
{}

QString SoundService::fileFor(Sound sound) const
{
    if (m_directory.isEmpty())
        return {};
    return QDir(m_directory).filePath(rawValue(sound) + QStringLiteral(".wav"));
}

bool SoundService::isCached(Sound sound) const
{
    // Asks m_player and not player(), so the question does not load the plugin.
    return m_player && m_player->isCached(sound);
}

void SoundService::play(Sound sound)
{
    if (SoundEffectsPlugin::Player *loaded = player())
        loaded->play(sound);
}

SoundEffectsPlugin::Player *SoundService::player()
{
    // Tried once: without the plugin every sound is silence.
    if (!m_player && !m_pluginTried) {
        // Marks the attempt, not its success: after a failure m_player stays null, and later
        // sounds neither retry nor repeat the warning.
        m_pluginTried = true;
        m_player = loadPlayer();
    }
    return m_player;
}

SoundEffectsPlugin::Player *SoundService::loadPlayer()
{
    if (m_plugin.isEmpty()) {
        qWarning("ostrel: no sounds: the audio plugin %s.so is not installed beside the program",
                 OSTREL_SOUND_PLUGIN);
        return nullptr;
    }
    // Destroying a QPluginLoader does not unload its library, so the plugin's code stays available
    // to the player after this local is gone.
    QPluginLoader loader(m_plugin);
    auto *plugin = qobject_cast<SoundEffectsPlugin *>(loader.instance());
    if (!plugin) {
        qWarning("ostrel: no sounds: the audio plugin did not load: %s", qPrintable(loader.errorString()));
        return nullptr;
    }
    SoundEffectsPlugin::Cues cues;
    // The enumerator's value is the index into `cues`, so it must stay within that container's
    // size.
    for (const Sound sound : allCases<Sound>())
        cues[std::size_t(sound)] = {fileFor(sound), volume(sound)};
    return plugin->createPlayer(cues, this);
}
