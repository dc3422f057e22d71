/*
 * Checks how a countdown label derives its text from a clock that the tests move by hand. The
 * label's entries lie on a one-second grid anchored at the moment it was built, and its text is
 * the target time minus the current entry. A child timer wakes it for the next entry and runs only
 * while the widget is visible. No test waits for real seconds: each sets the clock, then reads the
 * label or fires the timer itself.
 */
#include "FakeClock.h"
#include "ReminderCountdownView.h"

#include <QTest>
#include <QTimer>

namespace {
// 10:00:00.400 on some day: a build time between whole seconds.
const Date builtAt(700000000.4);

QFont countdownFont()
{
    QFont font = Theme::mono();
    font.setPixelSize(38);
    return font;
}
} // namespace

class tst_ReminderCountdownView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheTimeLeftRoundedUp_data()
    {
        QTest::addColumn<double>("ahead");
        QTest::addColumn<QString>("text");
        QTest::newRow("exactly five minutes") << 300.0 << "05:00";
        // 5400 s / 60 gives 90 minutes, with no hours field to carry into. A target 30 s in the
        // past stops at zero instead of counting below it.
        QTest::newRow("ninety minutes") << 5400.0 << "90:00";
        QTest::newRow("two hours: minutes are not capped") << 7200.0 << "120:00";
        QTest::newRow("passed") << -30.0 << "00:00";
    }

    void showsTheTimeLeftRoundedUp()
    {
        QFETCH(double, ahead);
        FakeClock clock(builtAt);
        ReminderCountdownView view(clock, builtAt + ahead, countdownFont(), Theme::ink);
        QTEST(view.text(), "text");
    }

    void entriesFallEverySecondFromTheBuildTime()
    {
        FakeClock clock(builtAt);
        ReminderCountdownView view(clock, builtAt + 300, countdownFont(), Theme::ink);
        // With 299.001 s left the first entry still holds, so the text stays at 05:00; one more
        // millisecond reaches the next entry.
        clock.advance(0.999);
        QCOMPARE(view.entryDate(), builtAt);
        QCOMPARE(view.text(), QStringLiteral("05:00"));
        clock.advance(0.001);
        QCOMPARE(view.entryDate(), builtAt + 1);
        QCOMPARE(view.text(), QStringLiteral("04:59"));
        // A timer late by an hour (the machine slept) shows the entry due now.
        clock.advance(3600.5);
        // 3601.5 s after the build falls in entry 3601, and 300 - 3601 is negative, hence the zero
        // text.
        QCOMPARE(view.entryDate(), builtAt + 3601);
        QCOMPARE(view.text(), QStringLiteral("00:00"));
    }

    void redrawsOnlyWhileOnScreen()
    {
        FakeClock clock(builtAt);
        QWidget window;
        // The window owns the view. The clock is declared before the window, so it outlives the
        // view that reads it.
        auto *view = new ReminderCountdownView(clock, builtAt + 300, countdownFont(), Theme::ink, &window);
        auto *timer = view->findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        clock.advance(0.25);
        window.show();
        QVERIFY(timer->isActive());
        // The next entry is at build time + 1 s, 0.75 s from now.
        QCOMPARE(timer->remainingTime() <= 750, true);
        // QTimer runs on real time, so 250 ms are left for a slow machine. An inactive timer
        // reports -1, which the upper bound alone would accept.
        QCOMPARE(timer->remainingTime() > 500, true);
        window.hide();
        QVERIFY(!timer->isActive());
    }

    void followsAClockSetBackBeforeTheBuildTime()
    {
        FakeClock clock(builtAt);
        QWidget window;
        auto *view = new ReminderCountdownView(clock, builtAt + 300, countdownFont(), Theme::ink, &window);
        window.show();
        auto *timer = view->findChild<QTimer *>();

        clock.set(builtAt - 90.25);
        // Invoking the signal by name runs the connected slots at once on this thread.
        QMetaObject::invokeMethod(timer, "timeout");
        // -90.25 goes down to -91, not toward zero, so 300 + 91 = 391 s are left: 6 min 31 s.
        QCOMPARE(view->entryDate(), builtAt - 91);
        QCOMPARE(view->text(), QStringLiteral("06:31"));
        // The next entry is on the same grid, 0.75 s away, not at the build time.
        QVERIFY(timer->remainingTime() <= 750);
    }

    void shrinksBeforeItCuts()
    {
        FakeClock clock(builtAt);
        ReminderCountdownView view(clock, builtAt + 300, countdownFont(), Theme::ink);
        const QSize full = view.sizeHint();
        // The fraction is rounded up: a full width of 101 gives 72.72, so 73.
        QCOMPARE(view.minimumSizeHint().width(), int(std::ceil(full.width() * 0.72)));
        QCOMPARE(view.minimumSizeHint().height(), full.height());
    }
};

QTEST_MAIN(tst_ReminderCountdownView)
#include "tst_ReminderCountdownView.moc"
