/*
 * Checks the command line at two levels: first the parser alone, which must separate links from
 * Qt's own arguments, then the built programs as child processes. This process holds the role of
 * the running instance for the whole test, so a link given to a child has to reach it over the bus
 * and arrive as a reopen request. Each program row names the exit code, the start of both outputs
 * and the number of such requests.
 */
#include "AppCommandLine.h"
#include "ReopenNotification.h"
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Expected
{
    // The rows use 0 for success and 2 for arguments that the program refuses.
    int exitCode;
    /// Starts of standard output and of standard error; an empty one must stay empty.
    QString output;
    QString error;
};
} // namespace
// Lets a test column hold an Expected. The macro specialises a Qt template, so it stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Expected)

// Inside a private session bus, where this process is the running Ostrel. The programs run with no
// display at all: whatever they print, they print before any window could open.
class tst_CommandLine final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void links_data();
    void links();
    void executables_data();
    void executables();

private:
    // Shared by this process and its children: both must use the same folder to meet as one
    // running instance and a later one.
    QString runtime() const { return m_home.filePath(QStringLiteral("run")); }

    // Must stay above m_instance, whose initialiser calls runtime() and so needs this folder to
    // exist. It is also removed last, after the instance has gone.
    QTemporaryDir m_home;
    SingleInstance m_instance{QDBusConnection::sessionBus(), runtime()};
};

void tst_CommandLine::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The instance was constructed with this path before the folder existed, so the folder has to
    // be made before start. Access for the owner alone is what the XDG standard asks of a runtime
    // directory.
    QVERIFY(QDir().mkpath(runtime()));
    QVERIFY(QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Primary means that no other instance answered on this bus; without it, the row that hands a
    // link over would have no receiver here.
    QCOMPARE(m_instance.start({}), SingleInstance::Role::primary);
}

void tst_CommandLine::links_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("links");
    const QString open = QStringLiteral("ostrel://open");
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("one link") << QStringList{open} << QStringList{open};
    // The value "xcb" must be skipped together with its option, or it would be taken for a link.
    QTest::newRow("Qt's platform and its value")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), open} << QStringList{open};
    // Options such as --style and -display swallow the next argument, -reverse takes none, and
    // -qmljsdebugger carries its value after the equals sign. Only the two links are left, in
    // their order.
    QTest::newRow("Qt's arguments, with and without values, dashes and equals signs")
        << QStringList{QStringLiteral("--style"),
                       QStringLiteral("fusion"),
                       QStringLiteral("-reverse"),
                       QStringLiteral("-qmljsdebugger=port:1234"),
                       QStringLiteral("-display"),
                       QStringLiteral(":1"),
                       open,
                       QStringLiteral("ostrel://again")}
        << QStringList{open, QStringLiteral("ostrel://again")};
    // Past the double dash even "--help" is plain text, so parse must not answer with the usage.
    QTest::newRow("after -- everything is a link")
        << QStringList{QStringLiteral("--"), QStringLiteral("--help")}
        << QStringList{QStringLiteral("--help")};
}

void tst_CommandLine::links()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, links);
    AppCommandLine commandLine;
    // The program name goes first, as in a real argument list, and must not turn up among the
    // links. An empty optional means that the program should carry on, without an exit code.
    QCOMPARE(commandLine.parse(QStringList{QStringLiteral("ostrel")} + arguments), std::nullopt);
    QCOMPARE(commandLine.links(), links);
}

