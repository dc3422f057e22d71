#include "BreakTimer.h"
#include "CoreTestSupport.h"
#include "FakeClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

const Date t(800000000.25);
const Date u(800090000.5);

using Step = std::function<void(BreakTimer &)>;

/// Counts what a timer reports through its callbacks and its change signal.
struct Recorder
{
    explicit Recorder(BreakTimer &timer)
        : changes(&timer, &BreakTimer::changed)
    {
        timer.onTick = [this](double remaining) { ticks.append(remaining); };
        timer.onCompletion = [this] { ++completions; };
    }
    QSignalSpy changes;
    QList<double> ticks;
    int completions = 0;
};

/// The ticker that is running now; a stopped one may linger until its deferred deletion.
QTimer *activeTicker(BreakTimer &timer)
{
    QTimer *found = nullptr;
    for (QTimer *ticker :
         timer.findChildren<QTimer *>(QStringLiteral("ticker"), Qt::FindDirectChildrenOnly)) {
        if (ticker->isActive()) {
            if (found)
                return nullptr; // two running tickers is a fault of its own
            found = ticker;
        }
    }
    return found;
}

/// Fires the ticker as the event loop would, without waiting for it.
void fire(QTimer *ticker)
{
    QVERIFY(QMetaObject::invokeMethod(ticker, "timeout"));
}

/// Runs the tasks the ticker queued, and nothing else (no timer gets a chance to fire).
void runQueuedTasks(BreakTimer &timer)
{
    QCoreApplication::sendPostedEvents(&timer, QEvent::MetaCall);
}

} // namespace

class tst_BreakTimer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTimer();
    void durationIsAtLeastOneSecond_data();
    void durationIsAtLeastOneSecond();
    void wholeSeconds_data();
    void wholeSeconds();
    void operations_data();
    void operations();
    void startThenUpdate();
    void pauseKeepsRemainingAndResumeTakesNewDeadline();
    void remainingTimeAndProgress_data();
    void remainingTimeAndProgress();
    void lastTickOrder();
    void completionOnlyOnce();
    void tickerRunsExactlyWhileRunning();
    void tickReadsClockWhenTaskRuns();
    void tickCompletesBreak();
    void tickAfterPauseDoesNothing();
    void tickAfterTimerIsGoneDoesNothing();
    void otherWakeupTakesADueTick_data();
    void otherWakeupTakesADueTick();
    void heldBackTickerFiresWhenOtherWakeupsStop();
};

void tst_BreakTimer::newTimer()
{
    BreakTimer timer(300);
    QCOMPARE(timer.state(), (BreakTimer::State{BreakTimer::Phase::ready, 300}));
    QCOMPARE(timer.remainingSeconds(), 300);
    QCOMPARE(timer.elapsedSeconds(), 0);
    QCOMPARE(timer.progress(t), 0.0);
    QVERIFY(!timer.deadline());
    QVERIFY(!timer.isTicking());
    QVERIFY(!timer.onTick);
    QVERIFY(!timer.onCompletion);
    QVERIFY(timer.findChildren<QTimer *>().isEmpty());
}

void tst_BreakTimer::durationIsAtLeastOneSecond_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("expected");

    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative") << -5.0 << 1.0;
    QTest::newRow("half a second") << 0.5 << 1.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    QTest::newRow("one") << 1.0 << 1.0;
    QTest::newRow("a break") << 300.0 << 300.0;
}

void tst_BreakTimer::durationIsAtLeastOneSecond()
{
    QFETCH(double, given);
    QFETCH(double, expected);

    BreakTimer timer(given);
    QCOMPARE(timer.duration(), expected);
    QCOMPARE(timer.state(), (BreakTimer::State{BreakTimer::Phase::ready, expected}));
}

void tst_BreakTimer::wholeSeconds_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("after");
    QTest::addColumn<qint64>("remainingSeconds");
    QTest::addColumn<qint64>("elapsedSeconds");

    QTest::newRow("12.3 s in") << 300.0 << 12.3 << qint64(288) << qint64(12);
    QTest::newRow("0.8 s in rounds up") << 300.0 << 0.8 << qint64(300) << qint64(0);
    QTest::newRow("last fraction") << 300.0 << 299.9 << qint64(1) << qint64(299);
    QTest::newRow("at zero") << 300.0 << 300.0 << qint64(0) << qint64(300);
    QTest::newRow("past zero") << 300.0 << 400.0 << qint64(0) << qint64(300);
    QTest::newRow("fractional duration truncated") << 90.7 << 10.0 << qint64(81) << qint64(9);
}

