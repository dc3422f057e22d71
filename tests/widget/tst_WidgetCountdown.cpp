/*
 * Checks the countdown's text, live state, font class and colour, and that redrawing only a
 * changed region gives the same pixels as a full drawing. snapshot() places deadlines relative to
 * entryDate, and countdown() wraps the result in a view whose now is chosen separately. That gap
 * matters, because the live state and font class are fixed by the entry while running digits
 * follow now. The redraw test depends on order: changesBy() has to be asked while the view still
 * holds the earlier time.
 */
#include "WidgetCountdown.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

// Lets the alignment travel through the meta-type system as a test data column.
Q_DECLARE_METATYPE(WidgetCountdown::Alignment)

namespace {
using Phase = WidgetSnapshot::BreakPhase;
// Dates in these tests are offsets from this fixed instant, so the expected texts don't depend on
// the wall clock.
const Date entryDate(750'000'000);
const WidgetTheme light(WidgetTheme::ColorScheme::light);

// The deadline is in seconds after entryDate, and its meaning depends on the phase: with one it
// dates the end of the break, without one the next break.
WidgetSnapshot snapshot(std::optional<Phase> phase, double deadline = 0, bool reminders = true)
{
    WidgetSnapshot result;
    result.updatedAt = entryDate - 100;
    result.remindersEnabled = reminders;
    result.breakPhase = phase;
    if (phase) {
        result.breakDeadline = entryDate + deadline;
        // The cast drops the fraction, so a deadline of 150.2 stores 150 remaining seconds while
        // breakDeadline keeps the .2. The paused row passes a whole 150, so nothing is lost there.
        result.breakRemainingSeconds = qint64(deadline);
    } else {
        result.nextBreakDate = entryDate + deadline;
    }
    return result;
}

WidgetCountdown countdown(const WidgetSnapshot &snapshot, Date now = entryDate)
{
    // The order follows the view's fields. 31 and 25 are the normal and long font sizes that
    // sizeClass() expects back.
    return {snapshot, entryDate, now, 31, 25, 142, WidgetCountdown::Alignment::leading, light};
}
} // namespace

class tst_WidgetCountdown final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format_data();
    void format();
    void text_data();
    void text();
    void sizeClass_data();
    void sizeClass();
    void colour();
    void redrawingTheChangesGivesTheLaterDrawing_data();
    void redrawingTheChangesGivesTheLaterDrawing();
};

void tst_WidgetCountdown::format_data()
{
    QTest::addColumn<std::optional<qint64>>("seconds");
    QTest::addColumn<QString>("expected");
    // No value gives dashes, which keeps "nothing to count" distinct from a count that has reached
    // 00:00.
    QTest::newRow("nothing") << std::optional<qint64>() << QStringLiteral("--:--");
    QTest::newRow("negative") << std::optional<qint64>(-5) << QStringLiteral("00:00");
    QTest::newRow("zero") << std::optional<qint64>(0) << QStringLiteral("00:00");
    QTest::newRow("paused 150") << std::optional<qint64>(150) << QStringLiteral("02:30");
    // 3599 and 3600 straddle the change of layout: the hours field appears only from a full hour,
    // and it has no leading zero.
    QTest::newRow("3599") << std::optional<qint64>(3599) << QStringLiteral("59:59");
    QTest::newRow("3600") << std::optional<qint64>(3600) << QStringLiteral("1:00:00");
    QTest::newRow("3661") << std::optional<qint64>(3661) << QStringLiteral("1:01:01");
    QTest::newRow("36000") << std::optional<qint64>(36000) << QStringLiteral("10:00:00");
}

void tst_WidgetCountdown::format()
{
    QFETCH(std::optional<qint64>, seconds);
    QFETCH(QString, expected);
    QCOMPARE(WidgetCountdown::format(seconds), expected);
}

