/*
 * Tests the autostart entry that LoginItemService writes, reads and removes, using a temporary
 * folder in place of the user's configuration. The tests cover where the entry goes, which program
 * it launches, how its path is quoted, when an entry counts as enabled, and which errors come
 * back. Where the desktop tools are installed, the entry is also validated and launched for real.
 * The tests share one temporary folder, and init() clears the autostart path in it before each of
 * them.
 */
#include "LoginItemService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Replaces the file's contents and closes it on return, so the bytes are on disk before anyone
// reads or runs it. A failed QVERIFY here marks the test as failed but leaves only this helper;
// the caller carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class tst_LoginItemService final : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object. Only the autostart path is cleared between tests, so
    // programs and links created beside it remain.
    QTemporaryDir m_config;

    QString autostart() const { return QDir(m_config.path()).filePath(QStringLiteral("autostart")); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_config.isValid());
        QDir(autostart()).removeRecursively();
        // One test puts a regular file where the folder belongs, which removeRecursively() does
        // not delete.
        QFile::remove(autostart());
    }

    void followsXdgConfigHome()
    {
        // Must be set before the service is constructed without a folder. It stays set afterwards,
        // but the other tests pass their folder explicitly.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        LoginItemService service;
        QCOMPARE(service.entryPath(), autostart() + QStringLiteral("/app.kemb.ostrel.desktop"));
        QVERIFY(service.entryPath().startsWith(m_config.path()));
        QVERIFY(LoginItemService::installedProgram().endsWith(QStringLiteral("/bin/ostrel")));
    }

    void enablingWritesAnEntryThatLaunchesTheProgram()
    {
        LoginItemService service(autostart(), QStringLiteral("/opt/ostrel app/bin/ostrel"));
        QVERIFY(!service.isEnabled());
        QVERIFY(service.setEnabled(true));
        QVERIFY(service.isEnabled());

        QFile entry(service.entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));
        // The space in the path makes the quotes necessary: unquoted, Exec would name the program
        // /opt/ostrel with an argument. The line breaks on both sides make sure the whole line
        // matches.
        QVERIFY(text.contains(QStringLiteral("\nExec=\"/opt/ostrel app/bin/ostrel\"\n")));

        QVERIFY(service.setEnabled(false));
        QVERIFY(!QFile::exists(service.entryPath()));
        QVERIFY(!service.isEnabled());
        // Disabling what is not there succeeds.
        QVERIFY(service.setEnabled(false));
    }

    void launchedProgram_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("launchesInstalled");
        const QString running = QCoreApplication::applicationFilePath();
        const QString link = QDir(m_config.path()).filePath(QStringLiteral("ostrel-link"));
        // QFile::link fails if the name is already taken.
        QFile::remove(link);
        QVERIFY(QFile::link(running, link));
        const QString other = QDir(m_config.path()).filePath(QStringLiteral("other-ostrel"));
        writeFile(other, "#!/bin/sh\n");

        QTest::newRow("from a build tree, nothing installed")
            << QStringLiteral("/nonexistent/bin/ostrel") << false;
        // The file exists but is not the running program, so being installed is not enough to be
        // chosen.
        QTest::newRow("from a build tree, another program installed") << other << false;
        QTest::newRow("the installed program") << running << true;
        // The link resolves to the running program, and the result is the link's own path, not its
        // target.
        QTest::newRow("the installed program through a link") << link << true;
    }

    void launchedProgram()
    {
        QFETCH(QString, installed);
        QFETCH(bool, launchesInstalled);
        const QString running = QCoreApplication::applicationFilePath();
        QCOMPARE(LoginItemService::launchedProgram(running, installed),
                 launchesInstalled ? installed : running);
    }

    void theRunningProgramStartsAtLogin()
    {
        // This test runs from the build tree, where nothing is installed.
        LoginItemService service(autostart());
        QVERIFY(service.setEnabled(true));
        QFile entry(service.entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(entry.readAll());
        // The path is compared as it stands, so this holds only while the build folder's name has
        // no characters that the entry must escape.
        QVERIFY2(text.contains(QStringLiteral("\nExec=\"") + QCoreApplication::applicationFilePath() +
                               QStringLiteral("\"\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nIcon=app.kemb.ostrel\n")));
        QVERIFY(text.contains(
            QStringLiteral("\nComment=Short, quiet five-minute breaks between stretches of work\n")));
    }

    void theDesktopLaunchesTheEntry_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("glibCanLaunch");
        QTest::newRow("plain") << QStringLiteral("bin") << true;
        QTest::newRow("space") << QStringLiteral("my programs") << true;
        // Inside a quoted Exec argument these four characters need a backslash, and the entry
        // format then escapes backslashes once more.
        QTest::newRow("quoting characters") << QStringLiteral("a\"b`c$HOME\\d") << true;
        QTest::newRow("single quote") << QStringLiteral("it's") << true;
        QTest::newRow("line break and tab") << QStringLiteral("two\nlines\tand tab") << true;
        // GLib looks for the program before it reads field codes, so it seeks "%%" literally.
        QTest::newRow("percent") << QStringLiteral("100%u") << false;
    }

    void theDesktopLaunchesTheEntry()
    {
        QFETCH(QString, folder);
        QFETCH(bool, glibCanLaunch);
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (validate.isEmpty() || gio.isEmpty())
            QSKIP("desktop-file-validate (desktop-file-utils) and gio (libglib2.0-bin) are needed");

        const QString directory = QDir(m_config.path()).filePath(folder);
        QVERIFY(QDir().mkpath(directory));
        const QString program = QDir(directory).filePath(QStringLiteral("ostrel"));
        // The script appends .ran to the path it was started by, so the marker turns up here only
        // if the folder name came through quoting and parsing unchanged.
        const QString marker = program + QStringLiteral(".ran");
        QFile::remove(marker);
        writeFile(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
        // A newly written file is not executable, and GLib would refuse to launch it.
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        LoginItemService service(autostart(), program);
        QVERIFY(service.setEnabled(true));
        QProcess validator;
        validator.start(validate, {service.entryPath()});
        QVERIFY(validator.waitForFinished());
        QVERIFY2(validator.exitCode() == 0, validator.readAllStandardOutput().constData());
        // The percent row ends here: its entry must be valid, but launching it is not attempted.
        if (!glibCanLaunch)
            return;

        // GLib's reading of the entry, as a GNOME session starts it at login.
        QProcess launcher;
        launcher.start(gio, {QStringLiteral("launch"), service.entryPath()});
        QVERIFY(launcher.waitForFinished());
        QVERIFY2(launcher.exitCode() == 0, launcher.readAllStandardError().constData());
        // gio may exit before the script has created the marker, so this polls for it.
        QTRY_VERIFY(QFile::exists(marker));
    }

    void hiddenEntriesAreDisabled_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << QByteArray("[Desktop Entry]\nType=Application\nExec=ostrel\n") << true;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nType=Application\nHidden=true\n") << false;
        // Spaces around the equals sign are allowed, and the value decides, not the mere presence
        // of the key.
        QTest::newRow("not hidden") << QByteArray("[Desktop Entry]\nHidden = false\n") << true;
        // Only the main group counts; a Hidden key that belongs to an action does not disable the
        // entry.
        QTest::newRow("hidden in another group")
            << QByteArray("[Desktop Entry]\nExec=ostrel\n[Desktop Action New]\nHidden=true\n") << true;
    }

    void hiddenEntriesAreDisabled()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, enabled);
        // Constructed before the entry is written, so isEnabled() has to look at the file when it
        // is called.
        LoginItemService service(autostart());
        QVERIFY(QDir().mkpath(autostart()));
        writeFile(service.entryPath(), entry);
        QCOMPARE(service.isEnabled(), enabled);

        // Enabling again replaces a hidden entry.
        QVERIFY(service.setEnabled(true));
        QVERIFY(service.isEnabled());
    }

    void aFolderThatCannotBeWrittenGivesTheSystemsError()
    {
        // Even root cannot create a folder where a regular file stands.
        writeFile(autostart(), "in the way");
        LoginItemService service(autostart());

        const SaveResult changed = service.setEnabled(true);
        QVERIFY(!changed);
        QVERIFY(!changed.error().isEmpty());
        QVERIFY(!service.isEnabled());
        // Creating anything below a regular file fails with "not a directory", and the service
        // must hand on the system's own text for it.
        QCOMPARE(changed.error(),
                 QString::fromStdString(std::make_error_code(std::errc::not_a_directory).message()));
    }

    void anEntryThatCannotBeRemovedGivesTheSystemsError()
    {
        LoginItemService service(autostart());
        // A non-empty folder in the entry's place cannot be removed as a file.
        QVERIFY(QDir().mkpath(service.entryPath() + QStringLiteral("/inside")));
        const SaveResult changed = service.setEnabled(false);
        QVERIFY(!changed);
        // Here only the presence of a message is checked, not its wording.
        QVERIFY(!changed.error().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_LoginItemService)
#include "tst_LoginItemService.moc"
