/*
 * Drives a settings row through its embedded switch and checks the value, the signal, the painted
 * colours and the padding. A click on the switch changes the row's value and emits toggled, while
 * setOn changes the value silently, so a caller can write a stored value back without a loop.
 * Colours are read from rendered pixels, with the switch's animation placed at chosen times
 * instead of being waited for.
 */
#include "Pixels.h"
#include "SettingToggleRow.h"
#include "Theme.h"
#include "ToggleSwitch.h"

#include <QSignalSpy>
#include <QTest>

class tst_SettingToggleRow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickingTheSwitchReportsTheNewValue()
    {
        SettingToggleRow row(QStringLiteral("Reminders"), QStringLiteral("Show a quiet reminder."),
                             {.isOn = false});
        row.resize(500, row.sizeHint().height());
        row.show();
        // A spy records only what is emitted after it is built, so it has to exist before the
        // click.
        QSignalSpy toggled(&row, &SettingToggleRow::toggled);
        ToggleSwitch *control = row.toggleSwitch();

        QTest::mouseClick(control, Qt::LeftButton);
        QCOMPARE(toggled.count(), 1);
        // The first emission's first argument is the new value, not the one before the click.
        QCOMPARE(toggled.first().first().toBool(), true);
        QVERIFY(row.isOn());

        // The caller sets the stored value back without hearing itself.
        row.setOn(false);
        QCOMPARE(toggled.count(), 1);
        QVERIFY(!row.isOn());
    }

    void aDisabledRowIgnoresClicksAndKeepsItsValue()
    {
        SettingToggleRow row(QStringLiteral("Full screen"), QStringLiteral("Cover the screen."),
                             {.isOn = true});
        row.show();
        // Disabling the row also disables its child switch, which is where the click is sent. The
        // row starts on, so a click that got through would show as off.
        row.setEnabled(false);
        QSignalSpy toggled(&row, &SettingToggleRow::toggled);
        QTest::mouseClick(row.toggleSwitch(), Qt::LeftButton);
        QCOMPARE(toggled.count(), 0);
        QVERIFY(row.isOn());
    }

    void theSwitchIsTintedWithTheAccentAndEasesAcross()
    {
        SettingToggleRow row(QStringLiteral("Sound"), QStringLiteral("Play a sound."), {.isOn = false});
        row.show();
        ToggleSwitch *control = row.toggleSwitch();
        // Off, the knob sits on the left; on, on the right.
        const QPoint left(4, control->height() / 2);
        // Both points lie 4 pixels in from an end at mid-height, so each falls on the knob or on
        // the bare track, depending on the state.
        const QPoint right(control->width() - 4, control->height() / 2);
        COMPARE_COLOR(Pixels::render(*control).pixelColor(right), Theme::line.resolve(), exact);
        COMPARE_COLOR(Pixels::render(*control).pixelColor(left), Theme::app.resolve(), exact);

        QTest::mouseClick(control, Qt::LeftButton);
        // Setting the animation's time by hand gives the same frame on every machine. Halfway, the
        // left point must match neither the off track nor the on track, which rules out a tint
        // that jumps.
        control->knob().setCurrentTime(control->knob().duration() / 2);
        const QColor halfway = Pixels::render(*control).pixelColor(left);
        QVERIFY(!Pixels::near(halfway, Theme::line.resolve(), Pixels::exact));
        QVERIFY(!Pixels::near(halfway, Theme::accent.resolve(), Pixels::exact));
        // At the end the two points have traded roles: track on the left, knob on the right.
        control->knob().setCurrentTime(control->knob().duration());
        COMPARE_COLOR(Pixels::render(*control).pixelColor(left), Theme::accent.resolve(), exact);
        COMPARE_COLOR(Pixels::render(*control).pixelColor(right), Theme::app.resolve(), exact);
    }

    void aRowBuiltOnShowsItsValueAtOnce()
    {
        SettingToggleRow row(QStringLiteral("Sound"), QStringLiteral("Play a sound."), {.isOn = true});
        row.show();
        // Read straight after showing, with no animation time set: a starting value must not ease
        // in from off.
        QCOMPARE(row.toggleSwitch()->knob().progress(), 1.0);
    }

    void rowIsPaddedTenAboveAndBelow()
    {
        SettingToggleRow row(QStringLiteral("Sound"), QStringLiteral("Play a sound."), {.isOn = true});
        row.resize(500, row.sizeHint().height());
        row.show();
        // Hidden children are left out of this rectangle, so the row is shown first.
        const QRect text = row.childrenRect();
        QCOMPARE(text.top(), 10);
        // QRect::bottom() is the last row inside the rectangle, hence the - 1: in a row 60 high,
        // children spanning 10 to 49 leave 60 - 1 - 49 = 10.
        QCOMPARE(row.height() - 1 - text.bottom(), 10);
    }
};

QTEST_MAIN(tst_SettingToggleRow)
#include "tst_SettingToggleRow.moc"
