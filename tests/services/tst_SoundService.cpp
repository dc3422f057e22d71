/*
 * Checks how SoundService finds its sound folder and its audio plugin, and how it loads, keeps and
 * gives up sounds. The plugin is loaded at the first play, and a sound that was loaded stays
 * cached for later plays. Where the plugin, the file or its contents are unusable, playing is
 * silent and nothing stays cached. Tests that add, omit or spoil a file work in a temporary
 * folder, so the sounds of the build tree stay as they are.
 */
#include "SoundService.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

using Sound = SoundPlayer::Sound;

namespace {
// Called without an argument, the lookup starts from the running test program, so these tests
// depend on where the build puts it.
QString builtSounds()
{
    return SoundService::soundsDirectory();
}

void makePath(const QString &path)
{
    // In a helper of its own because QVERIFY returns from the function it stands in. Missing
    // parent folders are created too.
    QVERIFY(QDir().mkpath(path));
}
} // namespace

class tst_SoundService final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBuildTreeHasTheSounds()
    {
        // The test runs from build/tests/services, two folders below build/share/ostrel/Sounds.
        const QString folder = builtSounds();
        QVERIFY(!folder.isEmpty());
        QVERIFY(folder.endsWith(QStringLiteral("/share/ostrel/Sounds")));
        const SoundService service(folder);
        for (const Sound sound : allCases<Sound>())
            QVERIFY2(QFile::exists(service.fileFor(sound)), qPrintable(service.fileFor(sound)));
    }

    void theSoundsAreShortMonoWaves_data()
    {
        QTest::addColumn<Sound>("sound");
        for (const Sound sound : allCases<Sound>())
            QTest::newRow(qPrintable(rawValue(sound))) << sound;
    }

    void theSoundsAreShortMonoWaves()
    {
        QFETCH(Sound, sound);
        QFile file(SoundService(builtSounds()).fileFor(sound));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The 44 bytes are 12 for the RIFF header, 24 for the format chunk and 8 for the tag and
        // size of the data chunk. The test therefore also requires that no other chunk stands
        // between format and data.
        const QByteArray header = file.read(44);
        QCOMPARE(header.first(4), QByteArray("RIFF"));
        QCOMPARE(header.sliced(8, 8), QByteArray("WAVEfmt "));
        // Byte 20 is the first format field, after the 12 bytes of RIFF header and the 8 of the
        // chunk's tag and size. The fields that follow take 2+2+4+4+2+2 = 16 bytes, which leads to
        // the data tag at byte 36. Wave files are little-endian, while QDataStream reads
        // big-endian unless told otherwise.
        QDataStream stream(header.sliced(20));
        stream.setByteOrder(QDataStream::LittleEndian);
        quint16 format, channels, blockAlign, bits;
        quint32 rate, byteRate, dataSize;
        QByteArray dataTag(4, 0);
        stream >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
        // Read raw, because the >> operator for a QByteArray expects a length in front of the
        // bytes.
        stream.readRawData(dataTag.data(), 4);
        stream >> dataSize;
        QCOMPARE(format, 1);
        QCOMPARE(channels, 1);
        QCOMPARE(rate, 44100u);
        QCOMPARE(bits, 16);
        QCOMPARE(dataTag, QByteArray("data"));
        QVERIFY(dataSize > 0);
        // At 44100 samples of two bytes, one second is 88200 bytes, so the data must stay below
        // 176400.
        QVERIFY(double(dataSize) / byteRate < 2.0);
    }

    void lookupBesideTheExecutable_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("sounds");
        // Installed, the share folder is one level above the program's folder; in the build tree
        // it is two levels above, from build/app/shell to build. The last row creates no sounds
        // folder and expects an empty result.
        QTest::newRow("installed") << QStringLiteral("usr/bin") << QStringLiteral("usr/share/ostrel/Sounds");
        QTest::newRow("build tree") << QStringLiteral("build/app/shell")
                                    << QStringLiteral("build/share/ostrel/Sounds");
        QTest::newRow("none") << QStringLiteral("elsewhere/bin") << QString();
    }

    void lookupBesideTheExecutable()
    {
        QFETCH(QString, executable);
        QFETCH(QString, sounds);
        QTemporaryDir root;
        const QDir base(root.path());
        makePath(base.filePath(executable));
        if (!sounds.isEmpty())
            makePath(base.filePath(sounds));
        // The result must be a cleaned path, without any ".." left from climbing up from the
        // executable.
        QCOMPARE(SoundService::soundsDirectory(base.filePath(executable)),
                 sounds.isEmpty() ? QString() : QDir::cleanPath(base.filePath(sounds)));
    }

    void theBuildTreeHasTheAudioPlugin()
    {
        const QString plugin = SoundService::pluginFile();
        QVERIFY(plugin.endsWith(QStringLiteral("/ostrel/ostrel-sound-effects.so")));
        // A folder without the plugin gives an empty string, not a path to a file that does not
        // exist.
        QCOMPARE(SoundService::pluginFile(QDir::tempPath()), QString());
    }

    void theAudioPluginLoadsAtTheFirstSound()
    {
        QTemporaryDir folder;
        SoundService service(folder.path());
        // Constructing the service must not load the plugin; only play does.
        QVERIFY(!service.isPlayerLoaded());
        // A missing file loads no sound, but the player that looked for it.
        service.play(Sound::tick);
        QVERIFY(service.isPlayerLoaded());
        QVERIFY(!service.isCached(Sound::tick));
    }

    void withoutTheAudioPluginEverySoundIsSilence_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QByteArray>("warning");
        QTest::newRow("none installed") << QString() << QByteArray("not installed");
        // The sound files stand in for a library that is not one.
        QTest::newRow("not a plugin")
            << SoundService(builtSounds()).fileFor(Sound::tick) << QByteArray("did not load");
    }

    void withoutTheAudioPluginEverySoundIsSilence()
    {
        QFETCH(QString, plugin);
        QFETCH(QByteArray, warning);
        SoundService service(builtSounds(), plugin);
        // Has to come before the first play. The test fails if no warning matching the text is
        // printed, so the message is required here, not just tolerated.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromLatin1(warning)));
        service.play(Sound::tick);
        // Said once; the sounds after it are silence without a word.
        service.play(Sound::complete);
        QVERIFY(!service.isPlayerLoaded());
        QVERIFY(!service.isCached(Sound::tick));
    }

    void loadsOnceAndKeepsTheSound()
    {
        QTemporaryDir folder;
        // The folder gets this one file under the name the service looks for, the sound's raw
        // value plus ".wav".
        QVERIFY(QFile::copy(SoundService(builtSounds()).fileFor(Sound::tick),
                            folder.filePath(QStringLiteral("tick.wav"))));
        SoundService service(folder.path());

        service.play(Sound::tick);
        service.play(Sound::tick);
        QVERIFY(service.isCached(Sound::tick));
        const QList<QSoundEffect *> effects = service.findChildren<QSoundEffect *>();
        QCOMPARE(effects.size(), 1);
        // QSoundEffect keeps its volume as a float, so the double is narrowed the same way before
        // comparing; 0.12 as a double is not equal to 0.12 as a float.
        QCOMPARE(effects.first()->volume(), float(SoundService::volume(Sound::tick)));
        // Loaded, it stays, also where the audio output then fails (no sound card here).
        QTRY_VERIFY(effects.first()->status() != QSoundEffect::Loading);
        service.play(Sound::tick);
        QVERIFY(service.isCached(Sound::tick));
        QCOMPARE(service.findChildren<QSoundEffect *>().size(), 1);
    }

    void aMissingFileIsSilenceAndIsLookedUpAgain()
    {
        QTemporaryDir folder;
        SoundService service(folder.path());
        service.play(Sound::reminder);
        QVERIFY(!service.isCached(Sound::reminder));
        // A failed lookup leaves no effect object behind and is not remembered, which is why the
        // play after the copy finds the file.
        QVERIFY(service.findChildren<QSoundEffect *>().isEmpty());

        QVERIFY(QFile::copy(SoundService(builtSounds()).fileFor(Sound::reminder),
                            folder.filePath(QStringLiteral("reminder.wav"))));
        service.play(Sound::reminder);
        QVERIFY(service.isCached(Sound::reminder));

        // Braces are needed: with parentheses this line would declare a function.
        SoundService nowhere{QString()};
        nowhere.play(Sound::complete);
        QVERIFY(!nowhere.isCached(Sound::complete));
    }

    void anUndecodableFileIsSilence()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("complete.wav")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text begins like a wave file, so it is the decoding that must fail, not the search
        // for the file.
        file.write("RIFF, but not really a wave file at all");
        file.close();
        SoundService service(folder.path());

        service.play(Sound::complete);
        // The failure may be reported only after play has returned, so the test waits for the
        // sound to leave the cache.
        QTRY_VERIFY(!service.isCached(Sound::complete));
        // Tried again, it is silence again.
        service.play(Sound::complete);
    }

    void volumes()
    {
        QCOMPARE(SoundService::volume(Sound::reminder), 0.35);
        QCOMPARE(SoundService::volume(Sound::complete), 0.30);
        QCOMPARE(SoundService::volume(Sound::inhale), 0.16);
        QCOMPARE(SoundService::volume(Sound::exhale), 0.16);
        QCOMPARE(SoundService::volume(Sound::tick), 0.12);
        QCOMPARE(fromRawValue<Sound>(u"tick"), Sound::tick);
        // A name that is no sound gives nullopt, not some default sound.
        QCOMPARE(fromRawValue<Sound>(u"chime"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(tst_SoundService)
#include "tst_SoundService.moc"
