/*
 * Checks the day timeline at two levels. The static functions of ScheduleTimeline are called
 * directly with dates, zones and heights, so progress, daylight saving and geometry are tested
 * without a widget. The other tests build the whole widget on a fake clock and a fake zone, then
 * find its timer, line and markers as children. Nothing there waits for real time: the clock is
 * moved by hand, the timer's signal is raised directly, and hover animations are set to their end.
 */
#include "FakeClock.h"
#include "FakeTimeZone.h"
#include "RestEventMarker.h"
#include "ScheduleNowLine.h"
#include "ScheduleTimeline.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {
// A fixed offset has no daylight saving and needs no time zone data, so tests using it give the
// same result on each machine.
const QTimeZone plusOne(3600);

Date at(QDate day, QTime time, const QTimeZone &zone = plusOne)
{
    return Date::fromDateTime(QDateTime(day, time, zone));
}

Date utc(int year, int month, int day, int hour, int minute)
{
    return Date::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()));
}

const ScheduleTimeline::FocusBlock &block(int id)
{
    return ScheduleTimeline::focusBlocks.at(std::size_t(id));
}
} // namespace

class tst_ScheduleTimeline final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The day runs from 09:00 to 18:00, 540 minutes, and both ends count as inside. 13:30 is 270
    // minutes in, so 270 / 540 = 0.5, while one second outside either end gives no value.
    void currentProgress_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("before the day") << QTime(8, 59, 59) << std::optional<double>();
        QTest::newRow("09:00 is the top") << QTime(9, 0) << std::optional<double>(0.0);
        QTest::newRow("half way") << QTime(13, 30) << std::optional<double>(0.5);
        QTest::newRow("18:00 is the bottom") << QTime(18, 0) << std::optional<double>(1.0);
        QTest::newRow("after the day") << QTime(18, 0, 1) << std::optional<double>();
        QTest::newRow("midnight") << QTime(0, 0) << std::optional<double>();
    }
    void currentProgress()
    {
        QFETCH(QTime, time);
        QFETCH(std::optional<double>, expected);
        const auto progress = ScheduleTimeline::currentProgress(at(QDate(2024, 3, 12), time), plusOne);
        // This returns from the test on a mismatch, so the dereference below happens only when
        // both hold a value.
        QCOMPARE(progress.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*progress, *expected);
    }

    void currentProgressUsesTheCalendarsDay()
    {
        // 08:30 UTC is 09:30 in UTC+1 but 17:30 in UTC+9 and 03:30 in UTC−5.
        const Date date = utc(2024, 3, 12, 8, 30);
        // 09:30 is 30 minutes into the day and 17:30 is 510, over a length of 540.
        QCOMPARE(ScheduleTimeline::currentProgress(date, QTimeZone(3600)), std::optional(30.0 / 540));
        QCOMPARE(ScheduleTimeline::currentProgress(date, QTimeZone(9 * 3600)), std::optional(510.0 / 540));
        QVERIFY(!ScheduleTimeline::currentProgress(date, QTimeZone(-5 * 3600)));
        // A default-constructed zone is invalid and must give no progress instead of falling back
        // to some other zone.
        QVERIFY(!ScheduleTimeline::currentProgress(date, QTimeZone()));
    }

    void wallClockTimeAcrossDaylightSaving_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<Date>("expected");
        QTest::newRow("an ordinary morning") << QDate(2024, 3, 12) << QTime(9, 0) << utc(2024, 3, 12, 8, 0);
        QTest::newRow("summer time") << QDate(2024, 7, 1) << QTime(18, 0) << utc(2024, 7, 1, 16, 0);
        // 02:00 to 03:00 does not exist on 31 March: the next existing time is 03:00 CEST.
        QTest::newRow("skipped hour") << QDate(2024, 3, 31) << QTime(2, 30) << utc(2024, 3, 31, 1, 0);
        // 02:00 to 03:00 happens twice on 27 October: the first is still in summer time.
        QTest::newRow("repeated hour") << QDate(2024, 10, 27) << QTime(2, 30) << utc(2024, 10, 27, 0, 30);
        // Same date as the repeated hour, but by 09:00 the clocks have gone back, so Berlin is one
        // hour ahead of UTC again instead of two.
        QTest::newRow("the day after the change")
            << QDate(2024, 10, 27) << QTime(9, 0) << utc(2024, 10, 27, 8, 0);
    }
    void wallClockTimeAcrossDaylightSaving()
    {
        const QTimeZone berlin("Europe/Berlin");
        // Named zones come from the time zone data, unlike the fixed offsets used elsewhere, so a
        // machine without it skips the test.
        if (!berlin.isValid())
            QSKIP("no time zone data on this machine");
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        QFETCH(Date, expected);
        const auto instant = ScheduleTimeline::wallClockTime(day, time, berlin);
        QVERIFY(instant);
        QCOMPARE(instant->secondsSinceReferenceDate(), expected.secondsSinceReferenceDate());
    }

    // A block's slot is its share of the 540 minutes, inset by 3 at the top and the bottom, so its
    // height is that share less 6. Block 0 therefore starts at 3 and block 5 ends at h - 3.
    void geometryOfTheFullHeight()
    {
        constexpr double h = ScheduleTimeline::timelineHeight;
        QCOMPARE(h, 430.0);
        QCOMPARE(ScheduleTimeline::blockTop(h, block(0)), 3.0);
        const double lastBottom =
            ScheduleTimeline::blockTop(h, block(5)) + ScheduleTimeline::blockHeight(h, block(5));
        QCOMPARE(lastBottom, h - 3);
        // 13:35–14:30 is the shortest block and still above the minimum.
        QCOMPARE(ScheduleTimeline::blockHeight(h, block(3)), h * 55 / 540 - 6);
        QVERIFY(ScheduleTimeline::blockHeight(h, block(3)) > 18);

        // Hour labels are centred on their line by the offset of 7, except at the ends, where they
        // are held inside 0 to h - 14 rather than hanging over the edge.
        QCOMPARE(ScheduleTimeline::hourLabelTop(h, 0), 0.0);
        QCOMPARE(ScheduleTimeline::hourLabelTop(h, 1.0 / 3), h / 3 - 7);
        QCOMPARE(ScheduleTimeline::hourLabelTop(h, 2.0 / 3), h * 2 / 3 - 7);
        QCOMPARE(ScheduleTimeline::hourLabelTop(h, 1), h - 14);
        QCOMPARE(ScheduleTimeline::hourLineTop(h, 1), h);

        QCOMPARE(ScheduleTimeline::markerTop(h, ScheduleTimeline::restEvents[0]), h * 90 / 540 - 8);
        // The argument is a position from 0 to h, and the tag is kept within the timeline at both
        // ends.
        QCOMPARE(ScheduleTimeline::nowTagTop(0), 2.0);
        QCOMPARE(ScheduleTimeline::nowTagTop(h), h - 20);
    }

    // At height 200 block 3 would be 200 * 55 / 540 - 6, about 14.4, so it is raised to 18. Block
    // 5 comes to about 36.6 and keeps its size.
    void shortBlocksKeepTheirMinimumHeight()
    {
        QCOMPARE(ScheduleTimeline::blockHeight(200, block(3)), 18.0);
        QCOMPARE(ScheduleTimeline::blockHeight(200, block(5)), 200.0 * 115 / 540 - 6);
    }

    void markersSitInTheGapsAtTheirClockTimes()
    {
        // Event minutes count from 09:00, so 90 must read 10:30. The comparisons are strict: a
        // marker on the edge of a block still counts as in the gap.
        for (const auto &event : ScheduleTimeline::restEvents) {
            const bool inBlock =
                std::any_of(ScheduleTimeline::focusBlocks.begin(), ScheduleTimeline::focusBlocks.end(),
                            [&](const auto &b) { return b.start < event.minute && event.minute < b.end; });
            QVERIFY2(!inBlock, event.time);
            QCOMPARE(QString::fromLatin1(event.time),
                     QTime(9, 0).addSecs(event.minute * 60).toString(u"HH:mm"));
        }
    }

    void nowLineMovesOnlyWithTheMinuteRebuild()
    {
        FakeClock clock(at(QDate(2024, 3, 12), QTime(8, 59, 30)));
        FakeTimeZone zone;
        ScheduleTimeline timeline(AppLanguage::english, clock, zone);
        auto *rebuild = timeline.findChild<QTimer *>(QStringLiteral("rebuild"));
        QVERIFY(rebuild && rebuild->isActive());
        QCOMPARE(rebuild->interval(), 60 * 1000);
        auto *nowLine = timeline.findChild<ScheduleNowLine *>();
        QVERIFY(!timeline.nowProgress());
        QVERIFY(!nowLine->progress());

        // The clock alone does not move the line.
        clock.advance(60);
        QVERIFY(!timeline.nowProgress());

        // Raises the timer's signal at once instead of waiting a minute. The widget reads the
        // clock again here: 09:00:30 is 30 of the day's 32400 seconds.
        QMetaObject::invokeMethod(rebuild, "timeout");
        QCOMPARE(timeline.scheduledDate(), clock.now());
        QCOMPARE(timeline.nowProgress(), std::optional(30.0 / (9 * 3600)));
        QCOMPARE(nowLine->progress(), timeline.nowProgress());

        clock.set(at(QDate(2024, 3, 12), QTime(18, 0, 30)));
        QMetaObject::invokeMethod(rebuild, "timeout");
        QVERIFY(!nowLine->progress());
    }

    void markersStartABreakAndNameTheirTime()
    {
        FakeClock clock(at(QDate(2024, 3, 12), QTime(10, 0)));
        FakeTimeZone zone;
        ScheduleTimeline timeline(AppLanguage::english, clock, zone);
        timeline.resize(560, timeline.sizeHint().height());
        QSignalSpy starts(&timeline, &ScheduleTimeline::startRequested);
        const auto markers = timeline.findChildren<RestEventMarker *>();
        QCOMPARE(markers.size(), 4);
        QStringList tips;
        for (RestEventMarker *marker : markers) {
            tips.append(marker->toolTip());
            QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(2, RestEventMarker::markerHeight / 2));
        }
        QCOMPARE(starts.size(), 4);
        QCOMPARE(tips.first(), QStringLiteral("Start the 10:30 break"));
        QCOMPARE(tips.last(), QStringLiteral("Start the 16:00 break"));

        timeline.setLanguage(AppLanguage::japanese);
        QCOMPARE(markers.first()->toolTip(), QStringLiteral("10:30 の休憩を始める"));
    }

    void hoverGrowsTheMarkerAndShowsItsTime()
    {
        FakeClock clock(at(QDate(2024, 3, 12), QTime(10, 0)));
        FakeTimeZone zone;
        ScheduleTimeline timeline(AppLanguage::english, clock, zone);
        timeline.resize(560, timeline.sizeHint().height());
        timeline.show();
        const auto markers = timeline.findChildren<RestEventMarker *>();
        RestEventMarker *first = markers.at(0);
        // The third marker shows its pill without hover, even though the clock stands at 10:00,
        // before the first marker's 10:30.
        RestEventMarker *next = markers.at(2);
        // Each marker's middle sits one point below its minute's line.
        QCOMPARE(first->pos(), QPoint(ScheduleTimeline::railWidth + ScheduleTimeline::railSpacing,
                                      ScheduleTimeline::overflow + qRound(430.0 * 90 / 540 - 8)));
        QCOMPARE(first->height(), 18);
        QCOMPARE(first->width(), 9 + 24);
        QVERIFY(!first->showsTimePill());
        QVERIFY(next->showsTimePill());
        const int nextWidth = next->width();

        QEnterEvent enter(QPointF(2, 9), QPointF(2, 9), QPointF(2, 9));
        QCoreApplication::sendEvent(first, &enter);
        first->hover().transition().setCurrentTime(RestEventMarker::hoverDurationMs);
        QVERIFY(first->showsTimePill());
        // The pill's width depends on its text, so only a lower bound is checked, with the dot
        // grown from 9 to 11.
        QVERIFY(first->width() > 11 + 24 + 4);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(first, &leave);
        first->hover().transition().setCurrentTime(RestEventMarker::hoverDurationMs);
        QVERIFY(!first->showsTimePill());
        QCOMPARE(first->width(), 9 + 24);

        // The next marker keeps its pill and only grows by the larger dot.
        QCoreApplication::sendEvent(next, &enter);
        next->hover().transition().setCurrentTime(RestEventMarker::hoverDurationMs);
        QCOMPARE(next->width(), nextWidth + 2);
    }
};

QTEST_MAIN(tst_ScheduleTimeline)
#include "tst_ScheduleTimeline.moc"
