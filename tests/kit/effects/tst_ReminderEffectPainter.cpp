/*
 * Checks the effect painter on two levels: the numbers it works out against fixed values, and the
 * colours it leaves at chosen points of an offscreen image. The pixel tests draw a whole frame for
 * a given time and compare single pixels with a theme colour at an expected opacity. Points on a
 * pet are found through its pose, so those tests lean on the pose values being right. The last two
 * tests paint kept frame objects, one of them only where two frames differ. The light or dark look
 * is global and is reset after each test.
 */
#include "Pixels.h"
#include "ReminderEffectPainter.h"
#include "Theme.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <numbers>

namespace Painter = ReminderEffectPainter;

namespace {

// 16 bits a channel, so that stacks of faint fills keep their colour for the pixel checks.
QImage render(QSize size, double t, ReminderEffect effect)
{
    QImage image(size, QImage::Format_RGBA64_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Painter::paint(painter, QSizeF(size), t, effect);
    return image;
}

// QVERIFY2 returns from this helper only: a mismatch marks the test as failed, but the caller
// carries on after the call.
void verifyPixel(const QImage &image, QPoint at, const QColor &expected)
{
    const QColor actual = image.pixelColor(at);
    QVERIFY2(Pixels::near(actual, expected, Pixels::deep),
             qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(Pixels::describe(actual), Pixels::describe(expected))));
}

// The same value for both looks, as the pets' shadow is checked as black in each. It sits at
// namespace scope because the data rows keep its address.
constexpr ThemeColor black{0x000000, 0x000000};

// The centre of sprite cell (row, column) of pet k, unmirrored.
QPoint petCell(int k, QSizeF size, double t, int row, int column)
{
    // Columns count from the left edge of the sprite as it lies on the canvas; pose.mirrored is
    // not used, so canvas column 10 of the mirrored pet 1 is column 11 - 10 = 1 of its own
    // drawing. toPoint() rounds by at most half a pixel, and cells are at least 4.8 wide, so the
    // chosen pixel stays within its cell.
    const Painter::PetPose pose = Painter::petPose(k, size, t);
    return QPointF(pose.left + (column + 0.5) * pose.pixel, pose.top + (row + 0.5) * pose.pixel).toPoint();
}

} // namespace

class tst_ReminderEffectPainter final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every row, also when a check failed and returned early, so a dark row cannot pass
    // its look on to the next test.
    void cleanup() { Theme::setDark(false); }

    void scale_data();
    void scale();
    void petPose_data();
    void petPose();
    void petsStayWithinTheirTravel();
    void mirroring_data();
    void mirroring();
    void fireflyPositions_data();
    void fireflyPositions();
    void pixels_data();
    void pixels();
    void petSprites_data();
    void petSprites();
    void effectsShareOneClock();
    void petsLieOnTheirCellsAtAnyDensity_data();
    void petsLieOnTheirCellsAtAnyDensity();
    void aFramePaintedAgainTakesTheLookInForce();
    void repaintingWhatChangedGivesTheNextFrame_data();
    void repaintingWhatChangedGivesTheNextFrame();
};

void tst_ReminderEffectPainter::scale_data()
{
    // The expected values follow min(width / 560, height / 340) with a floor of 1. For 1000 × 700
    // the ratios are 1.786 and 2.059, so the width decides; for 1920 × 1080 they are 3.429 and
    // 3.176, so the height does. An empty canvas gives 1, not 0.
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("expected");
    QTest::newRow("layout size") << QSizeF(560, 340) << 1.0;
    QTest::newRow("smaller never shrinks") << QSizeF(300, 200) << 1.0;
    QTest::newRow("narrow and tall") << QSizeF(560, 2000) << 1.0;
    QTest::newRow("wide and low") << QSizeF(3000, 340) << 1.0;
    QTest::newRow("zero") << QSizeF(0, 0) << 1.0;
    QTest::newRow("double") << QSizeF(1120, 680) << 2.0;
    QTest::newRow("width bound") << QSizeF(1000, 700) << 1000.0 / 560;
    QTest::newRow("full hd, height bound") << QSizeF(1920, 1080) << 1080.0 / 340;
}

void tst_ReminderEffectPainter::scale()
{
    QFETCH(QSizeF, size);
    QFETCH(double, expected);
    QCOMPARE(Painter::scale(size), expected);
}

