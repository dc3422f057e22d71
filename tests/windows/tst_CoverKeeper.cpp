#include "CoverKeeper.h"
#include "FakeClock.h"
#include "ReminderWindow.h"
#include "WindowHarness.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

bool isFront(QWidget *window)
{
    return QApplication::activeWindow() == window;
}

// A cover on the right screen, kept as under Wayland, and an ordinary window that takes the front.
class KeptCover final
{
public:
    KeptCover()
        : window(new ReminderWindow(new QWidget, clock))
    {
        window->cover(screen);
        keeper = new CoverKeeper(*window, screen, clock, window);
        other.winId();
    }
    ~KeptCover() { delete window; }

    /// The other window asks for the front; true once the window system gave it.
    bool otherTakesFront()
    {
        QSignalSpy activated(other.windowHandle(), &QWindow::activeChanged);
        other.show();
        other.activateWindow();
        return QTest::qWaitFor([&] { return !activated.isEmpty(); });
    }

    /// Shown and in front, the cover loses the front once and the keeper answers at once: the
    /// second of that answer starts at `answeredAt`.
    bool answerFirstLoss()
    {
        if (!QTest::qWaitForWindowActive(window))
            return false;
        answeredAt = clock.now();
        return otherTakesFront() && QTest::qWaitFor([&] { return isFront(window); });
    }

    /// The keeper's delayed answer, armed when a loss came within the second.
    QTimer *retry() const { return keeper->findChild<QTimer *>(); }

    /// The second is up at `at`: the delayed answer fires.
    void retryAt(Date at)
    {
        clock.set(at);
        retry()->start(0);
    }

    FakeClock clock{Date(100000)};
    QScreen *screen = WindowHarness::screenAt(WindowHarness::right);
    QPointer<ReminderWindow> window;
    CoverKeeper *keeper = nullptr;
    QWidget other;
    Date answeredAt;
};

} // namespace

class tst_CoverKeeper final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comesBackAtMostOnceASecond_data();
    void comesBackAtMostOnceASecond();
    void returnsFullScreenToItsScreen();
    void staysAwayOnceDismissed();
};

void tst_CoverKeeper::comesBackAtMostOnceASecond_data()
{
    QTest::addColumn<double>("secondsLater");
    QTest::addColumn<bool>("atOnce");

    QTest::newRow("within the second: when it is up") << 0.4 << false;
    QTest::newRow("a second later: at once") << 1.0 << true;
    QTest::newRow("clock set back: at once") << -3600.0 << true;
}

void tst_CoverKeeper::comesBackAtMostOnceASecond()
{
    QFETCH(double, secondsLater);
    QFETCH(bool, atOnce);

    KeptCover cover;
    QVERIFY(cover.answerFirstLoss());
    QVERIFY(!cover.retry()->isActive());

    cover.clock.advance(secondsLater);
    QVERIFY(cover.otherTakesFront());
    if (atOnce) {
        QTRY_VERIFY(isFront(cover.window));
        QVERIFY(!cover.retry()->isActive());
        return;
    }
    QCoreApplication::processEvents();
    QVERIFY(isFront(&cover.other));
    QVERIFY(cover.retry()->isActive());

    cover.retryAt(cover.answeredAt + CoverKeeper::minimumInterval);
    QTRY_VERIFY(isFront(cover.window));
}

void tst_CoverKeeper::returnsFullScreenToItsScreen()
{
    KeptCover cover;
    QVERIFY(cover.answerFirstLoss());

    // Within the same second the window drops out of full screen onto the other screen.
    cover.clock.advance(0.2);
    cover.window->showNormal();
    cover.window->setGeometry(100, 100, 800, 600);
    QCOMPARE(cover.window->screen(), WindowHarness::screenAt(WindowHarness::left));

    cover.retryAt(cover.answeredAt + CoverKeeper::minimumInterval);
    QTRY_VERIFY(cover.window->isFullScreen());
    QCOMPARE(cover.window->screen(), cover.screen);
    QCOMPARE(cover.window->geometry(), WindowHarness::right);
}

void tst_CoverKeeper::staysAwayOnceDismissed()
{
    KeptCover cover;
    QVERIFY(cover.answerFirstLoss());

    // Out of full screen within the second, then closed before the second is up.
    cover.clock.advance(0.2);
    cover.window->showNormal();
    QVERIFY(cover.retry()->isActive());
    cover.window->dismiss();

    cover.retryAt(cover.answeredAt + CoverKeeper::minimumInterval);
    QCoreApplication::processEvents();
    QVERIFY(cover.window);
    QVERIFY(!cover.window->isVisible());
}

OSTREL_WINDOWS_TEST_MAIN(tst_CoverKeeper)
#include "tst_CoverKeeper.moc"