void tst_WidgetCountdown::text_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<double>("later");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("expected");

    // A started second counts as a whole one: 150.2 s left shows 151 s, or 02:31. With now 10.5 s
    // later, 139.7 s are left and 140 s are shown, 02:20.
    QTest::newRow("running, live from the entry")
        << snapshot(Phase::running, 150.2) << 0.0 << true << QStringLiteral("02:31");
    QTest::newRow("running, live moves on")
        << snapshot(Phase::running, 150.2) << 10.5 << true << QStringLiteral("02:20");
    // The live state is decided at the entry, so a view drawn 50 s after its deadline is still
    // live, and its text stops at 00:00 instead of going negative.
    QTest::newRow("running, drawn past its deadline")
        << snapshot(Phase::running, 150.2) << 200.0 << true << QStringLiteral("00:00");
    QTest::newRow("running, entry at the deadline")
        << snapshot(Phase::running, 0) << 0.0 << false << QStringLiteral("00:00");
    // A paused break reads the stored remaining seconds, so 30 s later it still shows 02:30. A
    // completed one shows 00:00 although its deadline lies 150 s ahead.
    QTest::newRow("paused") << snapshot(Phase::paused, 150) << 30.0 << false << QStringLiteral("02:30");
    QTest::newRow("completed") << snapshot(Phase::completed, 150) << 0.0 << false << QStringLiteral("00:00");
    QTest::newRow("idle, live") << snapshot(std::nullopt, 2520) << 60.0 << true << QStringLiteral("41:00");
    QTest::newRow("idle, long") << snapshot(std::nullopt, 3 * 3600 + 5) << 0.0 << true
                                << QStringLiteral("3:00:05");
    // The seconds are capped at the largest qint64, 9223372036854775807, instead of overflowing.
    // That is 2562047788015215 hours and 1807 s, hence the ending 30:07.
    QTest::newRow("idle, next break beyond every range")
        << snapshot(std::nullopt, 1e300) << 0.0 << true << QStringLiteral("2562047788015215:30:07");
    QTest::newRow("reminders off") << snapshot(std::nullopt, 2520, false) << 0.0 << false
                                   << QStringLiteral("--:--");
}

void tst_WidgetCountdown::text()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(double, later);
    QFETCH(bool, live);
    QFETCH(QString, expected);
    // The entry date stays fixed and only now moves, which separates what belongs to the entry
    // from what follows the clock.
    const WidgetCountdown view = countdown(snapshot, entryDate + later);
    QCOMPARE(view.showsLiveTimer(), live);
    QCOMPARE(view.text(), expected);
}

void tst_WidgetCountdown::sizeClass_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<bool>("isLong");
    QTest::newRow("nothing counted") << snapshot(std::nullopt, 0, false) << false;
    QTest::newRow("3599 s") << snapshot(std::nullopt, 3599) << false;
    // With now 600 s after the entry, 3000 s are left and the text needs no hours, yet the long
    // class must hold because the entry had 3600 s.
    QTest::newRow("3600 s") << snapshot(std::nullopt, 3600) << true;
    QTest::newRow("paused") << snapshot(Phase::paused, 150) << false;
}

void tst_WidgetCountdown::sizeClass()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(bool, isLong);
    // The class belongs to the entry: drawing it later, under an hour, keeps it.
    const WidgetCountdown view = countdown(snapshot, entryDate + 600);
    QCOMPARE(view.usesLongFont(), isLong);
    QCOMPARE(view.style().size, isLong ? 25.0 : 31.0);
    QCOMPARE(view.style().tracking, isLong ? -0.7 : -0.5);
    QCOMPARE(view.style().weight, QFont::Light);
    QVERIFY(view.style().monospaced);
}

void tst_WidgetCountdown::colour()
{
    QCOMPARE(countdown(snapshot(Phase::paused, 150)).color(), light.ink());
    QCOMPARE(countdown(snapshot(std::nullopt, 600)).color(), light.ink());
    // A break outranks the reminders switch: with reminders off a completed break keeps the ink
    // colour, and only the idle state turns tertiary.
    QCOMPARE(countdown(snapshot(Phase::completed, 0, false)).color(), light.ink());
    QCOMPARE(countdown(snapshot(std::nullopt, 600, false)).color(), light.tertiary());
}

