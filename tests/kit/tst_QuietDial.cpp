/*
 * Tests a countdown dial from its pure functions up to the widget on screen. Texts, geometry,
 * readings and the time of the next visible change are compared with tables, and still drawings
 * are sampled at chosen points. Live dials run on a FakeClock while a PaintCounter tells how often
 * and where they paint; those tests let the window's first painting finish, count from there and
 * process events after a change, since the repaint is delivered only then. FrameClock and
 * ScreenCovers are shared instances, so what a test registers with them must be gone when it ends.
 */
#include "FakeClock.h"
#include "FrameClock.h"
#include "PaintCounter.h"
#include "Pixels.h"
#include "QuietDial.h"
#include "ScreenCovers.h"
#include "Theme.h"

#include <QPainter>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Marks a missing deadline in the tables and also serves as broken input.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr qreal scale = 4;
// The fraction keeps the start off a whole second: what the dial shows has to come from the
// distance to the deadline, not from the second the clock reads.
const Date start(700000000.4);

/// The dial for one reading, drawn alone at `scale` times its size on a transparent canvas.
QImage drawn(qreal size, double remaining)
{
    QImage image(QSize(int(size * scale), int(size * scale)), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, paint() works in points while the canvas holds the finer pixels: 200
    // points become 800 pixels, 286 become 1144.
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents. Once it is cleared, alpha 0 at a point proves that
    // nothing was drawn there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Not running and without a deadline, the reading takes `remaining` as given against a
    // duration of 300, so 150 draws the dial half way.
    QuietDial::paint(painter, QRectF(0, 0, size, size),
                     QuietDial::reading(remaining, std::nullopt, 300, false, start), QStringLiteral("Ready"));
    return image;
}

/// The colour at a point given in the dial's own coordinates.
QColor at(const QImage &image, QPointF point)
{
    return image.pixelColor((point * scale).toPoint());
}

// y grows downwards, so angles run clockwise from 3 o'clock: 90 is 6 o'clock, 180 is 9 and -90 is
// 12.
QPointF polar(const QuietDial::Geometry &geometry, qreal radius, qreal degrees)
{
    const qreal radians = degrees * std::numbers::pi / 180;
    return geometry.centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

/// The middle of tick `i`.
QPointF tick(const QuietDial::Geometry &geometry, int i)
{
    // Ticks reach inwards from the outer radius, so half the length is taken off to find the
    // middle. At size 200 a long tick has its middle at 97 - 9 / 2 = 92.5. Tick 30 lies at 6 × 30
    // - 90 = 90 degrees, which is 6 o'clock.
    const qreal length = i % 5 == 0 ? geometry.majorTickLength : geometry.minorTickLength;
    return polar(geometry, geometry.outerRadius - length / 2, 6.0 * i - 90);
}

/// Shows `dial` at 200 points, running towards a deadline 200 s after the start.
void showRunning(QuietDial &dial)
{
    dial.setDialSize(200);
    dial.setDeadline(start + 200);
    dial.setRunning(true);
    dial.show();
}

/// A dial shown running on its own clock, its paints counted.
struct RunningDial
{
    // The dial goes on reading the clock it was built with, so the clock is declared first: it is
    // made before the dial and destroyed after it. The tests unpack the members by structured
    // binding, which depends on this order too.
    FakeClock clock{start};
    QuietDial dial{clock};
    PaintCounter paints;

    RunningDial()
    {
        showRunning(dial);
        // The window's first paint can still arrive after this, so tests that count set the count
        // to 0 once it is over.
        dial.installEventFilter(&paints);
    }
};

} // namespace

class tst_QuietDial final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The appearance is shared, and the dark test leaves it dark, so it is put back before each
    // test function and row.
    void init() { Theme::setDark(false); }

    void timeString_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00";
        // Seconds are rounded up before they are split: 59.01 becomes 60 and reads 01:00. So 00:00
        // does not appear while any time is left.
        QTest::newRow("a fraction rounds up") << 0.2 << "00:01";
        QTest::newRow("just past a minute") << 59.01 << "01:00";
        QTest::newRow("a full break") << 300.0 << "05:00";
        QTest::newRow("a tenth into a break") << 299.9 << "05:00";
        QTest::newRow("ninety minutes") << 5400.0 << "90:00";
        QTest::newRow("minutes are not folded into hours") << 3599.5 << "60:00";
        QTest::newRow("two hours") << 7200.0 << "120:00";
        // Neither a negative time nor NaN may reach the text, so both read as zero.
        QTest::newRow("negative") << -3.0 << "00:00";
        QTest::newRow("not a number") << notANumber << "00:00";
    }

    void timeString()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(QuietDial::timeString(seconds), text);
    }

    void spokenTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("text");
        // Takes whole seconds, so any rounding is done before the call. 299 is 4 × 60 + 59.
        QTest::newRow("negative counts as none") << qint64(-7) << AppLanguage::english << "0 min 0 sec";
        QTest::newRow("a minute and a second") << qint64(61) << AppLanguage::english << "1 min 1 sec";
        QTest::newRow("a second short of five minutes")
            << qint64(299) << AppLanguage::english << "4 min 59 sec";
        QTest::newRow("minutes are not folded into hours")
            << qint64(7260) << AppLanguage::english << "121 min 0 sec";
        QTest::newRow("Simplified Chinese")
            << qint64(299) << AppLanguage::simplifiedChinese << QString::fromUtf8("4 分 59 秒");
        // 61000 is 1016 × 60 + 40. The minutes pass a thousand so that a grouping separator would
        // show.
        QTest::newRow("French, no digit grouping") << qint64(61000) << AppLanguage::french << "1016 min 40 s";
    }

    void spokenTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(AppLanguage, language);
        QFETCH(QString, text);
        QCOMPARE(QuietDial::spokenTime(seconds, language), text);
    }

    void geometry_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("outerRadius");
        QTest::addColumn<qreal>("majorTick");
        QTest::addColumn<qreal>("minorTick");
        QTest::addColumn<qreal>("ringRadius");
        QTest::addColumn<qreal>("timeFont");
        QTest::addColumn<qreal>("statusFont");
        // The lengths grow with the size until a minimum takes over. A long tick of 12.584 is
        // 0.044 × 286; the same share of 200 is 8.8, so the minimum of 9 holds. The status font of
        // 12.012 is 0.042 × 286, and at 200 the share of 8.4 gives way to 11.
        QTest::newRow("200: the minimums hold") << 200.0 << 97.0 << 9.0 << 5.0 << 79.0 << 41.0 << 11.0;
        QTest::newRow("286") << 286.0 << 138.71 << 12.584 << 7.15 << 115.258 << 58.63 << 12.012;
    }

    void geometry()
    {
        QFETCH(qreal, size);
        const QuietDial::Geometry geometry = QuietDial::geometry(QSizeF(size, size));
        QCOMPARE(geometry.centre, QPointF(size / 2, size / 2));
        QTEST(geometry.outerRadius, "outerRadius");
        QTEST(geometry.majorTickLength, "majorTick");
        QTEST(geometry.minorTickLength, "minorTick");
        QTEST(geometry.ringRadius, "ringRadius");
        QTEST(geometry.timeFontSize, "timeFont");
        QTEST(geometry.statusFontSize, "statusFont");
    }

    void reading_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("deadlineIn"); // seconds from now; NaN: no deadline
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("running");
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("ticks");
        // Progress is 1 - remaining / duration, held between 0 and 1, and the 60 ticks follow it
        // rounded down. With 120 of 300 s left it is 0.6, which fills 36 ticks. A tick stands for
        // 5 s here, so ten seconds fill two and a tenth of a second none.
        QTest::newRow("ready") << 300.0 << notANumber << 300.0 << false << 300.0 << 0.0 << 0;
        QTest::newRow("half way") << 150.0 << notANumber << 300.0 << false << 150.0 << 0.5 << 30;
        QTest::newRow("a tenth in: no tick yet")
            << 299.9 << notANumber << 300.0 << false << 299.9 << 0.1 / 300 << 0;
        QTest::newRow("ten seconds in: two ticks")
            << 290.0 << notANumber << 300.0 << false << 290.0 << 1 / 30.0 << 2;
        QTest::newRow("done") << 0.0 << notANumber << 300.0 << false << 0.0 << 1.0 << 60;
        // The remaining time is clamped only while running. Paused, -5 stays -5, and just the
        // progress is held at 1.
        QTest::newRow("paused past the end: not clamped")
            << -5.0 << notANumber << 300.0 << false << -5.0 << 1.0 << 60;
        QTest::newRow("more than the duration") << 400.0 << notANumber << 300.0 << false << 400.0 << 0.0 << 0;
        QTest::newRow("running: the deadline wins") << 300.0 << 120.0 << 300.0 << true << 120.0 << 0.6 << 36;
        // While running, the 10 s handed over are ignored: the deadline passed 3 s ago, so nothing
        // is left.
        QTest::newRow("running past the deadline") << 10.0 << -3.0 << 300.0 << true << 0.0 << 1.0 << 60;
        QTest::newRow("running without deadline, clamped")
            << -4.0 << notANumber << 300.0 << true << 0.0 << 1.0 << 60;
        // Dividing by a duration of 0 would give no usable progress. Counted as 1 s, half a second
        // left is half way.
        QTest::newRow("duration zero counts as one second")
            << 0.5 << notANumber << 0.0 << false << 0.5 << 0.5 << 30;
        // While running, NaN ends as no time left and a full dial. The same input when not running
        // gives an empty dial, as the separate test below checks.
        QTest::newRow("running, not a number")
            << notANumber << notANumber << 300.0 << true << 0.0 << 1.0 << 60;
    }

    void reading()
    {
        QFETCH(double, remaining);
        QFETCH(double, deadlineIn);
        QFETCH(double, duration);
        QFETCH(bool, running);
        QFETCH(double, shown);
        QFETCH(double, progress);
        QFETCH(int, ticks);
        // NaN from the table has to become an empty optional here. Passed on inside a date, it
        // would count as a deadline.
        const std::optional<Date> deadline =
            std::isnan(deadlineIn) ? std::nullopt : std::optional(start + deadlineIn);
        const QuietDial::Reading reading = QuietDial::reading(remaining, deadline, duration, running, start);
        QCOMPARE(reading.remaining, shown);
        // The tolerance is absolute because the expected progress can be exactly 0, where a
        // relative one would allow no error at all.
        QVERIFY2(std::abs(reading.progress - progress) < 1e-9, qPrintable(QString::number(reading.progress)));
        QCOMPARE(reading.completedTicks, ticks);
    }

    void notRunningWithNotANumberShowsNoProgress()
    {
        const QuietDial::Reading reading = QuietDial::reading(notANumber, std::nullopt, 300, false, start);
        // An unknown time must not look like a finished break.
        QCOMPARE(reading.progress, 0.0);
        QCOMPARE(reading.completedTicks, 0);
    }

    void halfWayFillsTicksUpToSixOClock_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::newRow("200") << 200.0;
        QTest::newRow("286") << 286.0;
    }

    void halfWayFillsTicksUpToSixOClock()
    {
        QFETCH(qreal, size);
        const QImage image = drawn(size, 150);
        const QuietDial::Geometry geometry = QuietDial::geometry(QSizeF(size, size));
        const QColor accent = Theme::accent.resolve();
        // With 150 of 300 s left, 30 ticks are filled, numbered 0 to 29. The samples take both
        // ends of that run and of the unfilled rest.
        COMPARE_COLOR(at(image, tick(geometry, 0)), accent, exact);
        COMPARE_COLOR(at(image, tick(geometry, 29)), accent, exact);
        // This colour is translucent, and the premultiplied image rounds its channels, so it is
        // compared within a tolerance. The opaque colours must match exactly.
        COMPARE_COLOR(at(image, tick(geometry, 30)), Theme::secondary.resolve(0.45), blended);
        COMPARE_COLOR(at(image, tick(geometry, 31)), Theme::line.resolve(), exact);
        COMPARE_COLOR(at(image, tick(geometry, 59)), Theme::line.resolve(), exact);

        // The arc runs on the ring through 3 o'clock; the ring alone shows at 9.
        const qreal rho = geometry.ringRadius;
        COMPARE_COLOR(at(image, polar(geometry, rho, 0)), accent, exact);
        // A point 0.9 outside the middle of the ring still lies on the arc but no longer on the
        // thin ring line. That tells the two apart: accent at 3 o'clock, not at 9.
        COMPARE_COLOR(at(image, polar(geometry, rho + 0.9, 0)), accent, exact);
        QVERIFY(!Pixels::near(at(image, polar(geometry, rho + 0.9, 180)), accent, Pixels::unlike));

        // The large knob at 6 o'clock reaches past the arc's width; nothing like it at 12.
        COMPARE_COLOR(at(image, polar(geometry, rho + 2.5, 90)), accent, exact);
        QCOMPARE(at(image, polar(geometry, rho + 2.5, -90)).alpha(), 0);
    }

    void readySmallKnobAtTwelveWithoutArc()
    {
        // All of the 300 s are left, so progress is 0: no tick is filled, and the knob rests at
        // its start.
        const QImage image = drawn(286, 300);
        const QuietDial::Geometry geometry = QuietDial::geometry(QSizeF(286, 286));
        const qreal rho = geometry.ringRadius;
        COMPARE_COLOR(at(image, tick(geometry, 0)), Theme::secondary.resolve(0.45), blended);
        COMPARE_COLOR(at(image, tick(geometry, 1)), Theme::line.resolve(), exact);
        // The small knob: 2.6 points, three quarters opaque, just past the ring line.
        COMPARE_COLOR(at(image, polar(geometry, rho + 1.9, -90)), Theme::accent.resolve(0.75), blended);
        // 2.9 lies beyond the knob's 2.6, and at 3 o'clock 1.9 lies beyond the ring line with no
        // knob there, so both points stay empty.
        QCOMPARE(at(image, polar(geometry, rho + 2.9, -90)).alpha(), 0);
        QCOMPARE(at(image, polar(geometry, rho + 1.9, 0)).alpha(), 0);
        COMPARE_COLOR(at(image, polar(geometry, rho, 0)), Theme::line.resolve(), exact);
    }

    void fullDialInTheDarkAppearance()
    {
        Theme::setDark(true);
        // With nothing left all the ticks are filled, and the large knob has come round to 12
        // o'clock again.
        const QImage image = drawn(200, 0);
        const QuietDial::Geometry geometry = QuietDial::geometry(QSizeF(200, 200));
        for (const int i : {0, 30, 59})
            COMPARE_COLOR(at(image, tick(geometry, i)), Theme::accent.resolve(true, 1.0), exact);
        COMPARE_COLOR(at(image, polar(geometry, geometry.ringRadius + 2.5, -90)),
                      Theme::accent.resolve(true, 1.0), exact);
        // The face, where no text is drawn.
        COMPARE_COLOR(at(image, polar(geometry, geometry.ringRadius - 8, 45)),
                      Theme::dialFace.resolve(true, 0.65), blended);
    }

    void redrawsOnItsOwnOnlyWhileRunningWithADeadline()
    {
        FakeClock clock(start);
        QuietDial dial(clock);
        dial.setDialSize(200);
        dial.show();
        QVERIFY(!dial.isAnimating());

        // Running, a deadline and being visible must all hold for the dial to wake itself. The
        // steps add and remove them in turn, so that none is enough without the others.
        dial.setRunning(true);
        QVERIFY2(!dial.isAnimating(), "without a deadline nothing moves");
        dial.setDeadline(start + 200);
        QVERIFY(dial.isAnimating());
        dial.hide();
        QVERIFY(!dial.isAnimating());
        dial.show();
        QVERIFY(dial.isAnimating());
        dial.setRunning(false);
        QVERIFY(!dial.isAnimating());
    }

    void nextChange_data()
    {
        // In the first row the arc shows after 0.0005 × 300 = 0.15 s, sooner than the 0.21 s the
        // knob takes to move half a pixel on a ring of 115.
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("ringPixels");
        QTest::addColumn<double>("nextRemaining");

        // Half a pixel of knob travel on a ring of ρ pixels is 300 s × 0.5 / (2π ρ).
        QTest::newRow("the arc appears before the knob has moved half a pixel")
            << 300.0 << 115.0 << 300 * (1 - 0.0005);
        // 75 / (π × 115) is about 0.21 s, while the text and the next tick would change only at
        // 150, half a second on. On a ring of 500 pixels the same half pixel takes about 0.05 s.
        QTest::newRow("mid-break, the knob moves first")
            << 150.5 << 115.0 << 150.5 - 75 / (std::numbers::pi * 115);
        QTest::newRow("a larger ring moves sooner")
            << 150.5 << 500.0 << 150.5 - 75 / (std::numbers::pi * 500);
        // 150.02 rounds up to 151 and reads 02:31; at 150 the text turns to 02:30, only 0.02 s
        // later.
        QTest::newRow("the text turns before the knob moves") << 150.02 << 115.0 << 150.0;
        QTest::newRow("the next tick fills before the knob moves") << 295.1 << 115.0 << 295.0;
        // Half a pixel of travel would lead past the deadline, so the wait is cut short at 0,
        // where the dial is complete.
        QTest::newRow("the last moment is the end") << 0.1 << 115.0 << 0.0;
    }

    void nextChange()
    {
        QFETCH(double, remaining);
        QFETCH(double, ringPixels);
        QFETCH(double, nextRemaining);
        const Date deadline = start + 300;
        const std::optional<Date> next =
            QuietDial::nextChange(300, deadline, deadline - remaining, ringPixels);
        QVERIFY(next);
        // Doubles near 700,000,000 are about 1.2e-7 apart, so a time this far from zero cannot be
        // compared much more closely than this.
        QVERIFY2(std::abs((deadline - *next) - nextRemaining) < 1e-6,
                 qPrintable(QString::number(deadline - *next, 'g', 12)));
    }

    void nothingChangesAfterTheDeadline()
    {
        // The deadline itself already counts as the end. A time returned here would keep a
        // finished dial waking up.
        QVERIFY(!QuietDial::nextChange(300, start, start, 115));
        QVERIFY(!QuietDial::nextChange(300, start, start + 5, 115));
    }

    void repaintsOnlyForAChangeThatShows()
    {
        RunningDial running;
        auto &[clock, dial, paints] = running;
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        QCoreApplication::processEvents();
        paints.count = 0;

        // The deadline drives a running dial: a new remaining time or a clock step too small
        // to see draws nothing.
        dial.setRemaining(123);
        clock.advance(0.01);
        // Only the new status shows. Qt merges repaints asked for in one go, so the later call
        // with 122, which has its events to itself, checks that a remaining time alone draws
        // nothing.
        dial.setStatus(QStringLiteral("In progress"));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        dial.setRemaining(122);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        // 1.01 s after the start 198.99 s are left, so the text has turned from 03:20 to 03:19 and
        // a repaint is due.
        clock.advance(1);
        dial.setRemaining(121);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 2);
    }

    void repaintsWhereTheDrawingMoved_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("onlyAroundTheKnob");
        // Seconds after the start, towards a deadline 200 s later: the time reads 03:10 until
        // 10 s are over.
        QTest::newRow("the knob steps") << 10.2 << 10.7 << QString() << true;
        // 10.7 leaves 189.3 s, which rounds up to 03:10; 11.3 leaves 188.7 s, which reads 03:09.
        // The text has to be repainted along with the knob.
        QTest::newRow("a second passes") << 10.7 << 11.3 << QString() << false;
        // Both times are equal, so the status is the only difference.
        QTest::newRow("the status changes") << 10.2 << 10.2 << QStringLiteral("Paused") << false;
        // 100 of the 300 s are gone at the start. 5 s later it is 105, which fills the 21st tick,
        // and the text turns at the same moment.
        QTest::newRow("a tick fills") << 4.9 << 5.1 << QString() << false;
        QTest::newRow("a long step") << 10.2 << 40.2 << QString() << false;
    }

    void repaintsWhereTheDrawingMoved()
    {
        // However little it repaints, the dial must end up as the whole drawing of the moment.
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QString, status);
        QFETCH(bool, onlyAroundTheKnob);
        FakeClock clock(start + from);
        QuietDial dial(clock);
        dial.setDuration(300);
        dial.setDialSize(200);
        dial.setStatus(QStringLiteral("In progress"));
        dial.setDeadline(start + 200);
        dial.setRunning(true);
        dial.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        QCoreApplication::processEvents();
        // Draws the whole dial afresh as the picture to compare with. One pixel to a point makes
        // its coordinates match those of the repainted region.
        const auto drawing = [&](const QuietDial::Reading &reading, const QString &text) {
            return Pixels::draw(dial.size(), 1, [&](QPainter &painter) {
                QuietDial::paint(painter, QRectF(QPointF(), QSizeF(200, 200)), reading, text);
            });
        };
        // Taken before the clock is moved, since currentReading() goes by the clock.
        const QImage before = drawing(dial.currentReading(), QStringLiteral("In progress"));
        PaintCounter paints;
        dial.installEventFilter(&paints);

        clock.set(start + to);
        // Passes on what the deadline leaves anyway, as a view does with each tick. The drawing
        // still follows the deadline.
        dial.setRemaining(200 - to);
        if (!status.isEmpty())
            dial.setStatus(status);
        QCoreApplication::processEvents();
        const QImage after =
            drawing(dial.currentReading(), status.isEmpty() ? QStringLiteral("In progress") : status);

        // However many things changed, they must be gathered into a single paint.
        QCOMPARE(paints.count, 1);
        // Where the arc was drawn before, it may come out a level or two apart: left as it was, it
        // blends over the backdrop within the tolerance.
        const auto apart = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        };
        int missed = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                // A pixel that differs but was not repainted would keep its old colour on the
                // screen.
                if (apart(before.pixel(x, y), after.pixel(x, y)) > Pixels::blended &&
                    !paints.repainted.contains(QPoint(x, y)))
                    ++missed;
            }
        }
        QCOMPARE(missed, 0);
        if (onlyAroundTheKnob) {
            qint64 area = 0;
            for (const QRect &rect : paints.repainted)
                area += qint64(rect.width()) * rect.height();
            // Of 200 × 200 a tenth is 4000 pixels: room for the surroundings of the knob, but not
            // for a repaint of the whole dial.
            QCOMPARE_LT(area, qint64(dial.width()) * dial.height() / 10);
        }
    }

    void redrawsAtTheFramesOfARunningAnimation()
    {
        RunningDial running;
        auto &[clock, dial, paints] = running;
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        // With no animation running, the dial wakes itself by a timer that is its child and can be
        // found from here.
        auto *ownTimer = dial.findChild<QTimer *>();
        QVERIFY(ownTimer && ownTimer->isActive());

        QObject animation;
        // The plain object merely identifies an animation to the frame clock. While one is
        // registered, the dial follows the frames and rests its timer.
        FrameClock::instance().drive(animation, true);
        QVERIFY2(!ownTimer->isActive(), "no wake-up of its own beside the frames");
        QVERIFY(dial.isAnimating());
        QCoreApplication::processEvents();
        paints.count = 0;

        // A frame before the next change draws nothing; the first one after it draws the dial.
        FrameClock::instance().frameDrawn();
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        // nextChange() measures the knob's travel in the pixels of the screen, so the radius in
        // points is multiplied by the device pixel ratio.
        const qreal ringPixels = QuietDial::geometry(QSizeF(200, 200)).ringRadius * dial.devicePixelRatioF();
        // The clock still stands at the start with the deadline 200 s ahead, so there is a next
        // change and the optional can be read directly.
        const Date next = *QuietDial::nextChange(300, start + 200, start, ringPixels);
        // A view handing over a change that shows, between frames, waits for the next frame too.
        clock.set(next + 1);
        dial.setRemaining(start + 200 - clock.now());
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        FrameClock::instance().frameDrawn();
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);

        // Once the animation stops, or goes, the dial keeps time on its own again.
        FrameClock::instance().drive(animation, false);
        QVERIFY(ownTimer->isActive());
        {
            // This animation is never switched off, only destroyed at the end of the block. The
            // frame clock must notice that, or the dial would wait for frames that no longer come.
            QObject another;
            FrameClock::instance().drive(another, true);
            QVERIFY(!ownTimer->isActive());
        }
        QVERIFY(!FrameClock::instance().isRunning());
        QVERIFY(ownTimer->isActive());
    }

    void pausesUnderACoverWindow()
    {
        FakeClock clock(start);
        QuietDial dial(clock);
        showRunning(dial);
        QVERIFY(dial.isAnimating());

        QWidget cover;
        // The cover takes up the dial's whole screen, so it hides the window wherever it was
        // placed.
        cover.setGeometry(dial.screen()->geometry());
        cover.show();
        // The cover is reported by hand, once it has its geometry and is shown.
        ScreenCovers::instance().shown(cover);
        QVERIFY(!dial.isAnimating());
        cover.hide();
        ScreenCovers::instance().hidden(cover);
        QVERIFY(dial.isAnimating());

        // A cover that leaves the dial's window uncovered hides nothing.
        cover.setGeometry(dial.frameGeometry().translated(dial.frameGeometry().width(), 0));
        // Moved aside by the full width of the frame, the cover touches the dial's window without
        // overlapping it.
        cover.show();
        ScreenCovers::instance().shown(cover);
        QVERIFY(dial.isAnimating());
        // Withdrawn before the cover goes out of scope, because the shared instance outlives this
        // test.
        ScreenCovers::instance().hidden(cover);
    }

    void drawsNothingUnderACoverWindowUntilUncovered()
    {
        RunningDial running;
        auto &[clock, dial, paints] = running;
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        QWidget cover;
        cover.setGeometry(dial.screen()->geometry());
        cover.show();
        ScreenCovers::instance().shown(cover);
        QCoreApplication::processEvents();
        paints.count = 0;

        // The views under a cover hand over every tick's values, and the break is paused there.
        for (int second = 1; second <= 5; ++second) {
            // Every step turns the displayed second, so without the cover each would draw.
            clock.advance(1);
            dial.setRemaining(200 - second);
            QCoreApplication::processEvents();
        }
        // Stopping ends the dial's own timekeeping as well, yet the change has to be kept until
        // the cover is gone.
        dial.setRunning(false);
        dial.setStatus(QStringLiteral("Paused"));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);

        // Uncovered, the dial shows what changed at once.
        cover.hide();
        ScreenCovers::instance().hidden(cover);
        QCoreApplication::processEvents();
        // One paint brings in the five seconds, the stop and the new status together.
        QCOMPARE(paints.count, 1);
        // Setting the status it already has changes nothing on the dial, so the count stays.
        dial.setStatus(QStringLiteral("Paused"));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
    }

    void followsTheDeadlineWhileRunning()
    {
        FakeClock clock(start);
        QuietDial dial(clock);
        dial.setDuration(300);
        dial.setRemaining(300);
        dial.setDeadline(start + 300);
        dial.setRunning(true);
        // Half of the 300 s are gone by the clock, although setRemaining() last said 300.
        clock.advance(150);
        QCOMPARE(dial.currentReading().progress, 0.5);
        // 350 s after the start the deadline is 50 s past, and the remaining time is held at 0.
        clock.advance(200);
        QCOMPARE(dial.currentReading().remaining, 0.0);
        // Once stopped, the dial falls back on the remaining time it was last given, here 300, and
        // not on what the deadline left.
        dial.setRunning(false);
        QCOMPARE(dial.currentReading().remaining, 300.0);
    }

    void accessibilityLabelSpeaksTheTimeRoundedUpAndTheStatus()
    {
        FakeClock clock(start);
        QuietDial dial(clock);
        dial.setLanguage(AppLanguage::english);
        dial.setStatus(QStringLiteral("These 5 minutes"));
        // 299.2 is rounded up to 300 before it is spoken, as in the text on the dial, so both say
        // five minutes. The name is up to date as soon as the setter returns, with no events
        // processed.
        dial.setRemaining(299.2);
        QCOMPARE(dial.accessibleName(), QStringLiteral("5 min 0 sec remaining, These 5 minutes"));
        dial.setRemaining(-2);
        QCOMPARE(dial.accessibleName(), QStringLiteral("0 min 0 sec remaining, These 5 minutes"));
    }
};

QTEST_MAIN(tst_QuietDial)
#include "tst_QuietDial.moc"
