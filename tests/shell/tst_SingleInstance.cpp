/*
 * Checks what happens when the program is launched while another instance already runs on the
 * session bus. The test process takes the primary role in initTestCase, then secondLaunchForwards
 * runs the real executable and counts the reopen notifications that arrive here. The forwarding
 * and action cases share m_instance and the ReopenNotification singleton, so they need that first
 * step to have succeeded. The scheme table and the case without a bus do not depend on it.
 */
#include "AppDelegate.h"
#include "ReopenNotification.h"
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Runs inside a private session bus: this process is the running instance, and each case
// starts the real `ostrel` as the second launch.
class tst_SingleInstance final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scheme_data();
    void scheme();
    void secondLaunchForwards_data();
    void secondLaunchForwards();
    void withoutBusRunsAlone();
    void actionsAreAnsweredAndIgnored();

private:
    // Must stay above m_instance: members are built in declaration order, and the initializer of
    // m_instance asks this folder for a path.
    QTemporaryDir m_home;
    // Its lock lives in the temporary folder, away from the machine's runtime folder.
    SingleInstance m_instance{QDBusConnection::sessionBus(), m_home.filePath(QStringLiteral("run"))};
};

void tst_SingleInstance::initTestCase()
{
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QCOMPARE(m_instance.start({}), SingleInstance::Role::primary);
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QLatin1StringView(SingleInstance::serviceName)));
}

void tst_SingleInstance::scheme_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<std::optional<QString>>("scheme");
    // An empty optional is the expected value where no scheme is found. The rows spell out
    // std::optional<QString> because the streamed type has to match the column type.
    const std::optional<QString> none;
    QTest::newRow("ostrel") << "ostrel://open" << std::optional<QString>(QStringLiteral("ostrel"));
    QTest::newRow("letter case kept") << "OSTREL://open" << std::optional<QString>(QStringLiteral("OSTREL"));
    // The scheme is what stands before the colon, and no slashes need to follow: "a1+b-c.d:x"
    // gives "a1+b-c.d".
    QTest::newRow("digits, plus, dash, dot")
        << "a1+b-c.d:x" << std::optional<QString>(QStringLiteral("a1+b-c.d"));
    QTest::newRow("no colon") << "open" << none;
    QTest::newRow("absolute path") << "/home/me/file" << none;
    QTest::newRow("starts with a digit") << "1ostrel://open" << none;
    // A colon is not enough by itself; the space in "ostrel x" rules out the text before it.
    QTest::newRow("space before the colon") << "ostrel x:open" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("colon first") << "://open" << none;
}

void tst_SingleInstance::scheme()
{
    QFETCH(QString, uri);
    QFETCH(std::optional<QString>, scheme);
    // The view owns no characters, so `uri` has to stay alive until toString() has copied them.
    const std::optional<QStringView> found = AppDelegate::scheme(uri);
    // Comparing presence first makes the `*scheme` below valid: once this passes, a found value
    // means an expected one exists too.
    QCOMPARE(found.has_value(), scheme.has_value());
    if (found)
        QCOMPARE(found->toString(), *scheme);
}

void tst_SingleInstance::secondLaunchForwards_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("reopens");
    QTest::newRow("no argument: reopen") << QStringList() << 1;
    QTest::newRow("ostrel://open") << QStringList{QStringLiteral("ostrel://open")} << 1;
    QTest::newRow("any host and path") << QStringList{QStringLiteral("ostrel://elsewhere/a/b?c=d")} << 1;
    // scheme() keeps the letter case, and a reopen is expected only for the exact lower-case
    // "ostrel". The launch must still exit with 0.
    QTest::newRow("upper-case scheme") << QStringList{QStringLiteral("OSTREL://open")} << 0;
    QTest::newRow("mixed-case scheme") << QStringList{QStringLiteral("Ostrel://open")} << 0;
    QTest::newRow("other scheme") << QStringList{QStringLiteral("https://example.org/")} << 0;
    QTest::newRow("no scheme") << QStringList{QStringLiteral("open")} << 0;
    QTest::newRow("several ostrel URLs post once")
        << QStringList{QStringLiteral("ostrel://open"), QStringLiteral("ostrel://again")} << 1;
    QTest::newRow("first match after others")
        << QStringList{QStringLiteral("https://example.org/"), QStringLiteral("file"),
                       QStringLiteral("ostrel://open")}
        << 1;
}

void tst_SingleInstance::secondLaunchForwards()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, reopens);

    // Connected before the process starts, so that a notification sent early in its run is
    // counted.
    QSignalSpy posted(&ReopenNotification::instance(), &ReopenNotification::reopenOstrelWindow);
    QProcess second;
    // Copying the system environment lets the child inherit the session bus address. The inserted
    // folders keep its files inside m_home, and "run" is the same folder that m_instance was given
    // for its lock.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Waiting on this spy runs the event loop, which QProcess::waitForFinished would not do;
    // without it the forwarded call would go unanswered here.
    QSignalSpy finished(&second, &QProcess::finished);
    second.start(QStringLiteral(OSTREL_EXECUTABLE), arguments);
    QVERIFY(second.waitForStarted());
    // This process must keep serving the bus while the second one waits for its answer.
    QVERIFY(finished.wait(30000));

    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(posted.size(), reopens);
    // The second launch touched no data of its own.
    QVERIFY(!QDir(m_home.filePath(QStringLiteral("data"))).exists());
}

void tst_SingleInstance::withoutBusRunsAlone()
{
    // A separate connection name leaves the shared session connection of the other cases
    // untouched.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nobus"));
    QVERIFY(!none.isConnected());
    const QTemporaryDir elsewhere;
    // A folder of its own keeps this instance away from the lock folder that m_instance uses.
    SingleInstance alone(none, elsewhere.path());
    // With no bus to forward over, the launch becomes primary even though it was given a URL.
    QCOMPARE(alone.start({QStringLiteral("ostrel://open")}), SingleInstance::Role::primary);
}

void tst_SingleInstance::actionsAreAnsweredAndIgnored()
{
    // From another connection, as a desktop shell would call it.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    QVERIFY(other.isConnected());
    QSignalSpy posted(&ReopenNotification::instance(), &ReopenNotification::reopenOstrelWindow);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1StringView(SingleInstance::serviceName), QLatin1StringView(SingleInstance::objectPath),
        QLatin1StringView(SingleInstance::interfaceName), QStringLiteral("ActivateAction"));
    // The action name, its parameters and the platform data; the last two are empty.
    call << QStringLiteral("quit") << QVariantList() << QVariantMap();
    // The call is asynchronous because the object that answers lives in this same process:
    // blocking here would stop the event loop that has to deliver the reply.
    QDBusPendingCallWatcher watcher(other.asyncCall(call));
    QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
    QVERIFY(answered.wait(10000));
    QVERIFY(!watcher.isError());
    // Actions are not offered: nothing happens.
    QCOMPARE(posted.size(), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