void tst_WidgetCountdown::redrawingTheChangesGivesTheLaterDrawing_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<WidgetCountdown::Alignment>("alignment");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("whole");

    using Alignment = WidgetCountdown::Alignment;
    // The fractional origin makes the rectangle cut through pixels. toAlignedRect() widens it to x
    // 3 to 154 and y 2 to 47, and the final check uses that widened rectangle.
    const QRectF wide(3.3, 2.6, 150, 44);
    const WidgetSnapshot running = snapshot(Phase::running, 300);
    const WidgetSnapshot waiting = snapshot(std::nullopt, 3900);
    // With a deadline of 300 s, 298.5 s left shows 04:59 and 297.5 s shows 04:58, so one digit
    // differs. The next row goes from 04:50 to 04:49, and the one after from 05:00 to 04:59.
    QTest::newRow("one digit") << running << 1.5 << 2.5 << Alignment::leading << wide << false;
    QTest::newRow("a carry into the tens") << running << 10.5 << 11.5 << Alignment::leading << wide << false;
    QTest::newRow("a minute carries into every digit")
        << running << 0.5 << 1.5 << Alignment::leading << wide << false;
    QTest::newRow("centred") << running << 10.5 << 11.5 << Alignment::center << wide << false;
    QTest::newRow("hours, shrunk to fit")
        << waiting << 0.5 << 1.5 << Alignment::center << QRectF(0.5, 0, 96.7, 44) << false;
    // The text goes from 1:00:00 to 59:59. With a character gone the old layout can't be patched
    // digit by digit, so this row expects the whole rectangle to change.
    QTest::newRow("the last hour drops a digit")
        << waiting << 300.5 << 301.5 << Alignment::leading << wide << true;
    // 299.8 s and 299.2 s left both round up to 300, so the text stays 05:00.
    QTest::newRow("the same second") << running << 0.2 << 0.8 << Alignment::leading << wide << false;
}

// A window keeps the drawing and each second draws again only the region changesBy() names, over
// what lay under the countdown: that must give exactly the countdown drawn afresh.
void tst_WidgetCountdown::redrawingTheChangesGivesTheLaterDrawing()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(WidgetCountdown::Alignment, alignment);
    QFETCH(QRectF, rect);
    QFETCH(bool, whole);

    QImage still(160, 50, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&still);
        // The gradient makes the background vary across the image, so a patch restored wrongly or
        // left with old digits shows up in the comparison.
        QLinearGradient background(0, 0, 160, 50);
        background.setColorAt(0, Qt::white);
        background.setColorAt(1, QColor(40, 90, 160));
        painter.fillRect(still.rect(), background);
    }
    WidgetCountdown shown = countdown(snapshot, entryDate + from);
    shown.alignment = alignment;
    const auto drawn = [&](const WidgetCountdown &view) {
        QImage image = still;
        QPainter painter(&image);
        view.paint(painter, rect);
        return image;
    };
    QImage kept = drawn(shown);
    // The view has to hold the earlier time here, since the region is the difference between what
    // it shows now and what it will show at the given date.
    const QRegion changes = shown.changesBy(entryDate + to, rect, kept);
    shown.now = entryDate + to;
    {
        QPainter painter(&kept);
        // The clip limits both steps that follow. The background goes first to erase the old
        // digits; without it the new ones would be painted over them.
        painter.setClipRegion(changes);
        painter.drawImage(0, 0, still);
        shown.paint(painter, rect);
    }
    QCOMPARE(kept, drawn(shown));
    // Equal pixels alone would also pass if everything were redrawn each second, so the size of
    // the region is checked as well.
    QCOMPARE(changes.boundingRect().contains(rect.toAlignedRect()), whole);
}

QTEST_MAIN(tst_WidgetCountdown)
#include "tst_WidgetCountdown.moc"