void tst_ReminderEffectPainter::petPose_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("pixel");

    const QSizeF layout(560, 340);
    // At scale 1 the rows fit left = -30 + 26 t for pet 0, 260 - 20 t for pet 1 and 120 + 17 t for
    // pet 2, each wrapped into the 700 px from -70 to 630. No pet is wider than 67.2, so it is off
    // the canvas before it wraps.
    QTest::newRow("pointed at rest, half off the left edge") << 0 << layout << 0.0 << -30.0 << 238.8 << 5.2;
    QTest::newRow("round hopping") << 1 << layout << 0.0 << 260.0 << 226.27501670592775 << 5.6;
    QTest::newRow("long, ten rows") << 2 << layout << 10.0 << 290.0 << 237.6 << 4.8;
    QTest::newRow("pointed wrapped past the right edge")
        << 0 << layout << 30.0 << 50.0 << 237.2937986972747 << 5.2;
    // 260 - 20 × 16.5 = -70 is the lower bound itself, which still belongs to the range. Half a
    // second later the value is -80, and a lap of 700 is added to give 620.
    QTest::newRow("round at x = 0") << 1 << layout << 16.5 << -70.0 << 235.2 << 5.6;
    QTest::newRow("round wrapped below 0, re-enters right") << 1 << layout << 17.0 << 620.0 << 235.2 << 5.6;
    // Distances grow with the scale: (-30 + 26) × 2 = -8, and a cell is 5.2 × 2 = 10.4. The top
    // edge includes the hop: 462.06 plus nine cells is 555.66, which is 15.54 above the ground at
    // 571.2.
    QTest::newRow("scale 2") << 0 << QSizeF(1120, 680) << 1.0 << -8.0 << 462.0622314003202 << 10.4;
    QTest::newRow("scale 1000/560") << 2 << QSizeF(1000, 700) << 5.0 << 366.07142857142856
                                    << 486.66416515615214 << 4.8 * 1000 / 560;
}

void tst_ReminderEffectPainter::petPose()
{
    QFETCH(int, k);
    QFETCH(QSizeF, size);
    QFETCH(double, t);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, pixel);
    const Painter::PetPose pose = Painter::petPose(k, size, t);
    QCOMPARE_LT(qAbs(pose.left - left), 1e-9);
    QCOMPARE_LT(qAbs(pose.top - top), 1e-9);
    QCOMPARE_LT(qAbs(pose.pixel - pixel), 1e-12);
    QCOMPARE(pose.columns, 12);
    QCOMPARE(pose.rows, k == 2 ? 10 : 9);
}

void tst_ReminderEffectPainter::petsStayWithinTheirTravel()
{
    // Over a realistic clock (seconds since 2001) every pet stays within 70 s of the edges, and
    // one that hops is never below the ground.
    const QSizeF size(1000, 700);
    const double s = Painter::scale(size);
    for (int k = 0; k < Painter::petCount; ++k) {
        // A lap takes the three pets about 27, 35 and 41 seconds, so two minutes carry each of
        // them through its wrap more than once.
        for (double t = 7.6e8; t < 7.6e8 + 120; t += 0.37) {
            const Painter::PetPose pose = Painter::petPose(k, size, t);
            QVERIFY(pose.left >= -70 * s);
            QVERIFY(pose.left < size.width() + 70 * s);
            QVERIFY(pose.hop >= 0 && pose.hop <= 1);
            // A hop of 1 lifts the feet 9 px times the scale, so adding the lift back must give
            // the ground line at any phase. In the round hopping row the feet are at 226.275 + 9 ×
            // 5.6 = 276.675, which is 8.925 above the ground at 285.6: a hop of about 0.99.
            const double feet = pose.top + pose.rows * pose.pixel;
            QCOMPARE_LT(qAbs(feet + 9 * s * pose.hop - Painter::petGroundY(size)), 1e-6);
        }
    }
}

void tst_ReminderEffectPainter::mirroring_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<double>("direction");
    QTest::newRow("pointed walks right") << 0 << false << 1.0;
    QTest::newRow("round walks left, mirrored") << 1 << true << -1.0;
    QTest::newRow("long walks right") << 2 << false << 1.0;
}

void tst_ReminderEffectPainter::mirroring()
{
    QFETCH(int, k);
    QFETCH(bool, mirrored);
    QFETCH(double, direction);
    const QSizeF size(560, 340);
    // Neither instant has a wrap between them: at t = 100 the pets are at 470, 360 and 420, then
    // move by 13, -10 and 8.5. Across a wrap the difference would have the opposite sign.
    const Painter::PetPose before = Painter::petPose(k, size, 100.0);
    const Painter::PetPose after = Painter::petPose(k, size, 100.5);
    QCOMPARE(before.mirrored, mirrored);
    QCOMPARE_GT((after.left - before.left) * direction, 0.0);
}

