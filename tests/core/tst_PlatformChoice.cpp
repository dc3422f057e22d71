/*
 * Checks when PlatformChoice picks a Qt platform itself and how it passes the choice on. It picks
 * "xcb;wayland" only if both displays are set and non-empty and neither QT_QPA_PLATFORM nor the
 * command line names a platform; otherwise platformFor() returns an empty string and Qt decides.
 * The platformFor tests cover that decision through a made-up environment and argument list. The
 * commandLine test builds the object from a C-style argv and reads back the rewritten list.
 */
#include "PlatformChoice.h"

#include <QTest>

namespace {

// A null value leaves the variable unset; an empty one sets it to "".
QProcessEnvironment session(const QString &waylandDisplay, const QString &display, const QString &qpaPlatform)
{
    // Starts empty rather than as a copy of the system environment, so the desktop the tests run
    // on can't change the result.
    QProcessEnvironment environment;
    const std::pair<const char *, const QString &> variables[] = {
        {"WAYLAND_DISPLAY", waylandDisplay}, {"DISPLAY", display}, {"QT_QPA_PLATFORM", qpaPlatform}};
    for (const auto &[name, value] : variables) {
        // Testing isEmpty() instead would drop empty values too, and the rows for empty variables
        // would merely repeat those for unset ones.
        if (!value.isNull())
            environment.insert(QLatin1StringView(name), value);
    }
    return environment;
}

} // namespace

class tst_PlatformChoice final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void platformFor_data();
    void platformFor();
    void commandLine_data();
    void commandLine();
};

void tst_PlatformChoice::platformFor_data()
{
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");

    const QString unset;
    const QString empty = QStringLiteral("");
    const QString wayland = QStringLiteral("wayland-0");
    const QString x11 = QStringLiteral(":0");
    // Qt tries the names in this order, so Wayland is the fallback if xcb can't start.
    const QString xWayland = QStringLiteral("xcb;wayland");
    const QStringList none{QStringLiteral("ostrel")};
    // Puts the program name first, as in a real argv.
    const auto command = [](std::initializer_list<const char *> words) {
        QStringList arguments{QStringLiteral("ostrel")};
        for (const char *word : words)
            arguments.append(QString::fromLatin1(word));
        return arguments;
    };

    QTest::newRow("X11 session") << unset << x11 << unset << none << QString();
    QTest::newRow("Wayland without an X server") << wayland << unset << unset << none << QString();
    QTest::newRow("Wayland with XWayland") << wayland << x11 << unset << none << xWayland;
    QTest::newRow("empty WAYLAND_DISPLAY") << empty << x11 << unset << none << QString();
    QTest::newRow("empty DISPLAY") << wayland << empty << unset << none << QString();
    QTest::newRow("no display at all") << unset << unset << unset << none << QString();

    // Any named platform leaves the matter to Qt, even xcb, which would have been the first pick
    // anyway.
    QTest::newRow("QT_QPA_PLATFORM=wayland") << wayland << x11 << "wayland" << none << QString();
    QTest::newRow("QT_QPA_PLATFORM=xcb") << wayland << x11 << "xcb" << none << QString();
    QTest::newRow("empty QT_QPA_PLATFORM is no choice") << wayland << x11 << empty << none << xWayland;

    QTest::newRow("-platform wayland")
        << wayland << x11 << unset << command({"-platform", "wayland"}) << QString();
    QTest::newRow("--platform wayland")
        << wayland << x11 << unset << command({"--platform", "wayland"}) << QString();
    // The option counts wherever it stands, not just directly after the program name.
    QTest::newRow("-platform after a link")
        << wayland << x11 << unset << command({"ostrel://open", "-platform", "wayland"}) << QString();
    // With no name following, nothing has been chosen, so the usual pick applies. The row also
    // covers looking past the end of the list.
    QTest::newRow("-platform without a name")
        << wayland << x11 << unset << command({"-platform"}) << xWayland;
    // The option must match as a whole word; a prefix match would take the theme for a platform
    // and return nothing.
    QTest::newRow("-platformtheme chooses no platform")
        << wayland << x11 << unset << command({"-platformtheme", "gtk3"}) << xWayland;
    QTest::newRow("a link") << wayland << x11 << unset << command({"ostrel://open"}) << xWayland;
}

void tst_PlatformChoice::platformFor()
{
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, display);
    QFETCH(QString, qpaPlatform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);

    QCOMPARE(PlatformChoice::platformFor(session(waylandDisplay, display, qpaPlatform), arguments), platform);
}

void tst_PlatformChoice::commandLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("expected");

    // The option goes between the program name and the remaining arguments, so the list grows from
    // two entries to four.
    QTest::newRow("chosen: the platform comes first, the link stays")
        << ":0" << QStringList{"ostrel", "-platform", "xcb;wayland", "ostrel://open"};
    QTest::newRow("left to Qt: unchanged") << QString() << QStringList{"ostrel", "ostrel://open"};
}

void tst_PlatformChoice::commandLine()
{
    QFETCH(QString, display);
    QFETCH(QStringList, expected);

    // argv needs writable characters, which string literals don't offer. Both arrays must live as
    // long as argv is used, since it only points into them.
    QByteArray program("ostrel");
    QByteArray link("ostrel://open");
    char *argv[] = {program.data(), link.data(), nullptr};
    // The count of 2 leaves out the closing null pointer. WAYLAND_DISPLAY is set in both rows, so
    // `display` alone decides whether the option is added.
    PlatformChoice choice(2, argv, session(QStringLiteral("wayland-0"), display, QString()));

    // Compared first, because a failed QCOMPARE leaves the function before the loop runs.
    QCOMPARE(choice.argc(), expected.size());
    QStringList passed;
    for (int i = 0; i < choice.argc(); ++i)
        passed.append(QString::fromLocal8Bit(choice.argv()[i]));
    QCOMPARE(passed, expected);
    // Qt, like C, expects the list to end in a null pointer.
    QCOMPARE(choice.argv()[choice.argc()], nullptr);
}

QTEST_APPLESS_MAIN(tst_PlatformChoice)
#include "tst_PlatformChoice.moc"
