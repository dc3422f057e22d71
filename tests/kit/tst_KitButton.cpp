/*
 * Drives the kit's buttons with mouse and keyboard events and compares rendered pixels with the
 * theme's colours. Each test gets a new window; show() puts a button into its layout, and the
 * window then owns it. Expected fills come from looksOf(), while colorAt() reads the actual fill
 * at a point clear of the label. Looks change through eased transitions, so a test calls settle()
 * after an event before it compares final colours. Other tests cover size hints, the place of a
 * capsule's symbol and the focus ring, which belongs to keyboard focus alone.
 */
#include "EffectPickerPill.h"
#include "EndControlButton.h"
#include "Pixels.h"
#include "PrimaryButton.h"
#include "QuietCapsuleButton.h"
#include "ReminderActionButton.h"
#include "RoundControlButton.h"
#include "SettingPresetPill.h"
#include "Theme.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// The kinds whose fills are compared. Tinted and subtle are the same class, QuietCapsuleButton,
// with different styles.
enum class Kind { primary, tinted, subtle, round, end };

/// The looks of one kind of button: the fill at rest, hovered and pressed, and the opacity of
/// the whole while disabled (1: no disabled look of its own).
struct Looks
{
    // Functions and not colours, so that each is resolved when it is compared, in the appearance
    // set at that moment.
    std::function<QColor()> resting;
    std::function<QColor()> hovered;
    std::function<QColor()> pressed;
    qreal disabledOpacity;
};

// States the expected looks apart from the buttons' own code. A changed look in a button has to be
// changed here as well.
Looks looksOf(Kind kind)
{
    switch (kind) {
    case Kind::primary:
        return {[] { return Theme::accent.resolve(); }, [] { return Theme::accent.resolve(0.9); },
                [] { return Theme::accentPressed.resolve(); }, 0.45};
    case Kind::tinted:
        // The pressed fill lies between the other two: 0.75 at rest, full when hovered, 0.85 when
        // pressed.
        return {[] { return Theme::pale.resolve(0.75); }, [] { return Theme::pale.resolve(); },
                [] { return Theme::pale.resolve(0.85); }, 0.42};
    case Kind::subtle:
        return {[] { return Theme::app.resolve(); }, [] { return Theme::soft.resolve(); },
                [] { return Theme::softHover.resolve(); }, 0.42};
    case Kind::round:
        // No pressed look: a held button stays as hovered.
        return {[] { return Theme::app.resolve(); }, [] { return Theme::pale.resolve(); },
                [] { return Theme::pale.resolve(); }, 1.0};
    // Held and hovered share one fill here as well.
    case Kind::end:
        return {[] { return Theme::app.resolve(); }, [] { return Theme::soft.resolve(); },
                [] { return Theme::soft.resolve(); }, 1.0};
    }
    return {};
}

// Returns a button without a parent; show() passes it on to the window, which deletes it.
KitButton *makeButton(Kind kind)
{
    switch (kind) {
    case Kind::primary:
        return new PrimaryButton(QStringLiteral("Start a break"));
    case Kind::tinted:
        return new QuietCapsuleButton(QStringLiteral("Test reminder"),
                                      {.emphasis = QuietCapsuleButton::Emphasis::tinted});
    case Kind::subtle:
        return new QuietCapsuleButton(QStringLiteral("Reset"),
                                      {.verticalPadding = 5, .horizontalPadding = 10});
    case Kind::round:
        return new RoundControlButton(QStringLiteral("pause.fill"), QStringLiteral("Pause"));
    case Kind::end:
        return new EndControlButton(QStringLiteral("End"));
    }
    return nullptr;
}

/// A point of the fill that no label covers: in the left end of the capsule or circle.
QPoint fillPoint(const QWidget &button)
{
    // Six points in lies beyond the 2.5 points that a pressed primary button shrinks by on each
    // side, and before the text of the subtle capsule, whose padding is 10.
    return {6, button.height() / 2};
}

// Scales the alpha the colour already has instead of replacing it: the tinted fill at 0.75,
// disabled at 0.42, gives 0.315.
QColor times(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * float(opacity));
    return color;
}

/// The painted buttons that take Tab focus, some on an accent fill where an accent ring alone
/// would not show.
enum class Focusable {
    primary,
    end,
    capsule,
    round,
    effectPill,
    selectedEffectPill,
    presetPill,
    selectedPresetPill,
    quietReminderAction,
    reminderAction
};