void tst_BreakTimer::wholeSeconds()
{
    QFETCH(double, duration);
    QFETCH(double, after);
    QFETCH(qint64, remainingSeconds);
    QFETCH(qint64, elapsedSeconds);

    BreakTimer timer(duration);
    timer.start(t);
    timer.update(t + after);
    QCOMPARE(timer.remainingSeconds(), remainingSeconds);
    QCOMPARE(timer.elapsedSeconds(), elapsedSeconds);
}

void tst_BreakTimer::operations_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Step>("operation");
    QTest::addColumn<BreakTimer::Phase>("phase");
    QTest::addColumn<double>("remaining");
    QTest::addColumn<std::optional<Date>>("deadline");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("completions");

    using P = BreakTimer::Phase;
    const Step ready = [](BreakTimer &) {};
    const Step running = [](BreakTimer &timer) { timer.start(t); };
    const Step runningAfterTick = [](BreakTimer &timer) {
        timer.start(t);
        timer.update(t + 10);
    };
    const Step paused = [](BreakTimer &timer) {
        timer.start(t);
        timer.pause(t + 100);
    };
    const Step completed = [](BreakTimer &timer) {
        timer.start(t);
        timer.update(t + 300);
    };
    const auto start = [](Date at) { return Step([=](BreakTimer &timer) { timer.start(at); }); };
    const auto pause = [](Date at) { return Step([=](BreakTimer &timer) { timer.pause(at); }); };
    const auto resume = [](Date at) { return Step([=](BreakTimer &timer) { timer.resume(at); }); };
    const auto toggle = [](Date at) { return Step([=](BreakTimer &timer) { timer.toggle(at); }); };
    const auto update = [](Date at) { return Step([=](BreakTimer &timer) { timer.update(at); }); };
    const Step reset = [](BreakTimer &timer) { timer.reset(); };
    const std::optional<Date> noDeadline;

    QTest::newRow("ready start") << ready << start(u) << P::running << 300.0 << std::optional(u + 300) << 1
                                 << 0 << 0;
    QTest::newRow("paused start continues")
        << paused << start(u) << P::running << 200.0 << std::optional(u + 200) << 1 << 0 << 0;
    QTest::newRow("completed start is a new break")
        << completed << start(u) << P::running << 300.0 << std::optional(u + 300) << 2 << 0 << 0;
    // Starting again while running takes the deadline from the stored (possibly old) remaining time.
    QTest::newRow("running start again")
        << runningAfterTick << start(t + 50) << P::running << 290.0 << std::optional(t + 340) << 1 << 0 << 0;

    QTest::newRow("update with time left")
        << running << update(t + 100) << P::running << 200.0 << std::optional(t + 300) << 1 << 1 << 0;
    QTest::newRow("update at the deadline")
        << running << update(t + 300) << P::completed << 0.0 << noDeadline << 2 << 1 << 1;
    QTest::newRow("update after the deadline")
        << running << update(t + 400) << P::completed << 0.0 << noDeadline << 2 << 1 << 1;
    QTest::newRow("update while ready")
        << ready << update(t) << P::ready << 300.0 << noDeadline << 0 << 0 << 0;
    QTest::newRow("update while paused")
        << paused << update(u) << P::paused << 200.0 << noDeadline << 0 << 0 << 0;
    QTest::newRow("update while completed")
        << completed << update(u) << P::completed << 0.0 << noDeadline << 0 << 0 << 0;

    QTest::newRow("pause before the deadline")
        << running << pause(t + 100) << P::paused << 200.0 << noDeadline << 2 << 0 << 0;
    QTest::newRow("pause at the deadline")
        << running << pause(t + 300) << P::completed << 0.0 << noDeadline << 2 << 0 << 1;
    QTest::newRow("pause after the deadline")
        << running << pause(t + 350) << P::completed << 0.0 << noDeadline << 2 << 0 << 1;
    QTest::newRow("pause while paused")
        << paused << pause(u) << P::paused << 200.0 << noDeadline << 0 << 0 << 0;
    QTest::newRow("pause while ready") << ready << pause(u) << P::ready << 300.0 << noDeadline << 0 << 0 << 0;
    QTest::newRow("pause while completed")
        << completed << pause(u) << P::completed << 0.0 << noDeadline << 0 << 0 << 0;

    QTest::newRow("resume while paused")
        << paused << resume(u) << P::running << 200.0 << std::optional(u + 200) << 1 << 0 << 0;
    QTest::newRow("resume while ready")
        << ready << resume(u) << P::ready << 300.0 << noDeadline << 0 << 0 << 0;
    QTest::newRow("resume while running")
        << running << resume(u) << P::running << 300.0 << std::optional(t + 300) << 0 << 0 << 0;
    QTest::newRow("resume while completed")
        << completed << resume(u) << P::completed << 0.0 << noDeadline << 0 << 0 << 0;

    QTest::newRow("toggle running pauses")
        << running << toggle(t + 100) << P::paused << 200.0 << noDeadline << 2 << 0 << 0;
    QTest::newRow("toggle paused resumes")
        << paused << toggle(u) << P::running << 200.0 << std::optional(u + 200) << 1 << 0 << 0;
    QTest::newRow("toggle ready starts")
        << ready << toggle(u) << P::running << 300.0 << std::optional(u + 300) << 1 << 0 << 0;
    QTest::newRow("toggle completed starts")
        << completed << toggle(u) << P::running << 300.0 << std::optional(u + 300) << 2 << 0 << 0;

    QTest::newRow("reset while ready still notifies")
        << ready << reset << P::ready << 300.0 << noDeadline << 1 << 0 << 0;
    QTest::newRow("reset while running")
        << running << reset << P::ready << 300.0 << noDeadline << 1 << 0 << 0;
    QTest::newRow("reset while paused") << paused << reset << P::ready << 300.0 << noDeadline << 1 << 0 << 0;
    QTest::newRow("reset while completed")
        << completed << reset << P::ready << 300.0 << noDeadline << 1 << 0 << 0;
}