void tst_ReminderEffectPainter::fireflyPositions_data()
{
    // Base positions as fractions of the canvas: fixed numbers, the same on every machine.
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<double>("fphase");
    QTest::newRow("0") << 0 << 0.0 << 0.9216903898159217 << 0.05721816935692914;
    QTest::newRow("1") << 1 << 0.5582225885809748 << 0.37373371433932334 << 0.4534795162107912;
    QTest::newRow("13") << 13 << 0.7682051603587752 << 0.5966541283705737 << 0.934264113449899;
    QTest::newRow("27, the last") << 27 << 0.43146636196252075 << 0.08953225944514998 << 0.27737699760473333;
}

void tst_ReminderEffectPainter::fireflyPositions()
{
    QFETCH(int, k);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(double, fphase);
    // Firefly k takes three neighbouring hash values: 3k for x, 3k + 1 for y and 3k + 2 for the
    // phase.
    QCOMPARE_LT(qAbs(Painter::fireflyHash(3 * k) - fx), 1e-9);
    QCOMPARE_LT(qAbs(Painter::fireflyHash(3 * k + 1) - fy), 1e-9);
    QCOMPARE_LT(qAbs(Painter::fireflyHash(3 * k + 2) - fphase), 1e-9);

    // At t = 0 the drift is sin/cos of the phase alone; at scale 2 it doubles.
    const double ph = 2 * std::numbers::pi * fphase;
    const Painter::Firefly fly = Painter::firefly(k, QSizeF(1120, 680), 0.0);
    // The drift reaches 20 px across and 15 px down at scale 1, hence 40 and 30 here. As the glow
    // runs from 0 to 1, the radius runs from 1.2 to 3 px times the scale.
    QCOMPARE_LT(qAbs(fly.centre.x() - (1120 * fx + 40 * std::sin(ph))), 1e-6);
    QCOMPARE_LT(qAbs(fly.centre.y() - (680 * fy + 30 * std::cos(ph))), 1e-6);
    QCOMPARE_LT(qAbs(fly.glow - (std::sin(ph) + 1) / 2), 1e-9);
    QCOMPARE_LT(qAbs(fly.radius - 2 * (1.8 * fly.glow + 1.2)), 1e-9);
}

