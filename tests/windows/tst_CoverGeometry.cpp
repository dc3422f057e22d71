/*
 * Checks the pure size and position arithmetic of CoverGeometry against tables of expected
 * results. A slot ending in _data declares columns and rows, and Qt Test runs the slot of the same
 * name once per row, which fetches the columns by name and compares one call's result. A column
 * name and its type therefore have to agree between the two slots. The cases share just the
 * constant pair of screen frames and need neither a window nor a display.
 */
#include "CoverGeometry.h"

#include <QTest>

using Index = std::optional<qsizetype>;
// Makes the optional index known to Qt's meta-type system, so that it can be a column type for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Index)

class tst_CoverGeometry final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reminderScreen_data();
    void reminderScreen();
    void reminderCompact_data();
    void reminderCompact();
    void reminderDial_data();
    void reminderDial();
    void restDial_data();
    void restDial();
    void spaceBelowControls_data();
    void spaceBelowControls();
};

namespace {
// A 1440 × 900 display with a 1920 × 1080 one to its right, top edges aligned.
const QList<QRectF> sideBySide{QRectF(0, 0, 1440, 900), QRectF(1440, 0, 1920, 1080)};
} // namespace

void tst_CoverGeometry::reminderScreen_data()
{
    QTest::addColumn<QList<QRectF>>("frames");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<Index>("primary");
    QTest::addColumn<Index>("expected");

    // In the rows where the pointer is inside a frame, primary names the other screen. An answer
    // that fell back to the primary would therefore fail.
    QTest::newRow("inside the first") << sideBySide << QPointF(700, 450) << Index(1) << Index(0);
    QTest::newRow("inside the second") << sideBySide << QPointF(2000, 1000) << Index(0) << Index(1);
    QTest::newRow("origin corner is inside") << sideBySide << QPointF(0, 0) << Index(1) << Index(0);
    QTest::newRow("shared edge belongs to the right one")
        << sideBySide << QPointF(1440, 10) << Index(0) << Index(1);
    QTest::newRow("just left of the shared edge")
        << sideBySide << QPointF(1439.5, 10) << Index(1) << Index(0);
    // The first frame covers y from 0 up to but not including 900, and x = 100 lies left of the
    // second, so no frame holds the point and the primary, 1, is the answer.
    QTest::newRow("maximum y edge is outside") << sideBySide << QPointF(100, 900) << Index(1) << Index(1);
    QTest::newRow("right edge of the last is outside")
        << sideBySide << QPointF(3360, 10) << Index(0) << Index(0);
    QTest::newRow("below the short display, beside the tall one")
        << sideBySide << QPointF(1000, 950) << Index(1) << Index(1);
    QTest::newRow("negative coordinates of a display on the left")
        << QList<QRectF>{QRectF(0, 0, 1920, 1080), QRectF(-1280, 0, 1280, 720)} << QPointF(-1, 0) << Index(0)
        << Index(1);
    QTest::newRow("nowhere, no primary: the first") << sideBySide << QPointF(-5, -5) << Index() << Index(0);
    // Index 7 does not exist in a list of two frames, so it counts like a missing primary.
    QTest::newRow("nowhere, primary out of range: the first")
        << sideBySide << QPointF(-5, -5) << Index(7) << Index(0);
    QTest::newRow("no screens") << QList<QRectF>{} << QPointF(0, 0) << Index() << Index();
}

void tst_CoverGeometry::reminderScreen()
{
    QFETCH(QList<QRectF>, frames);
    QFETCH(QPointF, pointer);
    QFETCH(Index, primary);
    QFETCH(Index, expected);
    QCOMPARE(CoverGeometry::reminderScreenIndex(frames, pointer, primary), expected);
}

