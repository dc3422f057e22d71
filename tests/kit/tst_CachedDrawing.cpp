/*
 * Checks that controls which keep their drawing as an image and copy it on later paints still look
 * right. One test compares a first and a second rendering over the same backdrop, another applies
 * a change after a drawing has been kept and expects a new one, and the last changes the scale.
 * The data rows name a Control, which make() turns into a widget, and where needed a Change, a
 * function run on that widget and its window. Eased looks are moved to their end by hand, so no
 * test waits for an animation. The theme is global and is set back to light around each test.
 */
#include "EffectPickerPill.h"
#include "EndControlButton.h"
#include "Pixels.h"
#include "QuietCapsuleButton.h"
#include "ReminderActionButton.h"
#include "RoundControlButton.h"
#include "StatusPill.h"
#include "Theme.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

/// The controls of the full-screen rest, as it builds them, and the see-through looks of the
/// same kinds, which are drawn straight onto the window.
enum class Control {
    round,
    end,
    capsule,
    tintedCapsule,
    disabledCapsule,
    pill,
    selectedPill,
    status,
    reminderAction,
    quietReminderAction
};

// The widget comes without a parent and belongs to the caller: two tests hold it in a unique_ptr,
// while eachChangeRedraws() hands it to a window through its layout.
QWidget *make(Control control)
{
    switch (control) {
    case Control::round:
        return new RoundControlButton(QStringLiteral("pause.fill"), QStringLiteral("Pause"));
    case Control::end:
        return new EndControlButton(QStringLiteral("End"));
    case Control::capsule: {
        auto *exit = new QuietCapsuleButton(QStringLiteral("Exit full screen"), {});
        exit->setSymbol(QStringLiteral("arrow.down.right.and.arrow.up.left"));
        return exit;
    }
    case Control::tintedCapsule:
        return new QuietCapsuleButton(QStringLiteral("Test reminder"),
                                      {.emphasis = QuietCapsuleButton::Emphasis::tinted});
    case Control::disabledCapsule: {
        auto *capsule = new QuietCapsuleButton(QStringLiteral("Reset"), {});
        capsule->setEnabled(false);
        return capsule;
    }
    case Control::pill:
    case Control::selectedPill: {
        auto *pill = new EffectPickerPill(QStringLiteral("waveform"), QStringLiteral("Sound waves"));
        // One branch serves both pills; only the requested enumerator tells whether the pill is
        // selected.
        pill->setSelected(control == Control::selectedPill);
        return pill;
    }
    case Control::status:
        return new StatusPill(QStringLiteral("Resting"), {.active = true});
    case Control::reminderAction:
    case Control::quietReminderAction:
        return new ReminderActionButton(QStringLiteral("Start break"),
                                        {.primary = control == Control::reminderAction});
    }
    return nullptr;
}

// Draws onto a copy, so the same backdrop can be used for several renderings. Only DrawChildren is
// passed: the default flags also paint the window background, which would cover the backdrop that
// the antialiased edges have to blend with.
QImage renderOver(QWidget &widget, const QImage &under)
{
    QImage image = under;
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

/// Ends whatever eased change is under way, as if its time had passed.
void settle(KitButton &button)
{
    // Hover and press are separate transitions and both must be ended. A pill's selection is a
    // third one that this does not touch.
    button.hover().transition().setCurrentTime(button.hover().transition().duration());
    button.press().setCurrentTime(button.press().duration());
}

using Change = std::function<void(QWidget &control, QWidget &window)>;

// Adapts a function for one kind of widget to the common Change signature. The type has to be
// spelled out, as in on<StatusPill>, because it cannot be deduced from a lambda, and the lambda
// may capture nothing, or it would not convert to a function pointer. The cast is unchecked, so
// the row's Control must really make that type.
template <typename Widget> Change on(void (*change)(Widget &))
{
    return [change](QWidget &control, QWidget &) { change(static_cast<Widget &>(control)); };
}

} // namespace

// Lets the two types travel through QVariant in the columns of the test data. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Change)