void tst_ReminderEffectPainter::pixels_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<ReminderEffect>("effect");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("t");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<const ThemeColor *>("color");
    QTest::addColumn<double>("opacity");

    const QSize layout(560, 340);
    // The aura breathes with the sine of 1.25 t: its peak is at 1.25 t = π/2, so t ≈ 1.257, and
    // its trough at 3π/2, so t ≈ 3.770.
    const double auraFull = std::numbers::pi / 2 / 1.25;      // b = 1
    const double auraEmpty = 3 * std::numbers::pi / 2 / 1.25; // b = 0
    for (const bool dark : {false, true}) {
        const char *look = dark ? "dark" : "light";
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", look, name) << dark;
        };
        using E = ReminderEffect;
        row("ripple dot 1") << E::soundRipple << layout << 0.0 << QPoint(412, 170) << &Theme::accent << 0.45;
        row("ripple dot 2") << E::soundRipple << layout << 0.0 << QPoint(204, 299) << &Theme::accent << 0.45;
        row("ripple dot 1 at scale 2")
            << E::soundRipple << QSize(1120, 680) << 0.0 << QPoint(824, 340) << &Theme::accent << 0.45;
        // The ring rows fit a growth fraction of (0.24 t + k / 5) mod 1 for ring k, with an
        // opacity of 0.22 × (1 - fraction). At t = 0 ring 0 has the full 0.22, and ring 4, at 0.8,
        // has 0.22 × 0.2 = 0.044.
        row("ripple 0, newest ring") << E::soundRipple << QSize(1120, 680) << 0.0 << QPoint(759, 340)
                                     << &Theme::accent << 0.22;
        row("ripple 4, fading ring") << E::soundRipple << QSize(1120, 680) << 0.0 << QPoint(863, 340)
                                     << &Theme::accent << 0.044;
        row("ripple 0 at t = 1") << E::soundRipple << QSize(1120, 680) << 1.0 << QPoint(791, 340)
                                 << &Theme::accent << 0.1672;
        // After one second ring 4 is at 0.8 + 0.24 = 1.04, wrapped to 0.04, so it has become the
        // newest ring with 0.22 × 0.96 = 0.2112.
        row("ripple 4 at t = 1, newest")
            << E::soundRipple << QSize(1120, 680) << 1.0 << QPoint(765, 340) << &Theme::accent << 0.2112;
        row("ripple dot 1 at t = 10")
            << E::soundRipple << layout << 10.0 << QPoint(156, 123) << &Theme::accent << 0.45;
        row("ripple dot 3 at t = 10")
            << E::soundRipple << layout << 10.0 << QPoint(113, 190) << &Theme::accent << 0.45;
        row("between ripples") << E::soundRipple << QSize(1120, 680) << 0.0 << QPoint(773, 340)
                               << &Theme::accent << 0.0;
        row("centre of the ripples") << E::soundRipple << layout << 0.0 << QPoint(280, 170) << &Theme::accent
                                     << 0.0;
        // Faint layers of one colour painted over each other give 1 minus the product of (1 -
        // opacity), not the sum, so a missing or doubled layer changes this value. The next point,
        // 130 px out, is reached by the outer six only.
        row("aura centre, twelve layers")
            << E::breathingAura << layout << auraFull << QPoint(280, 170) << &Theme::accent << 0.2321;
        row("aura outer layers 6 to 11")
            << E::breathingAura << layout << auraFull << QPoint(410, 170) << &Theme::accent << 0.0992;
        row("outside the aura") << E::breathingAura << layout << auraFull << QPoint(440, 170)
                                << &Theme::accent << 0.0;
        row("aura ring over layers 9 to 11") << E::breathingAura << QSize(1120, 680) << auraEmpty
                                             << QPoint(831, 340) << &Theme::accent << 0.2164;
        // The points come from the firefly formula. Firefly 0 has ph ≈ 0.3595, so x = 20 × sin(ph)
        // ≈ 7.0 and y = 340 × 0.9217 + 15 × cos(ph) ≈ 327.4, which is pixel (7, 327).
        row("firefly 0 core over halo")
            << E::fireflies << layout << 0.0 << QPoint(7, 327) << &Theme::accent << 0.6402;
        row("firefly 1 core over halo")
            << E::fireflies << layout << 0.0 << QPoint(318, 112) << &Theme::accent << 0.6231;
        row("firefly 2 core over halo")
            << E::fireflies << layout << 0.0 << QPoint(368, 49) << &Theme::accent << 0.7802;
        row("firefly 2 halo beside the core")
            << E::fireflies << layout << 0.0 << QPoint(375, 49) << &Theme::accent << 0.0579;
        row("no firefly") << E::fireflies << layout << 0.0 << QPoint(500, 170) << &Theme::accent << 0.0;
        // At scale 2 the ground is at 571.2 and the line keeps 2 × 40 = 80 px from the edge, so x
        // = 100 is on it and x = 70 is not.
        row("ground line") << E::pixelPets << QSize(1120, 680) << 0.0 << QPoint(100, 571) << &Theme::line
                           << 0.8;
        row("ground line ends 40 s from the edge")
            << E::pixelPets << QSize(1120, 680) << 0.0 << QPoint(70, 571) << &Theme::line << 0.0;
        // Pet 0 stands on the ground at t = 2 (left 22): its shadow's top edge is 3 px below its feet.
        row("shadow under a standing pet")
            << E::pixelPets << layout << 2.0 << QPoint(53, 302) << &black << 0.08;
        // The feet rest at 285.6 and the shadow starts at 301.2, so row 299 lies between them.
        // Column 53 is the middle of the pet: 22 + 6 × 5.2 = 53.2.
        row("gap between feet and shadow")
            << E::pixelPets << layout << 2.0 << QPoint(53, 299) << &black << 0.0;
        // The shadow (1.2 … 105.2 by 301.2 … 332.4) reaches over three strips of rows.
        row("shadow in the next strip") << E::pixelPets << layout << 2.0 << QPoint(53, 318) << &black << 0.08;
        row("shadow's left end") << E::pixelPets << layout << 2.0 << QPoint(2, 316) << &black << 0.08;
        row("left of the shadow") << E::pixelPets << layout << 2.0 << QPoint(0, 316) << &black << 0.0;
        row("shadow's lowest row") << E::pixelPets << layout << 2.0 << QPoint(53, 331) << &black << 0.08;
        row("below the shadow") << E::pixelPets << layout << 2.0 << QPoint(53, 333) << &black << 0.0;
    }
}