void tst_BreakTimer::operations()
{
    QFETCH(Step, setUp);
    QFETCH(Step, operation);
    QFETCH(BreakTimer::Phase, phase);
    QFETCH(double, remaining);
    QFETCH(std::optional<Date>, deadline);
    QFETCH(int, changes);
    QFETCH(int, ticks);
    QFETCH(int, completions);

    BreakTimer timer(300);
    setUp(timer);
    Recorder recorder(timer);
    operation(timer);

    QCOMPARE(timer.state().phase, phase);
    QCOMPARE(timer.state().remaining, remaining);
    QCOMPARE(timer.deadline(), deadline);
    QCOMPARE(recorder.changes.count(), changes);
    QCOMPARE(recorder.ticks.size(), ticks);
    QCOMPARE(recorder.completions, completions);
    // The deadline and the ticker exist exactly while the break runs.
    QCOMPARE(timer.isTicking(), phase == BreakTimer::Phase::running);
    QCOMPARE(activeTicker(timer) != nullptr, phase == BreakTimer::Phase::running);
}

void tst_BreakTimer::startThenUpdate()
{
    BreakTimer timer(300);
    Recorder recorder(timer);
    timer.start(t);
    timer.update(t + 12.3);

    // Absolute dates near 8e8 s carry about 1e-7 s of resolution.
    QVERIFY(std::abs(timer.state().remaining - 287.7) < 1e-6);
    QCOMPARE(timer.remainingSeconds(), 288);
    QCOMPARE(timer.elapsedSeconds(), 12);
    QCOMPARE(recorder.ticks.size(), 1);
    QCOMPARE(recorder.ticks.first(), timer.state().remaining);
    QCOMPARE(recorder.changes.count(), 2);
}

void tst_BreakTimer::pauseKeepsRemainingAndResumeTakesNewDeadline()
{
    BreakTimer timer(300);
    timer.start(t);
    timer.pause(t + 100);
    for (const Date at : {t, t + 100, t + 5000, u})
        QCOMPARE(timer.remainingTime(at), 200.0);

    timer.resume(u);
    QCOMPARE(timer.deadline(), std::optional(u + 200));
    QCOMPARE(timer.remainingTime(u + 50), 150.0); // between ticks, from the deadline
    QCOMPARE(timer.progress(u + 50), 0.5);
    QCOMPARE(timer.state().remaining, 200.0);
}

void tst_BreakTimer::remainingTimeAndProgress_data()
{
    QTest::addColumn<Step>("setUp");
    QTest::addColumn<Date>("at");
    QTest::addColumn<double>("remainingTime");
    QTest::addColumn<double>("progress");

    const Step running = [](BreakTimer &timer) { timer.start(t); };
    QTest::newRow("ready") << Step([](BreakTimer &) {}) << u << 300.0 << 0.0;
    QTest::newRow("running, before any tick") << running << t + 60 << 240.0 << 0.2;
    QTest::newRow("running, past the deadline") << running << t + 400 << 0.0 << 1.0;
    QTest::newRow("running, asked before the start") << running << t - 60 << 360.0 << 0.0;
    QTest::newRow("completed") << Step([](BreakTimer &timer) {
        timer.start(t);
        timer.update(t + 300);
    }) << u << 0.0 << 1.0;
}