// Like makeButton(), returns an unparented button for show() to hand over. The selected and
// unselected pills share a branch and differ only in the flag.
KitButton *makeFocusable(Focusable kind)
{
    switch (kind) {
    case Focusable::primary:
        return new PrimaryButton(QStringLiteral("Start a break"));
    case Focusable::end:
        return new EndControlButton(QStringLiteral("End"));
    case Focusable::capsule:
        return new QuietCapsuleButton(QStringLiteral("Reset"),
                                      {.emphasis = QuietCapsuleButton::Emphasis::subtle});
    case Focusable::round:
        return new RoundControlButton(QStringLiteral("pause.fill"), QStringLiteral("Pause"));
    case Focusable::effectPill:
    case Focusable::selectedEffectPill: {
        auto *pill = new EffectPickerPill(QStringLiteral("waveform"), QStringLiteral("Sound waves"));
        pill->setSelected(kind == Focusable::selectedEffectPill);
        return pill;
    }
    case Focusable::presetPill:
    case Focusable::selectedPresetPill: {
        auto *pill = new SettingPresetPill(QStringLiteral("Work day"), {.monospaced = false});
        pill->setSelected(kind == Focusable::selectedPresetPill);
        return pill;
    }
    case Focusable::quietReminderAction:
        return new ReminderActionButton(QStringLiteral("Remind me in 10 min"), {.primary = false});
    case Focusable::reminderAction:
        return new ReminderActionButton(QStringLiteral("Start break"), {.primary = true});
    }
    return nullptr;
}

// Counts pixels that differ at all, with no tolerance. Both images must have the same size, since
// the loops run over the first one only.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

/// Ends whatever eased change is under way, as if its time had passed.
void settle(KitButton &button)
{
    // Without this a colour read right after an event would still be close to the old look, as the
    // easing has hardly begun.
    button.hover().transition().setCurrentTime(button.hover().transition().duration());
    button.press().setCurrentTime(button.press().duration());
}

} // namespace

// Needed for these types as columns of test data, and placed outside the unnamed namespace because
// the macro specialises a Qt template.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Focusable)
Q_DECLARE_METATYPE(QuietCapsuleButton::SymbolPlacement)