void tst_ReminderEffectPainter::pixels()
{
    QFETCH(bool, dark);
    QFETCH(ReminderEffect, effect);
    QFETCH(QSize, size);
    QFETCH(double, t);
    QFETCH(QPoint, at);
    QFETCH(const ThemeColor *, color);
    QFETCH(double, opacity);
    Theme::setDark(dark);
    verifyPixel(render(size, t, effect), at, color->resolve(dark, opacity));
}

void tst_ReminderEffectPainter::petSprites_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<const ThemeColor *>("color");
    QTest::addColumn<double>("opacity");
    for (const bool dark : {false, true}) {
        const char *look = dark ? "dark" : "light";
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", look, name) << dark;
        };
        row("pointed eye") << 0 << 3 << 1 << &Theme::board << 1.0;
        row("pointed body") << 0 << 2 << 5 << &Theme::accent << 0.82;
        row("pointed between the ears") << 0 << 0 << 5 << &Theme::accent << 0.0;
        row("round eye") << 1 << 2 << 10 << &Theme::board << 1.0;
        row("round body") << 1 << 3 << 5 << &Theme::secondary << 0.78;
        row("round mouth gap") << 1 << 4 << 5 << &Theme::accent << 0.0;
        row("long eye") << 2 << 5 << 1 << &Theme::board << 1.0;
        row("long body") << 2 << 4 << 0 << &Theme::accent << 0.62;
        row("long ear tip") << 2 << 0 << 2 << &Theme::accent << 0.62;
        row("long beside the ear") << 2 << 0 << 0 << &Theme::accent << 0.0;
    }
}

void tst_ReminderEffectPainter::petSprites()
{
    QFETCH(bool, dark);
    QFETCH(int, k);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(const ThemeColor *, color);
    QFETCH(double, opacity);
    Theme::setDark(dark);
    // At t = 40 the three pets stand apart from one another and wholly on the canvas.
    const QSize size(560, 340);
    // With their left edges at 310, 160 and 100, the pets reach to 372.4, 227.2 and 157.6. If they
    // overlapped, their translucent bodies would stack and change the opacity read.
    const double t = 40;
    const QImage image = render(size, t, ReminderEffect::pixelPets);
    verifyPixel(image, petCell(k, QSizeF(size), t, row, column), color->resolve(dark, opacity));
}

void tst_ReminderEffectPainter::effectsShareOneClock()
{
    // Each effect is a pure function of t: the same t gives the same frame, whichever effect
    // was drawn before.
    const QSize size(640, 400);
    const double t = 7.6e8 + 12.345;
    for (const ReminderEffect effect : allCases<ReminderEffect>()) {
        // QImage compares pixel for pixel, so this asks for identical frames, not near ones. The
        // frame half a second later must differ, or a painter that ignores t would pass.
        const QImage first = render(size, t, effect);
        QCOMPARE(render(size, t, effect), first);
        QVERIFY(render(size, t + 0.5, effect) != first);
    }
}

void tst_ReminderEffectPainter::petsLieOnTheirCellsAtAnyDensity_data()
{
    QTest::addColumn<double>("devicePixelRatio");
    QTest::newRow("one density") << 1.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("double density") << 2.0;
}

void tst_ReminderEffectPainter::petsLieOnTheirCellsAtAnyDensity()
{
    // The pets are worked out in device pixels; on a denser screen they must still lie where
    // their cells are, not scaled once more.
    QFETCH(double, devicePixelRatio);
    const QSize size(560, 340);
    const double t = 40;
    // The paint call is the same at each ratio. A painter that applied the density twice would
    // still pass at 1, but miss the cells at 1.5 and 2.
    const QImage image = Pixels::draw(QSizeF(size), devicePixelRatio, [&](QPainter &painter) {
        Painter::paint(painter, QSizeF(size), t, ReminderEffect::pixelPets);
    });
    const auto cell = [&](int k, int row, int column) {
        return QPointF(petCell(k, QSizeF(size), t, row, column)) + QPointF(0.5, 0.5);
    };
    COMPARE_COLOR(Pixels::at(image, cell(0, 3, 1)), Theme::board.resolve(), blended);
    COMPARE_COLOR(Pixels::at(image, cell(1, 3, 5)), Theme::secondary.resolve(0.78), blended);
    COMPARE_COLOR(Pixels::at(image, cell(1, 4, 5)), Theme::accent.resolve(0), blended);
}