void tst_BreakTimer::remainingTimeAndProgress()
{
    QFETCH(Step, setUp);
    QFETCH(Date, at);
    QFETCH(double, remainingTime);
    QFETCH(double, progress);

    BreakTimer timer(300);
    setUp(timer);
    QCOMPARE(timer.remainingTime(at), remainingTime);
    QCOMPARE(timer.progress(at), progress);
}

void tst_BreakTimer::lastTickOrder()
{
    BreakTimer timer(300);
    timer.start(t);
    QStringList events;
    const auto describe = [&](const QString &what) {
        const auto &state = timer.state();
        events.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(what)
                          .arg(int(state.phase))
                          .arg(state.remaining)
                          .arg(timer.deadline() ? "deadline" : "none"));
    };
    connect(&timer, &BreakTimer::changed, this, [&] { describe("changed"); });
    timer.onTick = [&](double remaining) { describe(QStringLiteral("tick(%1)").arg(remaining)); };
    timer.onCompletion = [&] { describe("completion"); };

    timer.update(t + 301);

    // Observers see each new value; onTick(0) comes before the phase leaves running,
    // and the completion comes last, with the deadline already gone.
    const int running = int(BreakTimer::Phase::running);
    const int completed = int(BreakTimer::Phase::completed);
    QCOMPARE(events, QStringList({QStringLiteral("changed %1 0 deadline").arg(running),
                                  QStringLiteral("tick(0) %1 0 deadline").arg(running),
                                  QStringLiteral("changed %1 0 deadline").arg(completed),
                                  QStringLiteral("completion %1 0 none").arg(completed)}));
}

void tst_BreakTimer::completionOnlyOnce()
{
    BreakTimer timer(300);
    Recorder recorder(timer);
    timer.start(t);
    timer.update(t + 300);
    timer.update(t + 301);
    timer.pause(t + 302);
    timer.update(t + 303);
    QCOMPARE(recorder.completions, 1);
    QCOMPARE(recorder.ticks, QList<double>{0.0});
}

void tst_BreakTimer::tickerRunsExactlyWhileRunning()
{
    BreakTimer timer(300);
    timer.start(t);
    QTimer *ticker = activeTicker(timer);
    QVERIFY(ticker);
    QCOMPARE(ticker->interval(), 200);
    QVERIFY(!ticker->isSingleShot());
    QCOMPARE(ticker->timerType(), Qt::PreciseTimer);

    timer.start(t + 1); // a restart replaces the ticker, never adds a second one
    QVERIFY(activeTicker(timer));

    timer.pause(t + 2);
    QVERIFY(!activeTicker(timer));
    timer.resume(u);
    QVERIFY(activeTicker(timer));
    timer.reset();
    QVERIFY(!activeTicker(timer));

    // Stopped tickers are released, not piled up.
    timer.start(t);
    timer.pause(t + 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(timer.findChildren<QTimer *>().isEmpty());
}

void tst_BreakTimer::tickReadsClockWhenTaskRuns()
{
    FakeClock clock;
    BreakTimer timer(300, clock);
    clock.set(t);
    timer.start(t);
    Recorder recorder(timer);

    clock.set(t + 1);
    fire(activeTicker(timer));
    QCOMPARE(recorder.changes.count(), 0); // the update is a task of its own, not run in place
    QCOMPARE(timer.state().remaining, 300.0);

    clock.set(t + 5);
    runQueuedTasks(timer);
    QCOMPARE(timer.state().remaining, 295.0);
    QCOMPARE(recorder.ticks, QList<double>{295.0});
    QCOMPARE(recorder.changes.count(), 1);
}

void tst_BreakTimer::tickCompletesBreak()
{
    FakeClock clock;
    BreakTimer timer(300, clock);
    timer.start(t);
    Recorder recorder(timer);

    clock.set(t + 300.1);
    fire(activeTicker(timer));
    runQueuedTasks(timer);

    QCOMPARE(timer.state(), (BreakTimer::State{BreakTimer::Phase::completed, 0}));
    QCOMPARE(recorder.ticks, QList<double>{0.0});
    QCOMPARE(recorder.completions, 1);
    QCOMPARE(recorder.changes.count(), 2);
    QVERIFY(!activeTicker(timer));
}

void tst_BreakTimer::tickAfterPauseDoesNothing()
{
    FakeClock clock;
    BreakTimer timer(300, clock);
    timer.start(t);
    fire(activeTicker(timer));
    timer.pause(t + 100);
    Recorder recorder(timer);

    clock.set(t + 150);
    runQueuedTasks(timer);
    QCOMPARE(timer.state(), (BreakTimer::State{BreakTimer::Phase::paused, 200}));
    QCOMPARE(recorder.changes.count(), 0);
    QVERIFY(recorder.ticks.isEmpty());
}

void tst_BreakTimer::tickAfterTimerIsGoneDoesNothing()
{
    FakeClock clock;
    bool ticked = false;
    auto timer = std::make_unique<BreakTimer>(300, clock);
    timer->onTick = [&](double) { ticked = true; };
    timer->start(t);
    fire(activeTicker(*timer));
    timer.reset();

    clock.set(t + 10);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!ticked);
}

