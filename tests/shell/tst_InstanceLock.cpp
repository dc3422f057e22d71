/*
 * Tests a lock file that one process at a time may hold in a runtime folder, both through the
 * class itself and by starting the real program against the same folder. A fresh temporary home is
 * set up before each test, and child processes are pointed at that home, so the test and its child
 * compete for one file. Holders are told apart by process id, compared with the test's own id or
 * the child's. The test of the default folder changes this process's environment, while children
 * get theirs handed over explicitly.
 */
#include "InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Real lock files in a temporary folder, and the real `ostrel` started beside a holder of the lock.
class tst_InstanceLock final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void oneHolderAtATime();
    void aCrashedHoldersLockIsTakenOver();
    void aLockThatCannotBeWrittenLetsOstrelRun();
    void defaultFolder_data();
    void defaultFolder();
    void aSecondStartSaysSoAndExits_data();
    void aSecondStartSaysSoAndExits();

private:
    QProcessEnvironment programEnvironment(bool withBus) const;
    QString runtime() const { return m_home->filePath(QStringLiteral("run")); }

    // Replaced by init() before each test function and each data row, which also deletes the
    // previous folder with its contents.
    std::unique_ptr<QTemporaryDir> m_home;
};

void tst_InstanceLock::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkpath(runtime()));
    // The XDG specification wants the runtime folder open to its owner only, so it gets mode 0700
    // instead of what the umask leaves.
    QVERIFY(QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QProcessEnvironment tst_InstanceLock::programEnvironment(bool withBus) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    // The offscreen platform lets the child start without a display server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // With a bus, the child inherits whatever session address the test runs with. Without one, the
    // address names a socket that does not exist, so connecting fails.
    if (!withBus)
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=/nonexistent/bus"));
    return environment;
}

void tst_InstanceLock::oneHolderAtATime()
{
    InstanceLock first(runtime());
    QVERIFY(first.tryLock());
    QVERIFY(QFile::exists(QDir(runtime()).filePath(QLatin1StringView(InstanceLock::fileName))));

    // However long the first has run, its lock is not taken from it.
    InstanceLock second(runtime());
    // The refusal holds even inside a single process, so the holder that the second lock reports
    // is this very process.
    QVERIFY(!second.tryLock());
    QCOMPARE(second.holder(), QCoreApplication::applicationPid());
}

void tst_InstanceLock::aCrashedHoldersLockIsTakenOver()
{
    QProcess crashed;
    crashed.setProcessEnvironment(programEnvironment(false));
    crashed.start(QStringLiteral(OSTREL_EXECUTABLE));
    QVERIFY(crashed.waitForStarted());
    const InstanceLock reader(runtime());
    // The child takes its lock some time after it has started, so the holder is polled for up to
    // 30 seconds. Killing it sooner could leave no lock to take over.
    QTRY_COMPARE_WITH_TIMEOUT(reader.holder(), crashed.processId(), 30000);
    // On Unix this is SIGKILL: the child cannot clean up, so its lock file has to be there
    // afterwards.
    crashed.kill();
    // Also reaps the child. Until then its process id still exists and the holder could pass for
    // alive.
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(reader.filePath()));

    InstanceLock next(runtime());
    QVERIFY(next.tryLock());
    QCOMPARE(next.holder(), QCoreApplication::applicationPid());
}

void tst_InstanceLock::aLockThatCannotBeWrittenLetsOstrelRun()
{
    // Even root cannot create a folder where a regular file stands.
    const QString blocked = m_home->filePath(QStringLiteral("file"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    InstanceLock lock(QDir(blocked).filePath(QStringLiteral("run")));
    // The warning is required, not just tolerated: Qt Test fails a test when an announced message
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ostrel: cannot create ")));
    QVERIFY(lock.tryLock());
}

void tst_InstanceLock::defaultFolder_data()
{
    QTest::addColumn<QString>("runtimeFolder");
    QTest::addColumn<bool>("usesRuntimeFolder");
    QTest::newRow("runtime folder") << QStringLiteral("run") << true;
    QTest::newRow("runtime folder missing") << QStringLiteral("missing") << false;
    // A null string stands for no variable at all, so the test removes it instead of setting it to
    // an empty value.
    QTest::newRow("runtime folder unset") << QString() << false;
}

void tst_InstanceLock::defaultFolder()
{
    QFETCH(QString, runtimeFolder);
    QFETCH(bool, usesRuntimeFolder);
    const QString data = m_home->filePath(QStringLiteral("data"));
    // These changes outlast the test, but programEnvironment() sets both variables again for the
    // children.
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    if (runtimeFolder.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", m_home->filePath(runtimeFolder).toLocal8Bit());
    // The fallback is the data folder itself, with no subfolder added, although this test has not
    // created it.
    QCOMPARE(InstanceLock::defaultFolder(), usesRuntimeFolder ? runtime() : data);
}

void tst_InstanceLock::aSecondStartSaysSoAndExits_data()
{
    QTest::addColumn<bool>("withBus");
    QTest::newRow("no session bus") << false;
    // The bus name is free, yet the first process may be on no bus or another one.
    QTest::newRow("a bus the first one is not on") << true;
}

void tst_InstanceLock::aSecondStartSaysSoAndExits()
{
    QFETCH(bool, withBus);
    // The test process plays the first instance: it holds the lock in the folder that the child
    // gets as its runtime folder.
    InstanceLock running(runtime());
    QVERIFY(running.tryLock());

    QProcess second;
    second.setProcessEnvironment(programEnvironment(withBus));
    second.start(QStringLiteral(OSTREL_EXECUTABLE), {QStringLiteral("ostrel://open")});
    QVERIFY(second.waitForFinished(30000));
    // A crash would end the wait as well, so the kind of exit is checked before the code.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("Ostrel is already running")), qPrintable(error));
    QVERIFY2(error.contains(QString::number(QCoreApplication::applicationPid())), qPrintable(error));
    // It wrote nothing of its own.
    QVERIFY(!QDir(m_home->filePath(QStringLiteral("data"))).exists());
}

QTEST_GUILESS_MAIN(tst_InstanceLock)
#include "tst_InstanceLock.moc"