class tst_CachedDrawing final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Theme::setDark(false); }
    void cleanup() { Theme::setDark(false); }

    void aKeptDrawingLooksAsDrawnDirectly_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qreal>("scale");
        const std::pair<const char *, Control> controls[] = {
            {"round", Control::round},
            {"end", Control::end},
            {"capsule", Control::capsule},
            {"tinted capsule", Control::tintedCapsule},
            {"disabled capsule", Control::disabledCapsule},
            {"pill", Control::pill},
            {"selected pill", Control::selectedPill},
            {"status", Control::status},
            {"reminder action", Control::reminderAction},
            {"quiet reminder action", Control::quietReminderAction},
        };
        // Ten controls, two appearances and two scales make 40 rows.
        for (const auto &[name, control] : controls) {
            for (const bool dark : {false, true}) {
                for (const qreal scale : {1.0, 2.0})
                    QTest::addRow("%s, %s, x%g", name, dark ? "dark" : "light", scale)
                        << control << dark << scale;
            }
        }
    }

    /// Drawn into a transparent image and copied over what lies under it, antialiased edges and
    /// text come out as drawn straight onto it, within the rounding of a blend: a control keeps
    /// its drawing only where its text lies on its own opaque fill.
    void aKeptDrawingLooksAsDrawnDirectly()
    {
        QFETCH(Control, control);
        QFETCH(bool, dark);
        QFETCH(qreal, scale);
        Theme::setDark(dark);
        const std::unique_ptr<QWidget> widget(make(control));
        // Takes the larger of hint and present size in each direction, so neither is cut: a hint
        // of 96 by 46 and a size of 100 by 30 give 100 by 46.
        widget->resize(widget->sizeHint().expandedTo(widget->size()));
        const QImage under = Pixels::backdrop(widget->size(), scale);

        // The order matters: the first rendering of a new control is the reference, and the
        // second, with nothing changed in between, is the one that may come from a kept drawing.
        const QImage direct = renderOver(*widget, under);
        const QImage kept = renderOver(*widget, under);
        // A control that drew nothing would leave the backdrop twice and pass the comparison
        // below.
        QVERIFY(direct != under);
        const int largest = Pixels::largestDifference(direct, kept);
        QVERIFY2(largest <= Pixels::blended, qPrintable(QStringLiteral("off by %1").arg(largest)));
    }

    void eachChangeRedraws_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<Change>("change");
        // The cast inside settle's argument holds for buttons only, so the hover and press changes
        // must not be used in rows for the status pill, which is handled as a StatusPill. Settling
        // makes the later renderings show a finished look and not a moment of the easing.
        const auto hover = [](QWidget &control, QWidget &) {
            QTest::mouseMove(&control, control.rect().center());
            settle(static_cast<KitButton &>(control));
        };
        const auto press = [](QWidget &control, QWidget &) {
            QTest::mousePress(&control, Qt::LeftButton, {}, control.rect().center());
            settle(static_cast<KitButton &>(control));
        };
        // Goes through the line edit and a real Tab key, because a ring is tied to focus that
        // comes from the keyboard; a plain setFocus() on the control would not stand for that.
        const auto keyboardFocus = [](QWidget &control, QWidget &window) {
            auto *before = window.findChild<QLineEdit *>();
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            // On failure this returns from the lambda only. The test itself notices by asking
            // currentTestFailed() after the change.
            QVERIFY(control.hasFocus());
        };
        const auto disable = [](QWidget &control, QWidget &) { control.setEnabled(false); };
        // Needs neither argument, as the appearance is global and reaches the control through
        // Theme.
        const auto darken = [](QWidget &, QWidget &) { Theme::setDark(true); };
        // The size is fixed and not just set, since the layout could put a plain resize back. A
        // control of 68 by 68 becomes 92 by 68.
        const auto widen = [](QWidget &control, QWidget &) {
            control.setFixedSize(control.size() + QSize(24, 0));
        };

        for (const auto &[name, control] :
             {std::pair{"round", Control::round}, std::pair{"end", Control::end},
              std::pair{"capsule", Control::capsule}, std::pair{"selected pill", Control::selectedPill},
              std::pair{"reminder action", Control::reminderAction}}) {
            // Selected, a pill shows no hover.
            if (control != Control::selectedPill)
                QTest::addRow("%s: hover", name) << control << Change(hover);
            QTest::addRow("%s: appearance", name) << control << Change(darken);
            QTest::addRow("%s: keyboard focus", name) << control << Change(keyboardFocus);
            QTest::addRow("%s: size", name) << control << Change(widen);
        }
        // The rows from here on cover what only some kinds have: their own text, symbol, selection
        // or state.
        QTest::newRow("round: text") << Control::round
                                     << on<RoundControlButton>([](RoundControlButton &button) {
                                            button.setText(QStringLiteral("Resume"));
                                        });
        QTest::newRow("round: symbol")
            << Control::round << on<RoundControlButton>([](RoundControlButton &button) {
                   button.setSymbol(QStringLiteral("play.fill"));
               });
        QTest::newRow("end: text") << Control::end << on<EndControlButton>([](EndControlButton &button) {
            button.setText(QStringLiteral("Done"));
        });
        QTest::newRow("capsule: text")
            << Control::capsule << on<QuietCapsuleButton>([](QuietCapsuleButton &button) {
                   button.setText(QStringLiteral("Quitter le plein écran"));
               });
        // make() has already given this capsule the same symbol, so the side it stands on is all
        // that changes.
        QTest::newRow("capsule: symbol side")
            << Control::capsule << on<QuietCapsuleButton>([](QuietCapsuleButton &button) {
                   button.setSymbol(QStringLiteral("arrow.down.right.and.arrow.up.left"),
                                    QuietCapsuleButton::SymbolPlacement::trailing);
               });
        QTest::newRow("reminder action: text")
            << Control::reminderAction << on<ReminderActionButton>([](ReminderActionButton &button) {
                   button.setText(QStringLiteral("Commencer la pause"));
               });
        QTest::newRow("capsule: press") << Control::capsule << Change(press);
        QTest::newRow("capsule: disabled") << Control::capsule << Change(disable);
        QTest::newRow("pill: hover") << Control::pill << Change(hover);
        QTest::newRow("selected pill: deselected")
            << Control::selectedPill << on<EffectPickerPill>([](EffectPickerPill &pill) {
                   // Deselecting starts an eased change of its own, which is moved to its end here
                   // so that the renderings after it are stable.
                   pill.setSelected(false);
                   pill.selection().setCurrentTime(pill.selection().duration());
               });

        QTest::newRow("status: text")
            << Control::status
            << on<StatusPill>([](StatusPill &status) { status.setText(QStringLiteral("Paused")); });
        QTest::newRow("status: inactive")
            << Control::status << on<StatusPill>([](StatusPill &status) { status.setActive(false); });
        QTest::newRow("status: appearance") << Control::status << Change(darken);
    }

    /// A control drawn twice the same keeps the drawing; whatever it is drawn from that
    /// changes shows at once, as a control built in the new state draws it.
    void eachChangeRedraws()
    {
        QFETCH(Control, control);
        QFETCH(Change, change);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(40, 40, 40, 40);
        // Once in the layout, the control is a child of the window and is deleted with it at the
        // end of the test.
        QWidget *widget = make(control);
        layout->addWidget(widget, 0, Qt::AlignCenter);
        // Tab from here gives the control the keyboard focus.
        layout->addWidget(new QLineEdit);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Parks the pointer in the window's margin of 40. If it happened to lie over the control,
        // the drawing before would already be hovered and the hover rows would see no change.
        QTest::mouseMove(&window, QPoint(2, 2));

        // Two equal renderings put the control in the state where a drawing is kept, so the change
        // below has to get past that drawing to show.
        const QImage before = Pixels::render(*widget);
        QCOMPARE(Pixels::render(*widget), before);
        change(*widget, window);
        // A change whose own check failed has only left its function; going on would add
        // misleading failures.
        if (QTest::currentTestFailed())
            return;
        const QImage after = Pixels::render(*widget);
        QVERIFY(after != before);
        // Kept in turn, the new drawing is the one copied.
        QCOMPARE(Pixels::render(*widget), after);
    }

    void aKeptDrawingFollowsTheScale_data()
    {
        QTest::addColumn<Control>("control");
        QTest::newRow("round") << Control::round;
        QTest::newRow("capsule") << Control::capsule;
        QTest::newRow("status") << Control::status;
    }

    /// Moved to a screen of another scale, a control kept at one scale draws at the new one as a
    /// control never drawn before.
    void aKeptDrawingFollowsTheScale()
    {
        QFETCH(Control, control);
        const std::unique_ptr<QWidget> kept(make(control));
        const std::unique_ptr<QWidget> fresh(make(control));
        for (QWidget *widget : {kept.get(), fresh.get()})
            widget->resize(widget->sizeHint().expandedTo(widget->size()));
        // Rendered twice at scale 1 so that a drawing of that scale is kept, while the other
        // control is left undrawn.
        Pixels::render(*kept, 1);
        Pixels::render(*kept, 1);
        // Copying the kept image enlarged would differ from the fresh control here. The repeat
        // below compares the second renderings at scale 2, which may come from drawings kept at
        // that scale.
        QCOMPARE(Pixels::render(*kept, 2), Pixels::render(*fresh, 2));
        QCOMPARE(Pixels::render(*kept, 2), Pixels::render(*fresh, 2));
    }
};

QTEST_MAIN(tst_CachedDrawing)
#include "tst_CachedDrawing.moc"
