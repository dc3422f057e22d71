// Runs on a real X server (Xvfb): what the window manager is asked for and who has the focus.
#include "Clock.h"
#include "ReminderWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The native interface is null on a platform other than xcb, so initTestCase has to skip before
// this is called. The connection belongs to Qt and must not be closed here.
xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Asks the server for the number behind a name and waits for the reply. The 0 lets the server
// create an unknown name; a failed request gives XCB_ATOM_NONE. xcb allocates replies with malloc,
// hence free as the deleter.
xcb_atom_t atom(const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, quint16(qstrlen(name)), name),
                              nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads up to 64 values of 32 bits. A property that is missing or has another type or format gives
// an empty list.
QList<quint32> windowProperty(const QWidget &window, const char *name, xcb_atom_t type)
{
    const auto cookie =
        xcb_get_property(connection(), 0, xcb_window_t(window.winId()), atom(name), type, 0, 64);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection(), cookie, nullptr), &free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // xcb reports the length in bytes, so 12 bytes make three values.
    return QList<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

class tst_CoverWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coversTheScreenOnEveryWorkspaceWithTheFocus();
};

void tst_CoverWindow::initTestCase()
{
    // A skip in initTestCase skips the test functions after it too.
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        QSKIP("needs an X server");
}

void tst_CoverWindow::coversTheScreenOnEveryWorkspaceWithTheFocus()
{
    ReminderWindow window(new QWidget, Clock::system());
    QScreen *screen = QGuiApplication::primaryScreen();
    window.cover(screen);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.geometry(), screen->geometry());
    const QList<quint32> states = windowProperty(window, "_NET_WM_STATE", XCB_ATOM_ATOM);
    // Looks for the three states one by one, because a window manager may add states of its own to
    // the list.
    for (const char *state : {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"})
        QVERIFY2(states.contains(atom(state)), state);
    // In the window manager hints, a desktop of 0xFFFFFFFF means all desktops.
    QCOMPARE(windowProperty(window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL), QList<quint32>{0xFFFFFFFF});

    // No override-redirect: the window manager manages the window, so it can take the focus.
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
        xcb_get_window_attributes_reply(
            connection(), xcb_get_window_attributes(connection(), xcb_window_t(window.winId())), nullptr),
        &free);
    QVERIFY(attributes && !attributes->override_redirect);
    // Focus arrives some time after the window is shown, so this waits for Qt to report it before
    // the server is asked directly.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&free)> focus(
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr), &free);
    QVERIFY(focus);
    QCOMPARE(focus->focus, xcb_window_t(window.winId()));
}

QTEST_MAIN(tst_CoverWindow)
#include "tst_CoverWindow.moc"
