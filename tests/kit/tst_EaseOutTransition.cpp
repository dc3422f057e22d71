/*
 * Checks the curve of EaseOutTransition, its reversal and its jump, and that HoverState signals
 * changes only. The transitions are moved along by setting their current time, so results do not
 * depend on the clock.
 */
#include "EaseOutTransition.h"
#include "HoverState.h"

#include <QSignalSpy>
#include <QTest>

class tst_EaseOutTransition final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void easesOutTowardsTheFlag()
    {
        EaseOutTransition transition(140);
        transition.setOn(true);
        QCOMPARE(transition.progress(), 0.0);
        // 35 and 70 of 140 are a quarter and a half of the time. The second quarter must add less
        // progress than the first.
        transition.setCurrentTime(35);
        const qreal quarter = transition.progress();
        transition.setCurrentTime(70);
        const qreal half = transition.progress();
        transition.setCurrentTime(140);
        // Ease-out: fast at first, slow at the end.
        QVERIFY(quarter > 0.25);
        QVERIFY(half - quarter < quarter);
        QCOMPARE(transition.progress(), 1.0);
    }

    void aReversalStartsFromWhereTheLookIs()
    {
        EaseOutTransition transition(100);
        transition.setOn(true);
        transition.setCurrentTime(50);
        const qreal reached = transition.progress();
        transition.setOn(false);
        QCOMPARE(transition.progress(), reached);
        // One step after turning back, progress must be just below the point reached. Starting
        // over from 1 or dropping to 0 would show as a jump.
        transition.setCurrentTime(1);
        QVERIFY(transition.progress() < reached);
        QVERIFY(transition.progress() > 0);
        transition.setCurrentTime(100);
        QCOMPARE(transition.progress(), 0.0);
    }

    void jumpingSkipsTheAnimation()
    {
        EaseOutTransition transition(100);
        transition.jumpTo(true);
        QVERIFY(transition.isOn());
        QCOMPARE(transition.progress(), 1.0);
        QCOMPARE(transition.state(), QAbstractAnimation::Stopped);
    }

    void hoverStateSignalsEachChangeOnce()
    {
        HoverState hover(140);
        QSignalSpy changed(&hover, &HoverState::changed);
        hover.setHovered(true);
        // Repeating the state already set must not signal, so the count stays at 1.
        hover.setHovered(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(hover.isHovered());
        hover.setHovered(false);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!hover.isHovered());
    }
};

QTEST_MAIN(tst_EaseOutTransition)
#include "tst_EaseOutTransition.moc"
