/*
 * Runs the application against a live daemon: it schedules a reminder while the main window is
 * closed, clicks it through dunstctl and expects the window to come back, then reads how the
 * daemon understood the notification. Setup brings up the X display, then dunst on it, then the
 * application, since each needs the one before; cleanup goes the other way round. Answers from
 * other processes arrive in their own time, so the checks on them poll with a timeout.
 */
#include "Clock.h"
#include "MainWindow.h"
#include "NotificationCenter.h"
#include "OstrelApp.h"

#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
const QString title = QStringLiteral("Time for a five-minute break");
// dunst rewrites what it shows when the notification names our desktop entry.
const QString fromOurEntry = QStringLiteral("from app.kemb.ostrel: ");
} // namespace

// The application on its real services and a real notification daemon, dunst, which runs on this
// test's private session bus and shows its notifications on an X server of its own.
class tst_NotificationDaemon final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void aClickOnTheReminderBringsTheClosedWindowForward();

private:
    // Runs dunstctl to its end and returns what it printed. A timeout or a non-zero exit gives an
    // empty string, so a polling caller simply asks again.
    QString dunstctl(const QStringList &arguments);
    /// The notifications dunst no longer shows, newest first.
    QJsonArray history();
    void stop(QProcess &process);

    // Declared first and so destroyed last: the folder outlives the processes and the application
    // that work in it.
    QTemporaryDir m_home;
    QProcess m_display;
    QProcess m_dunst;
    std::unique_ptr<OstrelApp> m_app;
    // Borrowed from the services that m_app takes over, so it may be used only while m_app lives.
    NotificationCenter *m_notifications = nullptr;
};

void tst_NotificationDaemon::initTestCase()
{
    for (const char *program : {"Xvfb", "dunst", "dunstctl"}) {
        if (QStandardPaths::findExecutable(QLatin1StringView(program)).isEmpty())
            QSKIP("Xvfb (xvfb) and dunst (dunst) are needed");
    }
    QVERIFY(m_home.isValid());

    // Xvfb names the display it took on its standard output.
    m_display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(m_display.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_display.canReadLine(), 20000);
    // The line holds just the number: "99" and a line end become ":99".
    const QString display = u':' + QString::fromLatin1(m_display.readLine()).trimmed();

    const QString config = m_home.filePath(QStringLiteral("dunstrc"));
    QFile rules(config);
    QVERIFY(rules.open(QIODevice::WriteOnly));
    // The rule matches on the desktop entry alone. A summary of "Tea" from our entry is shown as
    // "from app.kemb.ostrel: Tea", and without a match the prefix is missing.
    rules.write("[global]\n[ostrel]\ndesktop_entry = app.kemb.ostrel\nformat = \"" + fromOurEntry.toUtf8() +
                "%s\"\n");
    // Closing writes out the buffered rules, which must be on disk before dunst reads them.
    rules.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only dunst gets this environment; the test process keeps its own DISPLAY and HOME.
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), m_home.path());
    m_dunst.setProcessEnvironment(environment);
    m_dunst.start(QStringLiteral("dunst"), {QStringLiteral("-conf"), config});
    QVERIFY(m_dunst.waitForStarted());
    // A started process has not yet claimed its name on the bus, and a notification sent before
    // that could find no daemon.
    QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                 QStringLiteral("org.freedesktop.Notifications")),
                             20000);

    // Set before the services are built, so that the data and configuration paths they look up lie
    // in the temporary folder.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    OstrelApp::configureApplication();
    AppModel::Services services = OstrelApp::realServices();
    // Taken before the move below, which leaves the services here without it.
    m_notifications = services.notifications.get();
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^ostrel: the desktop has no tray")));
    m_app = std::make_unique<OstrelApp>(std::move(services));
    m_app->model().setFullScreenReminderEnabled(false);
}

void tst_NotificationDaemon::cleanupTestCase()
{
    // The application ends while its daemon still runs, and dunst while its display does.
    m_app.reset();
    stop(m_dunst);
    stop(m_display);
}

void tst_NotificationDaemon::stop(QProcess &process)
{
    // A process that never started or has already ended needs no stop, and waitForFinished would
    // return false for it.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    QVERIFY(process.waitForFinished());
}

QString tst_NotificationDaemon::dunstctl(const QStringList &arguments)
{
    QProcess control;
    control.start(QStringLiteral("dunstctl"), arguments);
    if (!control.waitForFinished() || control.exitCode() != 0)
        return {};
    return QString::fromUtf8(control.readAllStandardOutput());
}

QJsonArray tst_NotificationDaemon::history()
{
    // The notifications are an array inside the array under "data". Empty or unreadable output
    // gives an empty array here, not an error.
    const QJsonDocument document = QJsonDocument::fromJson(dunstctl({QStringLiteral("history")}).toUtf8());
    return document[QStringLiteral("data")][0].toArray();
}

void tst_NotificationDaemon::aClickOnTheReminderBringsTheClosedWindowForward()
{
    QPointer<MainWindow> window = m_app->mainWindow();
    QVERIFY(window);
    QVERIFY(window->close());
    // A deferred deletion would otherwise wait for the event loop, and the window would still be
    // there at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_app->mainWindow());

    // With the full-screen reminder off the notification is all the user sees of a reminder.
    m_notifications->schedule({title, QStringLiteral("Just one thing right now: Breathing 4–6."), false},
                              QLatin1StringView(NotificationCenter::reminderIdentifier),
                              Clock::system().now());
    QTRY_COMPARE_WITH_TIMEOUT(dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).trimmed(),
                              QStringLiteral("1"), 20000);
    // Showing the reminder must not open the window; otherwise the click below would prove
    // nothing.
    QVERIFY(!m_app->mainWindow());

    // Stands in for the click: it invokes the action of the displayed notification at position 0,
    // the only one there.
    dunstctl({QStringLiteral("action"), QStringLiteral("0")});
    QTRY_VERIFY_WITH_TIMEOUT(m_app->mainWindow() && m_app->mainWindow()->isVisible(), 20000);

    // What the daemon made of it, read from its history: our icon, and our desktop entry matched
    // by its rule.
    dunstctl({QStringLiteral("close-all")});
    // The history lists a notification only after it has left the screen, hence the closing first
    // and the wait here.
    QTRY_COMPARE_WITH_TIMEOUT(history().size(), 1, 20000);
    const QJsonObject shown = history().first().toObject();
    // Each field is an object with its value under "data". A missing one reads as an empty string
    // and fails the comparison.
    const auto field = [&](const char *name) {
        return shown[QLatin1StringView(name)][QStringLiteral("data")].toString();
    };
    QCOMPARE(field("appname"), QStringLiteral("Ostrel"));
    QCOMPARE(field("icon_path"), QUrl(OstrelApp::notificationIcon()).toLocalFile());
    QVERIFY(QFile::exists(field("icon_path")));
    QCOMPARE(field("message"), fromOurEntry + title);
}

QTEST_MAIN(tst_NotificationDaemon)
#include "tst_NotificationDaemon.moc"