class tst_KitButton final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, so no hover, focus or press carries over. The width of 420 less
    // margins of 40 on both sides leaves the 340 points that the shrinking test reckons with, and
    // the margins give the pointer a place off the button.
    void init()
    {
        Theme::setDark(false);
        m_window = std::make_unique<QWidget>();
        m_window->resize(420, 160);
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(40, 40, 40, 40);
    }

    // Deletes the window and the buttons in it while the application still runs; references
    // returned by show() end here.
    void cleanup() { m_window.reset(); }

    void looksFollowThePointer_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("dark");
        // Five kinds in two appearances make ten rows.
        for (const bool dark : {false, true}) {
            const char *appearance = dark ? "dark" : "light";
            QTest::addRow("primary, %s", appearance) << Kind::primary << dark;
            QTest::addRow("tinted capsule, %s", appearance) << Kind::tinted << dark;
            QTest::addRow("subtle capsule, %s", appearance) << Kind::subtle << dark;
            QTest::addRow("round, %s", appearance) << Kind::round << dark;
            QTest::addRow("end, %s", appearance) << Kind::end << dark;
        }
    }

    void looksFollowThePointer()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, dark);
        // Set before the button is made, so that it is shown in the appearance its expected
        // colours are resolved in.
        Theme::setDark(dark);
        const Looks looks = looksOf(kind);
        KitButton &button = show(kind);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);

        COMPARE_COLOR(colorAt(button), looks.resting(), blended);

        QTest::mouseMove(&button, button.rect().center());
        // The hovered flag turns at once and only the colour eases, which is why the flag is
        // checked before settling and the colour after.
        QVERIFY(button.hover().isHovered());
        settle(button);
        COMPARE_COLOR(colorAt(button), looks.hovered(), blended);

        QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
        settle(button);
        COMPARE_COLOR(colorAt(button), looks.pressed(), blended);

        // Released inside the button, the press becomes the one click counted below, and the look
        // goes back to hovered, not to rest, as the pointer is still there.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
        settle(button);
        COMPARE_COLOR(colorAt(button), looks.hovered(), blended);
        QCOMPARE(clicked.count(), 1);

        // The point lies in the window's margin, outside the button.
        QTest::mouseMove(m_window.get(), QPoint(5, 5));
        QVERIFY(!button.hover().isHovered());
        settle(button);
        COMPARE_COLOR(colorAt(button), looks.resting(), blended);
    }

    void hoverEasesOutOverItsDuration_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("duration");
        QTest::newRow("primary") << Kind::primary << 140;
        QTest::newRow("capsule") << Kind::tinted << 120;
        QTest::newRow("round") << Kind::round << 140;
        QTest::newRow("end") << Kind::end << 140;
    }

    void hoverEasesOutOverItsDuration()
    {
        QFETCH(Kind, kind);
        QFETCH(int, duration);
        KitButton &button = show(kind);
        // Starts the hover change, which is then placed at half its time by hand: 70 of 140, or 60
        // of 120 for the capsule.
        QTest::mouseMove(&button, button.rect().center());
        EaseOutTransition &transition = button.hover().transition();
        QCOMPARE(transition.duration(), duration);
        transition.setCurrentTime(duration / 2);
        // Ease-out: more than half of the change is done by half of the time.
        QVERIFY(button.hover().progress() > 0.6);
        QVERIFY(button.hover().progress() < 1);
        const QColor halfway = colorAt(button);
        // The colour must differ from both ends by more than the narrow tolerance, which shows
        // that the fill itself is blended and not only the progress value.
        QVERIFY(!Pixels::near(halfway, looksOf(kind).resting(), Pixels::exact));
        QVERIFY(!Pixels::near(halfway, looksOf(kind).hovered(), Pixels::exact));
    }

    void disabledButtonsShowNoHover_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("primary") << Kind::primary;
        QTest::newRow("tinted capsule") << Kind::tinted;
        QTest::newRow("subtle capsule") << Kind::subtle;
    }

    void disabledButtonsShowNoHover()
    {
        QFETCH(Kind, kind);
        const Looks looks = looksOf(kind);
        KitButton &button = show(kind);
        // Disabled before the pointer arrives, so neither the move nor the click may leave a
        // trace.
        button.setEnabled(false);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);

        QTest::mouseMove(&button, button.rect().center());
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        settle(button);
        // The expected colour is the resting fill faded by the disabled opacity, for primary the
        // accent at 0.45. A hovered fill faded the same way would not match.
        COMPARE_COLOR(colorAt(button), times(looks.resting(), looks.disabledOpacity), blended);
        QCOMPARE(clicked.count(), 0);
    }

    void subtleCapsuleTextTurnsInkOnHover()
    {
        KitButton &button = show(Kind::subtle);
        COMPARE_COLOR(labelColor(button), Theme::secondary.resolve(), blended);
        QTest::mouseMove(&button, button.rect().center());
        settle(button);
        COMPARE_COLOR(labelColor(button), Theme::ink.resolve(), blended);

        // Disabled, the pointer over it changes nothing, the label included.
        button.setEnabled(false);
        // Taken after disabling, with the pointer still over the button, so both images carry the
        // disabled look and only the pointer's place differs.
        const QImage hovered = Pixels::render(button);
        QTest::mouseMove(m_window.get(), QPoint(5, 5));
        settle(button);
        QCOMPARE(Pixels::render(button), hovered);
    }

    void pressedPrimaryShrinksAboutItsCentre()
    {
        KitButton &button = show(Kind::primary);
        // One point in from the left edge, at half height: filled at rest, but within the strip
        // that shrinking clears. 340 times 0.985 is 334.9, which leaves 2.55 on each side.
        const QPoint edge(1, button.height() / 2);
        QCOMPARE(Pixels::render(button).pixelColor(edge).alpha(), 255);
        QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
        settle(button);
        // 0.985 of 340 points leaves 2.5 points clear on each side.
        QCOMPARE(Pixels::render(button).pixelColor(edge).alpha(), 0);
        // Ends the press, so that no button is left held down when the window goes away.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
    }

    void shownAgainAControlStartsFromRest()
    {
        KitButton &button = show(Kind::round);
        QTest::mouseMove(&button, button.rect().center());
        settle(button);
        button.hide();
        // The pointer leaves while the button is hidden, so the button cannot rely on an ordinary
        // leave to drop its hover.
        QTest::mouseMove(m_window.get(), QPoint(5, 5));
        button.show();
        QVERIFY(!button.hover().isHovered());
        // Read without settling: the button must be at rest at once and not ease out of the old
        // hover in view.
        COMPARE_COLOR(colorAt(button), looksOf(Kind::round).resting(), blended);
    }

    // A round button keeps its size whatever its title, while an end button is 96 wide for a short
    // title and grows with a long one.
    void sizes()
    {
        auto *round = new RoundControlButton(QStringLiteral("play.fill"),
                                             QStringLiteral("A title much too long for the circle"));
        QCOMPARE(round->sizeHint(), QSize(68, 68));
        // Has no parent or layout to delete it, unlike the buttons passed to show().
        delete round;

        EndControlButton shortEnd(QStringLiteral("End"));
        QCOMPARE(shortEnd.sizeHint(), QSize(96, 46));
        const QString title = QStringLiteral("Finish this break for today");
        EndControlButton longEnd(title);
        // Rounded up to whole points, as the hint must be to hold the text; the 48 added below is
        // the room at both ends together.
        const int textWidth = int(std::ceil(QFontMetricsF(longEnd.font()).horizontalAdvance(title)));
        QCOMPARE(longEnd.sizeHint(), QSize(textWidth + 48, 46));
    }

    void capsuleSymbolSitsOnItsSide_data()
    {
        QTest::addColumn<QuietCapsuleButton::SymbolPlacement>("placement");
        QTest::addColumn<qreal>("spacing");
        QTest::newRow("leading") << QuietCapsuleButton::SymbolPlacement::leading
                                 << QuietCapsuleButton::leadingSymbolSpacing;
        QTest::newRow("trailing") << QuietCapsuleButton::SymbolPlacement::trailing
                                  << QuietCapsuleButton::trailingSymbolSpacing;
    }

    /// The symbol widens the capsule by its size and spacing and is drawn in its own slot at the
    /// padding on its side: two symbols differ only there, the text does not move.
    void capsuleSymbolSitsOnItsSide()
    {
        QFETCH(QuietCapsuleButton::SymbolPlacement, placement);
        QFETCH(qreal, spacing);
        constexpr qreal padding = 12;
        constexpr qreal symbolSize = 10;
        QuietCapsuleButton button(QStringLiteral("Change"), {.emphasis = QuietCapsuleButton::Emphasis::tinted,
                                                             .verticalPadding = 5,
                                                             .horizontalPadding = padding});
        // Measured before a symbol is set, as the base that the symbol's size and spacing are
        // added to.
        const int plainWidth = button.sizeHint().width();
        button.setSymbol(QStringLiteral("plus"), placement, symbolSize);
        // Size hints are whole numbers while the spacing may be a fraction, so a difference of up
        // to one point is accepted.
        QVERIFY(std::abs(button.sizeHint().width() - (plainWidth + symbolSize + spacing)) <= 1);
        button.resize(button.sizeHint());
        const QImage plus = Pixels::render(button);
        // Same side and size, another shape: whatever differs between the two images belongs to
        // the symbol, so text that moved would show up as well.
        button.setSymbol(QStringLiteral("bell.badge"), placement, symbolSize);
        const QImage bell = Pixels::render(button);

        // Start values that any differing pixel replaces. If there is none, last stays at -1 and
        // the check after the loops fails, so two identical images cannot pass.
        int first = plus.width();
        int last = -1;
        for (int y = 0; y < plus.height(); ++y) {
            for (int x = 0; x < plus.width(); ++x) {
                if (plus.pixel(x, y) != bell.pixel(x, y)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        QVERIFY(last >= 0);
        // Leading, the slot starts at the padding, 12. Trailing, it ends at the padding: a button
        // 100 wide has it from 78 to 88.
        const qreal slotLeft = placement == QuietCapsuleButton::SymbolPlacement::leading
                                   ? padding
                                   : button.width() - padding - symbolSize;
        // One column more on each side is allowed for antialiased edges.
        QVERIFY2(first >= slotLeft - 1 && last <= slotLeft + symbolSize + 1,
                 qPrintable(QStringLiteral("symbols differ in columns %1-%2, slot at %3")
                                .arg(first)
                                .arg(last)
                                .arg(slotLeft)));
    }

    void keyboardFocusShowsARingAndKeysPress_data()
    {
        QTest::addColumn<Focusable>("kind");
        QTest::addColumn<bool>("dark");
        const QList<std::pair<const char *, Focusable>> kinds{
            {"primary", Focusable::primary},
            {"end", Focusable::end},
            {"quiet capsule", Focusable::capsule},
            {"round", Focusable::round},
            {"effect pill", Focusable::effectPill},
            {"selected effect pill", Focusable::selectedEffectPill},
            {"preset pill", Focusable::presetPill},
            {"selected preset pill", Focusable::selectedPresetPill},
            {"quiet reminder action", Focusable::quietReminderAction},
            {"reminder action", Focusable::reminderAction}};
        // Ten buttons in two appearances make 20 rows.
        for (const bool dark : {false, true}) {
            for (const auto &[name, kind] : kinds)
                QTest::addRow("%s, %s", name, dark ? "dark" : "light") << kind << dark;
        }
    }

    /// Tab draws a ring all round the button, Space and Return press it, and a click on it
    /// takes the ring away again while the focus stays.
    void keyboardFocusShowsARingAndKeysPress()
    {
        QFETCH(Focusable, kind);
        QFETCH(bool, dark);
        Theme::setDark(dark);
        // Gives the focus a place to start from. It joins the layout before the button, and Tab
        // leads from it to the button.
        auto *before = new QLineEdit;
        m_window->layout()->addWidget(before);
        KitButton &button = show(makeFocusable(kind));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // Holds the focus while the resting image is taken, so that image shows the button without
        // focus.
        before->setFocus();
        const QImage resting = Pixels::render(button);

        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(button.hasFocus());
        const QImage focused = Pixels::render(button);
        // A ring goes round the whole outline, not a few pixels of it.
        const int changed = differingPixels(resting, focused);
        // The threshold is half the way round the button's rectangle: a round button of 68 by 68
        // must change at least 136 pixels. A small mark or a slight tint at one spot stays below
        // that.
        QVERIFY2(changed >= button.width() + button.height(),
                 qPrintable(QStringLiteral("%1 pixels changed").arg(changed)));

        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);
        // The keypad's Enter is a key of its own in Qt, distinct from Return, and has to press the
        // button too.
        QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicked.count(), 3);
        settle(button);
        // Once the press looks have eased away, the image must equal the focused one exactly:
        // pressing by key leaves the ring in place.
        QCOMPARE(Pixels::render(button), focused);

        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        QCOMPARE(clicked.count(), 4);
        QVERIFY(button.hasFocus());
        // The click left the button hovered, which would differ from the resting image. With the
        // pointer away, a ring that stayed would be the only difference.
        QTest::mouseMove(m_window.get(), QPoint(5, 5));
        settle(button);
        QCOMPARE(Pixels::render(button), resting);
    }

    void aButtonFocusedWithoutTheKeyboardShowsNoRing()
    {
        KitButton &button = show(makeFocusable(Focusable::primary));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        const QImage resting = Pixels::render(button);
        // Focus given by code carries a reason that is not a keyboard one. hasFocus() is checked
        // first, since an unfocused button would match the resting image for the wrong reason.
        button.setFocus(Qt::OtherFocusReason);
        QVERIFY(button.hasFocus());
        QCOMPARE(Pixels::render(button), resting);
    }

private:
    KitButton &show(Kind kind) { return show(makeButton(kind)); }

    // Adding to the layout makes the button a child of the window, so the window deletes it and
    // callers keep only a reference.
    KitButton &show(KitButton *button)
    {
        m_window->layout()->addWidget(button);
        m_window->show();
        // QVERIFY cannot be used here, because it returns without a value and this function has to
        // return a reference.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("the window is not exposed");
        return *button;
    }

    // Renders the button anew on each call, so the colour is that of the moment. A changed state
    // needs no repaint on screen before it is read.
    static QColor colorAt(QWidget &button) { return Pixels::render(button).pixelColor(fillPoint(button)); }

    /// The colour of the text where it covers whole pixels: the darkest pixel of the middle of a
    /// light button.
    static QColor labelColor(QWidget &button)
    {
        const QImage image = Pixels::render(button);
        // Starts from white so that any darker pixel replaces it. On a dark button the light text
        // would be passed over and the fill returned, so this suits the light appearance only.
        QColor darkest = Qt::white;
        for (int y = 0; y < image.height(); ++y) {
            // Only the middle half is searched, columns 85 to 254 of 340, which keeps the outline
            // and the ends of the button out of the result.
            for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (qGray(pixel.rgb()) < qGray(darkest.rgb()))
                    darkest = pixel;
            }
        }
        return darkest;
    }

    // The window of the running test, made in init() and owning the button under test.
    std::unique_ptr<QWidget> m_window;
};

QTEST_MAIN(tst_KitButton)
#include "tst_KitButton.moc"