void tst_ReminderEffectPainter::aFramePaintedAgainTakesTheLookInForce()
{
    // The frame on screen is painted again wherever a view above it repaints: after a switch
    // of look it draws the pets' eyes in the colour now in force.
    const QSize size(560, 340);
    const double t = 40;
    // Built once in the light look and painted twice: a colour stored on construction would still
    // be the light one in the second check, so it has to be looked up while painting.
    const Painter::Frame frame(QSizeF(size), t, ReminderEffect::pixelPets);
    const auto painted = [&] {
        return Pixels::draw(QSizeF(size), 1, [&](QPainter &painter) {
            frame.paint(painter, QRegion(QRect(QPoint(), size)), 1);
        });
    };
    const QPointF eye = QPointF(petCell(0, QSizeF(size), t, 3, 1)) + QPointF(0.5, 0.5);
    COMPARE_COLOR(Pixels::at(painted(), eye), Theme::board.resolve(false, 1.0), blended);
    Theme::setDark(true);
    COMPARE_COLOR(Pixels::at(painted(), eye), Theme::board.resolve(true, 1.0), blended);
}

void tst_ReminderEffectPainter::repaintingWhatChangedGivesTheNextFrame_data()
{
    QTest::addColumn<ReminderEffect>("effect");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("step");
    const double t = 7.6e8 + 1.7;
    for (const ReminderEffect effect : allCases<ReminderEffect>()) {
        QTest::addRow("%s, one frame", qPrintable(rawValue(effect))) << effect << t << 1.0 / 30;
        QTest::addRow("%s, a late frame", qPrintable(rawValue(effect))) << effect << t << 0.4;
    }
    // A ripple that has grown to its end starts again at the smallest ring.
    const double wrap = std::ceil(0.24 * t) / 0.24 - 0.01;
    // With t = 7.6e8 + 1.7, 0.24 t is 182,400,000.408, rounded up to 182,400,001, which puts the
    // restart at 7.6e8 + 4.167. The first frame is 0.01 s before it and the next, 1/30 s later,
    // about 0.023 s after it.
    QTest::newRow("ripple starting again") << ReminderEffect::soundRipple << wrap << 1.0 / 30;
}

void tst_ReminderEffectPainter::repaintingWhatChangedGivesTheNextFrame()
{
    // The stage repaints only where a frame differs from the one on screen: the board and the
    // next frame there must give the whole next frame.
    QFETCH(ReminderEffect, effect);
    QFETCH(double, t);
    QFETCH(double, step);
    const QSize size(1120, 680);
    const auto board = [&] {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Theme::board.resolve());
        return image;
    };
    const QRegion whole(QRect(QPoint(), size));
    const Painter::Frame before(QSizeF(size), t, effect);
    const Painter::Frame after(QSizeF(size), t + step, effect);

    QImage expected = board();
    QPainter expectedPainter(&expected);
    after.paint(expectedPainter, whole, 1);
    expectedPainter.end();

    QImage repainted = board();
    QPainter painter(&repainted);
    before.paint(painter, whole, 1);
    // The region has to cover both what appeared and what went away, or remains of the old frame
    // stay on the board.
    const QRegion changed = after.changedSince(before);
    qint64 repaintedPixels = 0;
    for (const QRect &area : changed)
        repaintedPixels += qint64(area.width()) * area.height();
    QVERIFY(repaintedPixels > 0);
    // Returning the whole canvas would also pass the comparison below, so the area is capped at
    // half of the 761,600 pixels.
    QVERIFY2(repaintedPixels < qint64(size.width()) * size.height() / 2, "a frame repaints only what moved");
    // The effects are translucent, so the board has to be put back first; painting the new frame
    // straight over the old one would stack the two.
    for (const QRect &area : changed)
        painter.fillRect(area, Theme::board.resolve());
    after.paint(painter, changed, 1);
    painter.end();
    // Qt works a radial gradient out incrementally along each span, so an antialiased edge
    // filled from another span start may come out some levels apart in a pixel or two; an area
    // left out would leave hundreds of stale pixels.
    qint64 misses = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!Pixels::near(repainted.pixelColor(x, y), expected.pixelColor(x, y), Pixels::blended))
                ++misses;
        }
    }
    QCOMPARE_LE(misses, 8);
}

QTEST_MAIN(tst_ReminderEffectPainter)
#include "tst_ReminderEffectPainter.moc"