void tst_BreakTimer::otherWakeupTakesADueTick_data()
{
    QTest::addColumn<QList<double>>("wakeups");
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<BreakTimer::Phase>("phase");
    // Seconds after the start; a first wakeup has no spacing to go by.
    using Times = QList<double>;
    const auto running = BreakTimer::Phase::running;
    QTest::newRow("too early") << Times{0.125} << Times{} << running;
    QTest::newRow("due") << Times{0.25} << Times{299.75} << running;
    QTest::newRow("nearer before the due time than the next")
        << Times{0.125, 0.1875, 0.21875} << Times{299.8125} << running;
    QTest::newRow("the next nearer") << Times{0.125, 0.171875, 0.21875} << Times{299.78125} << running;
    QTest::newRow("long after: one tick") << Times{12.0} << Times{288.0} << running;
    QTest::newRow("past the deadline") << Times{301.0} << Times{0.0} << BreakTimer::Phase::completed;
}

void tst_BreakTimer::otherWakeupTakesADueTick()
{
    QFETCH(QList<double>, wakeups);
    QFETCH(QList<double>, ticks);
    QFETCH(BreakTimer::Phase, phase);
    FakeClock clock(t);
    BreakTimer timer(300, clock);
    timer.start(t);
    Recorder recorder(timer);

    for (const double at : wakeups) {
        clock.set(t + at);
        timer.shareWakeup();
    }
    QCOMPARE(recorder.ticks, ticks);
    QCOMPARE(timer.state().phase, phase);
    QCOMPARE(recorder.completions, phase == BreakTimer::Phase::completed ? 1 : 0);
    QTimer *ticker = activeTicker(timer);
    if (phase == BreakTimer::Phase::completed) {
        QVERIFY(!ticker);
        return;
    }
    QVERIFY(ticker);
    // A taken tick holds the ticker back: it fires only if the other wakeups stop.
    QCOMPARE(ticker->interval(), ticks.isEmpty() ? 200 : 250);
}

void tst_BreakTimer::heldBackTickerFiresWhenOtherWakeupsStop()
{
    FakeClock clock(t);
    BreakTimer timer(300, clock);
    timer.start(t);
    Recorder recorder(timer);
    clock.advance(0.25);
    timer.shareWakeup();
    QTimer *ticker = activeTicker(timer);
    QVERIFY(ticker);
    QCOMPARE(ticker->interval(), 250);

    // No wakeup came: the ticker fires late and goes back to its own pace.
    clock.advance(0.375);
    fire(ticker);
    runQueuedTasks(timer);
    QCOMPARE(activeTicker(timer), ticker);
    QCOMPARE(ticker->interval(), 200);
    QCOMPARE(recorder.ticks, (QList<double>{299.75, 299.375}));

    // Its next tick is one interval after that firing.
    clock.advance(0.125);
    timer.shareWakeup();
    QCOMPARE(recorder.ticks.size(), 2);
    clock.advance(0.0625);
    timer.shareWakeup();
    QCOMPARE(recorder.ticks, (QList<double>{299.75, 299.375, 299.1875}));

    // A paused break has nothing to tick.
    timer.pause(clock.now());
    clock.advance(1);
    timer.shareWakeup();
    QCOMPARE(recorder.ticks.size(), 3);
    QCOMPARE(timer.state().phase, BreakTimer::Phase::paused);
}

QTEST_GUILESS_MAIN(tst_BreakTimer)
#include "tst_BreakTimer.moc"
