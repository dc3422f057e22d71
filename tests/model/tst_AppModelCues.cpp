/*
 * Checks which sounds the app model plays during a break and in which second each one falls. A
 * test starts the model through the harness, moves the harness clock by hand and compares what was
 * played with a list of expected cues. Where whole runs are compared, a recorder turns the growing
 * list of played sounds into pairs of second and sound. Its zero is the clock reading at its
 * construction, so it has to be built at the same reading at which the break starts.
 */
#include "ModelHarness.h"

#include <cmath>

using Sound = SoundPlayer::Sound;

namespace {
struct Cue
{
    int second;
    Sound sound;
    bool operator==(const Cue &) const = default;
};
using Cues = QList<Cue>;

// Includes `to` when a step lands on it: from 4 to 294 by 10 gives 4, 14, ... 294, thirty cues.
// The step must be positive or the loop would not end.
Cues every(int from, int to, int step, Sound sound)
{
    Cues cues;
    for (int second = from; second <= to; second += step)
        cues.append({second, sound});
    return cues;
}

Cues sortedBySecond(Cues cues)
{
    std::stable_sort(cues.begin(), cues.end(),
                     [](const Cue &a, const Cue &b) { return a.second < b.second; });
    return cues;
}

// QCOMPARE finds this through argument-dependent lookup, so it has to stay in the namespace of
// Cue; a failed comparison then prints second and sound.
char *toString(const Cue &cue)
{
    return QTest::toString(QStringLiteral("%1 s %2").arg(cue.second).arg(rawValue(cue.sound)));
}
} // namespace

/// Runs a break with ticks every 0.2 s and notes each sound with the second it sounded in.
class CueRecorder
{
public:
    explicit CueRecorder(ModelHarness &harness)
        : m_harness(harness)
        , m_start(harness.clock.now())
    {}

    void runUntil(double seconds)
    {
        // The tick number outlives the call, so a second run goes on where the first stopped:
        // after 37.4 s (tick 187) the next tick is 188, at 37.6 s.
        for (; m_tick * 0.2 <= seconds + 1e-9; ++m_tick) {
            m_harness.clock.set(m_start + m_tick * 0.2);
            m_harness.fireTicker();
            // The small addend absorbs rounding in the product, so that tick 50 counts as second
            // 10 and not 9.
            note(int(std::floor(m_tick * 0.2 + 1e-9)));
        }
    }
    void note(int second)
    {
        // Sounds added since the last call get the same second. `m_seen` only grows, so the played
        // list must not be cleared while a recorder is in use.
        for (; m_seen < m_harness.sounds.played.size(); ++m_seen)
            cues.append({second, m_harness.sounds.played[m_seen]});
    }
    /// Moves the break's own time base after a pause of `seconds`.
    void shift(double seconds) { m_start = m_start + seconds; }

    Cues cues;

private:
    ModelHarness &m_harness;
    Date m_start;
    int m_tick = 1;
    qsizetype m_seen = 0;
};

class tst_AppModelCues final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ModelHarness::isolateStores(); }

    void cuePatternOfAWholeBreak_data()
    {
        QTest::addColumn<QString>("practice");
        QTest::addColumn<Cues>("expected");
        const Cues complete{{300, Sound::complete}};
        // The completion sound is appended after the sort, so at second 300 it follows the last
        // inhale.
        QTest::newRow("breath") << QStringLiteral("breath")
                                << sortedBySecond(every(0, 300, 10, Sound::inhale) +
                                                  every(4, 294, 10, Sound::exhale)) +
                                       complete;
        // Ticks at 0, 20, 40 and 60, then silence until the end.
        QTest::newRow("eyes") << QStringLiteral("eyes") << every(0, 60, 20, Sound::tick) + complete;
        QTest::newRow("shoulders") << QStringLiteral("shoulders") << every(0, 30, 10, Sound::tick) + complete;
        QTest::newRow("window") << QStringLiteral("window") << complete;
    }

    void cuePatternOfAWholeBreak()
    {
        QFETCH(QString, practice);
        QFETCH(Cues, expected);
        AppSettings settings = ModelHarness::englishDefaults();
        settings.selectedPracticeID = practice;
        ModelHarness harness(settings);
        harness.start();
        CueRecorder recorder(harness);

        harness.model->startBreak();
        recorder.note(0);
        // Tick 1500 falls on second 300, where the break ends.
        recorder.runUntil(300);
        QCOMPARE(harness.model->timer().state().phase, BreakTimer::Phase::completed);
        QCOMPARE(recorder.cues, expected);
    }

    void pauseAndResumeDoNotRepeatACue()
    {
        ModelHarness harness;
        harness.start();
        CueRecorder recorder(harness);
        harness.model->startBreak();
        recorder.runUntil(37.4);
        harness.model->toggleTimer();
        harness.clock.advance(45);
        // No tick fires during the pause. Moving the recorder's zero by the same 45 s puts the
        // next tick at 37.6 s of break time instead of back inside the pause.
        recorder.shift(45);
        harness.model->toggleTimer();

        recorder.runUntil(44);
        QCOMPARE(recorder.cues, (Cues{{0, Sound::inhale},
                                      {4, Sound::exhale},
                                      {10, Sound::inhale},
                                      {14, Sound::exhale},
                                      {20, Sound::inhale},
                                      {24, Sound::exhale},
                                      {30, Sound::inhale},
                                      {34, Sound::exhale},
                                      {40, Sound::inhale},
                                      {44, Sound::exhale}}));
    }

    void soundOffSilencesTheCuesAtOnce()
    {
        ModelHarness harness;
        harness.start();
        CueRecorder recorder(harness);
        harness.model->startBreak();
        recorder.runUntil(5);
        harness.model->setSoundEnabled(false);
        // The cues of seconds 10, 14, 20 and 24 fall into this stretch and must not be made up for
        // later.
        recorder.runUntil(25);
        harness.model->setSoundEnabled(true);
        recorder.note(25);
        recorder.runUntil(30);
        // The tick is the preview of turning sound on; the cues resume from the current second.
        QCOMPARE(recorder.cues,
                 (Cues{{0, Sound::inhale}, {4, Sound::exhale}, {25, Sound::tick}, {30, Sound::inhale}}));
    }

    void aSkippedSecondGetsNoCueAfterwards()
    {
        ModelHarness harness;
        harness.start();
        harness.model->startBreak();
        // Drops the inhale of second 0, so that what follows shows only the late tick.
        harness.sounds.played.clear();
        // The main thread was blocked across second 10: the next tick lands in second 11.
        harness.tick(11.3);
        QVERIFY(harness.sounds.played.isEmpty());
        // 11.3 + 2.8 = 14.1 s, inside second 14, which has an exhale.
        harness.tick(2.8);
        QCOMPARE(harness.sounds.played, QList<Sound>{Sound::exhale});
    }

    void silentWithoutSound()
    {
        AppSettings settings = ModelHarness::englishDefaults();
        settings.soundEnabled = false;
        ModelHarness harness(settings);
        harness.start();
        CueRecorder recorder(harness);
        harness.model->startBreak();
        // Runs to the end, so the completion sound is covered too.
        recorder.runUntil(300);
        QVERIFY(recorder.cues.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_AppModelCues)
#include "tst_AppModelCues.moc"
