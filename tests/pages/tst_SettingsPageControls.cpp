/*
 * Drives four small settings controls directly, with no page or model around them. A test builds
 * its control, sends it synthetic events, and then checks grabbed pixels, animation state or
 * emitted signals. Hover easing is moved to its end by hand, so nothing waits for real time. The
 * last two controls keep state differently: the stepper only offers a new value and leaves its own
 * unchanged, while the segmented control takes over the chosen index itself.
 */
#include "Pixels.h"
#include "PlainSymbolButton.h"
#include "SegmentedControl.h"
#include "SettingPresetPill.h"
#include "Stepper.h"
#include "Theme.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sends the enter or leave event straight to the button, so the real cursor position plays no
// part, and then moves the hover transition to its end. Without that jump a grab could catch a
// colour between the two looks.
void hover(KitButton &button, bool on)
{
    if (on) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
    }
    EaseOutTransition &transition = button.hover().transition();
    transition.setCurrentTime(transition.duration());
}

} // namespace

class tst_SettingsPageControls final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Selection outranks hovering: both selected rows expect the same accent fill.
    void presetPillLook_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("at rest") << false << false << Theme::soft.resolve();
        QTest::newRow("hovered") << false << true << Theme::softHover.resolve();
        QTest::newRow("selected") << true << false << Theme::accent.resolve();
        QTest::newRow("selected and hovered") << true << true << Theme::accent.resolve();
    }

    void presetPillLook()
    {
        QFETCH(bool, selected);
        QFETCH(bool, hovered);
        QFETCH(QColor, fill);
        SettingPresetPill pill(QStringLiteral("90 min"), {.monospaced = false});
        pill.resize(pill.sizeHint());
        // The pill is not on screen yet, so the selected look applies at once and only the hover
        // needs moving to its end.
        pill.setSelected(selected);
        hover(pill, hovered);
        QCOMPARE(pill.hover().isHovered(), hovered);
        const QImage image = pill.grab().toImage();
        // Inside the capsule, above the label.
        const QColor sampled = image.pixelColor(image.width() / 2, 3);
        COMPARE_COLOR(sampled, fill, exact);
    }

    void presetPillEasesOnScreenOnly()
    {
        SettingPresetPill pill(QStringLiteral("30 min"), {.monospaced = true});
        QCOMPARE(pill.selection().duration(), 140);
        QCOMPARE(pill.hover().transition().duration(), 120);
        // Monospaced: every digit and letter takes the same width.
        const QFontMetricsF metrics(pill.font());
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('1')), metrics.horizontalAdvance(QLatin1Char('M')));
        // Not yet shown: the new look at once.
        pill.setSelected(true);
        QCOMPARE(pill.selection().progress(), 1.0);
        pill.show();
        // On screen now, so isSelected() changes immediately while the look is still easing
        // towards it.
        pill.setSelected(false);
        QVERIFY(!pill.isSelected());
        QCOMPARE(pill.selection().state(), QAbstractAnimation::Running);
    }

    void removeButtonColourSwitchesAtOnce()
    {
        PlainSymbolButton button(QStringLiteral("minus.circle.fill"), 17);
        button.resize(button.sizeHint());
        // Draws the button afresh at each call, so the same lambda serves before and after the
        // hover.
        const auto centre = [&] {
            const QImage image = button.grab().toImage();
            return image.pixelColor(image.width() / 2, image.height() / 4);
        };
        const QColor rest = centre();
        // The hover() helper is not used here: it would move a transition to its end and so hide
        // an easing that this button must not have.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&button, &enter);
        // No easing: the hovered colour shows at the next drawing.
        COMPARE_COLOR(centre(), Theme::ink.resolve(), blended);
        COMPARE_COLOR(rest, Theme::secondary.resolve(), blended);
    }

    // The last column is the value the signal must carry; -1 marks the rows at a bound, where no
    // signal may come.
    void stepperOffersNoStepPastItsBounds_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("offered");
        QTest::newRow("up") << 90 << int(Qt::Key_Up) << 91;
        QTest::newRow("down") << 90 << int(Qt::Key_Down) << 89;
        QTest::newRow("up at 240") << 240 << int(Qt::Key_Up) << -1;
        QTest::newRow("down at 1") << 1 << int(Qt::Key_Down) << -1;
    }

    void stepperOffersNoStepPastItsBounds()
    {
        QFETCH(int, value);
        QFETCH(int, key);
        QFETCH(int, offered);
        Stepper stepper(1, 240);
        stepper.setValue(value);
        // Attached after setValue(), so the spy holds nothing but the key's step.
        QSignalSpy steps(&stepper, &Stepper::stepped);
        QTest::keyClick(&stepper, Qt::Key(key));
        QCOMPARE(steps.size(), offered < 0 ? 0 : 1);
        if (offered >= 0)
            QCOMPARE(steps.first().first().toInt(), offered);
        // The stepper shows what it is given, not what it offered.
        QCOMPARE(stepper.value(), value);
    }

    void segmentsChooseOnceOnRelease()
    {
        SegmentedControl segments;
        segments.setSegments({QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")});
        segments.setCurrentIndex(0);
        segments.resize(300, int(SegmentedControl::controlHeight));
        QSignalSpy chosen(&segments, &SegmentedControl::activated);

        // Pressed on one segment, released over another: nothing is chosen.
        QTest::mousePress(&segments, Qt::LeftButton, {}, segments.segmentRect(2).center().toPoint());
        QTest::mouseRelease(&segments, Qt::LeftButton, {}, segments.segmentRect(1).center().toPoint());
        QCOMPARE(chosen.size(), 0);

        QTest::mouseClick(&segments, Qt::LeftButton, {}, segments.segmentRect(2).center().toPoint());
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.last().first().toInt(), 2);
        // The chosen segment again changes nothing.
        QTest::mouseClick(&segments, Qt::LeftButton, {}, segments.segmentRect(2).center().toPoint());
        QCOMPARE(chosen.size(), 1);

        QTest::keyClick(&segments, Qt::Key_Left);
        QCOMPARE(chosen.last().first().toInt(), 1);
        // From index 1 the first key goes to 0 and the second has nowhere left to go. The count
        // therefore ends at 3, not 4, and the choice does not wrap round to the last segment.
        QTest::keyClick(&segments, Qt::Key_Left);
        QTest::keyClick(&segments, Qt::Key_Left);
        QCOMPARE(chosen.size(), 3);
        QCOMPARE(segments.currentIndex(), 0);
    }
};

QTEST_MAIN(tst_SettingsPageControls)
#include "tst_SettingsPageControls.moc"
