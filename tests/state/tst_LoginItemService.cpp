/*
 * Checks that starting at login is switched by writing and removing a desktop entry in the
 * autostart folder. The cases work on real files under one shared temporary configuration folder,
 * which init() clears so that no case sees what an earlier one left. Changes report success as an
 * empty optional and failure as a text; the last two cases force failures by putting the wrong
 * kind of file system object in the way.
 */
#include "LoginItemService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The parent folder must exist already, since QFile creates none. A failed QVERIFY returns from
// this helper only, and the calling case runs on with the failure recorded.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TstLoginItemService : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;

    QString autostart() const { return QDir(m_config.path()).filePath(QStringLiteral("autostart")); }

private Q_SLOTS:
    // Runs before each case and each data row. Both removals are needed because a case may leave
    // either a folder or a regular file at this path; the one that does not apply has no effect.
    void init()
    {
        QVERIFY(m_config.isValid());
        QDir(autostart()).removeRecursively();
        QFile::remove(autostart());
    }

    void followsXdgConfigHome()
    {
        // Set before the service is constructed with its default folder. The variable stays set
        // afterwards, but the later cases pass their folder explicitly.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        LoginItemService service;
        QCOMPARE(service.entryPath(), autostart() + QStringLiteral("/app.kemb.ostrel.desktop"));
        QVERIFY(service.entryPath().startsWith(m_config.path()));
        QVERIFY(LoginItemService::installedProgram().endsWith(QStringLiteral("/bin/ostrel")));
    }

    void enablingWritesAnEntryThatLaunchesTheProgram()
    {
        // The space in the path makes quoting matter: unquoted, the Exec line would split into a
        // program and an argument.
        LoginItemService service(autostart(), QStringLiteral("/opt/ostrel app/bin/ostrel"));
        QVERIFY(!service.isEnabled());
        QCOMPARE(service.setEnabled(true), std::nullopt);
        QVERIFY(service.isEnabled());

        QFile entry(service.entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));
        QVERIFY(text.contains(QStringLiteral("\nExec=\"/opt/ostrel app/bin/ostrel\"\n")));

        QCOMPARE(service.setEnabled(false), std::nullopt);
        QVERIFY(!QFile::exists(service.entryPath()));
        QVERIFY(!service.isEnabled());
        // Disabling what is not there succeeds.
        QCOMPARE(service.setEnabled(false), std::nullopt);
    }

    void hiddenEntriesAreDisabled_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << QByteArray("[Desktop Entry]\nType=Application\nExec=ostrel\n") << true;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nType=Application\nHidden=true\n") << false;
        // Spaces around the equals sign are accepted, and the value decides, not the mere presence
        // of the key.
        QTest::newRow("not hidden") << QByteArray("[Desktop Entry]\nHidden = false\n") << true;
        // Only the [Desktop Entry] group counts, so Hidden=true under an action leaves the entry
        // enabled.
        QTest::newRow("hidden in another group")
            << QByteArray("[Desktop Entry]\nExec=ostrel\n[Desktop Action New]\nHidden=true\n") << true;
    }

    void hiddenEntriesAreDisabled()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, enabled);
        LoginItemService service(autostart());
        // init() has removed the folder, and writeFile needs it.
        QVERIFY(QDir().mkpath(autostart()));
        writeFile(service.entryPath(), entry);
        QCOMPARE(service.isEnabled(), enabled);

        // Enabling again replaces a hidden entry.
        QCOMPARE(service.setEnabled(true), std::nullopt);
        QVERIFY(service.isEnabled());
    }

    void aFolderThatCannotBeWrittenGivesTheSystemsError()
    {
        // Even root cannot create a folder where a regular file stands.
        writeFile(autostart(), "in the way");
        LoginItemService service(autostart());

        const std::optional<QString> error = service.setEnabled(true);
        QVERIFY(error);
        QVERIFY(!error->isEmpty());
        QVERIFY(!service.isEnabled());
        // Pins the exact cause: the text must be the system's own message for "not a directory".
        QCOMPARE(error, QString::fromStdString(std::make_error_code(std::errc::not_a_directory).message()));
    }

    void anEntryThatCannotBeRemovedGivesTheSystemsError()
    {
        LoginItemService service(autostart());
        // A non-empty folder in the entry's place cannot be removed as a file.
        QVERIFY(QDir().mkpath(service.entryPath() + QStringLiteral("/inside")));
        const std::optional<QString> error = service.setEnabled(false);
        QVERIFY(error);
        QVERIFY(!error->isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstLoginItemService)
#include "tst_LoginItemService.moc"