void tst_CommandLine::executables_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<int>("reopens");
    // The build passes the paths and the version as macros that hold string literals; the version
    // is joined to the text around it at compile time.
    const QString ostrel = QStringLiteral(OSTREL_EXECUTABLE);
    const QString widget = QStringLiteral(OSTREL_WIDGET_EXECUTABLE);
    const QString ostrelVersion = QStringLiteral("Ostrel " OSTREL_VERSION "\n");
    const QString widgetVersion = QStringLiteral("ostrel-widget " OSTREL_VERSION "\n");
    const QString usage = QStringLiteral("Usage: ostrel [options] [links...]\n");
    const QString widgetUsage = QStringLiteral("Usage: ostrel-widget [options]\n");
    const QString png = m_home.filePath(QStringLiteral("widget.png"));
    // Put in front of the arguments in the rows that get past parsing, as the test removes the
    // display variables from the child's environment.
    const QStringList offscreen{QStringLiteral("-platform"), QStringLiteral("offscreen")};

    // The help and the version, also with an Ostrel running, which they never reach.
    QTest::newRow("ostrel --help") << ostrel << QStringList{QStringLiteral("--help")}
                                   << Expected{0, usage, {}} << 0;
    QTest::newRow("ostrel -h") << ostrel << QStringList{QStringLiteral("-h")} << Expected{0, usage, {}} << 0;
    QTest::newRow("ostrel --version")
        << ostrel << QStringList{QStringLiteral("--version")} << Expected{0, ostrelVersion, {}} << 0;
    // The version wins over the link: the program prints it and exits, and no reopen request comes
    // in.
    QTest::newRow("ostrel -v with a link")
        << ostrel << QStringList{QStringLiteral("-v"), QStringLiteral("ostrel://open")}
        << Expected{0, ostrelVersion, {}} << 0;
    QTest::newRow("ostrel-widget --help")
        << widget << QStringList{QStringLiteral("--help")} << Expected{0, widgetUsage, {}} << 0;
    QTest::newRow("ostrel-widget --version")
        << widget << QStringList{QStringLiteral("--version")} << Expected{0, widgetVersion, {}} << 0;

    // Mistakes: the reason and the usage on standard error.
    QTest::newRow("ostrel, unknown option")
        << ostrel << QStringList{QStringLiteral("--bogus"), QStringLiteral("ostrel://open")}
        << Expected{2, {}, QStringLiteral("ostrel: Unknown option 'bogus'.\n\n") + usage} << 0;
    QTest::newRow("ostrel, Qt's argument without its value")
        << ostrel << QStringList{QStringLiteral("-platform")}
        << Expected{2, {}, QStringLiteral("ostrel: Missing value after '-platform'.\n\n") + usage} << 0;
    QTest::newRow("ostrel-widget, unknown option")
        << widget << QStringList{QStringLiteral("--bogus")}
        << Expected{2, {}, QStringLiteral("ostrel-widget: Unknown option 'bogus'.\n\n") + widgetUsage} << 0;
    QTest::newRow("ostrel-widget, unknown family")
        << widget << QStringList{QStringLiteral("--family"), QStringLiteral("huge")}
        << Expected{2,
                    {},
                    QStringLiteral("ostrel-widget: Unknown family \"huge\": use small, medium or large.\n")}
        << 0;
    QTest::newRow("ostrel-widget, --render without a file")
        << widget << QStringList{QStringLiteral("--render")}
        << Expected{2, {}, QStringLiteral("ostrel-widget: Missing value after '--render'.\n\n") + widgetUsage}
        << 0;
    // The output file is given and valid, so the time is the only thing left to refuse. This
    // message comes without the usage text, as does the one for an unknown family.
    QTest::newRow("ostrel-widget, unreadable time")
        << widget
        << QStringList{QStringLiteral("--render"), png, QStringLiteral("--at"), QStringLiteral("noon")}
        << Expected{2, {}, QStringLiteral("ostrel-widget: Cannot read the time \"noon\".\n")} << 0;

    // Qt's standard arguments still reach Qt: here they choose a platform that needs no display.
    QTest::newRow("ostrel, a link for the running Ostrel")
        << ostrel << offscreen + QStringList{QStringLiteral("ostrel://open")} << Expected{0, {}, {}} << 1;
    QTest::newRow("ostrel-widget --render")
        << widget
        << offscreen + QStringList{QStringLiteral("--family"), QStringLiteral("large"),
                                   QStringLiteral("--render"), png,
                                   QStringLiteral("--at"),     QStringLiteral("2026-03-02T10:00:00Z")}
        << Expected{0, {}, {}} << 0;
}

void tst_CommandLine::executables()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(Expected, expected);
    QFETCH(int, reopens);

    // Starts from the inherited environment, so that the child also gets the address of the
    // session bus. The display and platform variables are then removed, which leaves -platform as
    // the only way to choose a platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(display));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    // Listening starts before the child does, so that no request can be missed.
    QSignalSpy posted(&ReopenNotification::instance(), &ReopenNotification::reopenOstrelWindow);
    QProcess process;
    process.setProcessEnvironment(environment);
    // Waiting on this spy runs the event loop. QProcess::waitForFinished would block it instead,
    // and a child asking the running instance would get no answer.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
    // This process answers the bus while the other one runs.
    QVERIFY(finished.wait(30000));

    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == expected.exitCode, qPrintable(error));
    // Every string starts with an empty one, so an empty expectation needs its own test for no
    // output. Otherwise the beginning is enough, and the list of options after the usage line can
    // change freely.
    QVERIFY2(expected.output.isEmpty() ? output.isEmpty() : output.startsWith(expected.output),
             qPrintable(output));
    QVERIFY2(expected.error.isEmpty() ? error.isEmpty() : error.startsWith(expected.error),
             qPrintable(error));
    // Compared after the child has exited: one request for the row with a link, none for help,
    // versions, mistakes or the widget.
    QCOMPARE(posted.size(), reopens);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