void tst_CoverGeometry::reminderCompact_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("compact");
    // The limit is a height of 820, itself no longer compact. The width has no say: 600 × 1200 is
    // not compact.
    QTest::newRow("819 high") << QSizeF(1440, 819) << true;
    QTest::newRow("820 high") << QSizeF(1440, 820) << false;
    QTest::newRow("narrow but tall") << QSizeF(600, 1200) << false;
    QTest::newRow("1280 × 720") << QSizeF(1280, 720) << true;
}

void tst_CoverGeometry::reminderCompact()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, compact);
    QCOMPARE(CoverGeometry::reminderIsCompact(size), compact);
}

void tst_CoverGeometry::reminderDial_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("dial");
    // The expected values fit the smaller of 0.27 of the height and 0.24 of the width, held
    // between 200 and 280. A height of 720 gives 194.4, raised to 200; 1080 gives 291.6, cut to
    // 280; 1000 × 1000 gives 240 by the width against 270 by the height.
    QTest::newRow("1440 × 900") << QSizeF(1440, 900) << 243.0;
    QTest::newRow("1280 × 720 raised to the minimum") << QSizeF(1280, 720) << 200.0;
    QTest::newRow("2560 × 1440 capped") << QSizeF(2560, 1440) << 280.0;
    QTest::newRow("1920 × 1080 by the height") << QSizeF(1920, 1080) << 280.0;
    QTest::newRow("1000 × 1000 by the width") << QSizeF(1000, 1000) << 240.0;
}

void tst_CoverGeometry::reminderDial()
{
    QFETCH(QSizeF, size);
    QFETCH(double, dial);
    QCOMPARE(CoverGeometry::reminderDialSize(size), dial);
}

void tst_CoverGeometry::restDial_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("dial");
    // These values fit the smaller of 0.38 of the height and 0.34 of the width, held between 240
    // and 400. A height of 600 gives 228, raised to 240.
    QTest::newRow("1440 × 900") << QSizeF(1440, 900) << 342.0;
    QTest::newRow("1024 × 640") << QSizeF(1024, 640) << 243.2;
    QTest::newRow("800 × 600 raised") << QSizeF(800, 600) << 240.0;
    QTest::newRow("3840 × 2160 capped") << QSizeF(3840, 2160) << 400.0;
    QTest::newRow("1000 × 1000 by the width") << QSizeF(1000, 1000) << 340.0;
}

void tst_CoverGeometry::restDial()
{
    QFETCH(QSizeF, size);
    QFETCH(double, dial);
    // QCOMPARE allows doubles a tiny relative difference, so a product such as 0.38 × 640 need not
    // equal 243.2 to the last bit.
    QCOMPARE(CoverGeometry::restDialSize(size), dial);
}

void tst_CoverGeometry::spaceBelowControls_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<int>("space");
    // The ground lies at 0.84 of the height; 16 above it, less the column's own inset of 28.
    QTest::newRow("1280 × 720") << QSizeF(1280, 720) << 560 << 104;
    // Below the ground at 756 lie 144; plus 16, less 28, that makes 132. The same sum for a height
    // of 720 is 103.2, expected rounded up to 104.
    QTest::newRow("1440 × 900") << QSizeF(1440, 900) << 560 << 132;
    // Content of 650 leaves 70 of the 720, less than the 104 wanted, so the remainder wins.
    // Content of 640 in 600 would leave −40, and the result stops at 0.
    QTest::newRow("1280 × 720, tall content: what is left") << QSizeF(1280, 720) << 650 << 70;
    QTest::newRow("800 × 600, content fills it") << QSizeF(800, 600) << 600 << 0;
    QTest::newRow("content taller than the window") << QSizeF(800, 600) << 640 << 0;
}

void tst_CoverGeometry::spaceBelowControls()
{
    QFETCH(QSizeF, size);
    QFETCH(int, contentHeight);
    // QTEST fetches the expected value from the named column itself, which is why there is no
    // QFETCH for it.
    QTEST(CoverGeometry::spaceBelowControls(size, contentHeight), "space");
}

QTEST_GUILESS_MAIN(tst_CoverGeometry)
#include "tst_CoverGeometry.moc"
