/*
 * Exercises the row of effect pills in a real window. Each test begins with a fresh state object
 * and the light look, builds the picker on that state through show(), and reaches single pills by
 * their effect. The flow under test is one way: a click on a pill only emits effectPicked, the
 * owner of the state writes it, and the picker moves its selection when the state changes. One
 * test plays the owner by connecting the signal to the state; others leave it unconnected and only
 * record it. The rest check order, titles, geometry, colours and easing.
 */
#include "EffectPickerPill.h"
#include "Pixels.h"
#include "ReminderEffectPicker.h"
#include "ReminderEffectState.h"
#include "RequiredChild.h"
#include "Theme.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

/// Ends the eased changes under way, as if their time had passed.
void settle(EffectPickerPill &pill)
{
    // Hover and selection are both moved to their last instant, since the fill depends on both and
    // either one under way would give an in-between colour.
    pill.hover().transition().setCurrentTime(pill.hover().transition().duration());
    pill.selection().setCurrentTime(pill.selection().duration());
}

} // namespace

class tst_ReminderEffectPicker final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pills_data();
    void pills();
    void titlesFollowTheLanguage();
    void layout();
    void pickingChangesTheStateThroughTheCallback_data();
    void pickingChangesTheStateThroughTheCallback();
    void tappingTheSelectedPillStillReports();
    void thePickerNeverWritesTheStateItself();
    void looks_data();
    void looks();
    void easings();

private:
    ReminderEffectPicker &show(AppLanguage language = AppLanguage::english);
    EffectPickerPill &pill(ReminderEffect effect) const;
    int selectedCount() const;

    std::unique_ptr<ReminderEffectState> m_state;
    std::unique_ptr<QWidget> m_window;
    ReminderEffectPicker *m_picker = nullptr;
};

void tst_ReminderEffectPicker::init()
{
    Theme::setDark(false);
    m_state = std::make_unique<ReminderEffectState>(ReminderEffect::soundRipple);
}

void tst_ReminderEffectPicker::cleanup()
{
    // The window goes first: it owns the picker, which was given a plain pointer to the state, so
    // the state has to outlive it. m_picker dangles from here until the next show().
    m_window.reset();
    m_state.reset();
    Theme::setDark(false);
}

ReminderEffectPicker &tst_ReminderEffectPicker::show(AppLanguage language)
{
    m_window = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(m_window.get());
    column->setContentsMargins(30, 30, 30, 30);
    // Created without a parent; addWidget() hands it to the window, which deletes it. m_picker
    // only borrows it.
    m_picker = new ReminderEffectPicker(m_state.get(), language);
    column->addWidget(m_picker);
    m_window->show();
    // qFatal ends the run, because the check macros of Qt Test leave with a bare return, which a
    // function returning a reference cannot use.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("window not exposed");
    return *m_picker;
}

EffectPickerPill &tst_ReminderEffectPicker::pill(ReminderEffect effect) const
{
    return *requiredChild<EffectPickerPill>(*m_picker, rawValue(effect));
}

int tst_ReminderEffectPicker::selectedCount() const
{
    const auto pills = m_picker->findChildren<EffectPickerPill *>();
    return int(std::count_if(pills.cbegin(), pills.cend(), [](auto *p) { return p->isSelected(); }));
}

void tst_ReminderEffectPicker::pills_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<ReminderEffect>("effect");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("title");
    QTest::newRow("sound waves") << 0 << ReminderEffect::soundRipple << "waveform"
                                 << "Sound waves";
    QTest::newRow("pixel pals") << 1 << ReminderEffect::pixelPets << "pawprint"
                                << "Pixel pals";
    QTest::newRow("breathing glow") << 2 << ReminderEffect::breathingAura << "circle.dotted"
                                    << "Breathing glow";
    QTest::newRow("fireflies") << 3 << ReminderEffect::fireflies << "sparkles"
                               << "Fireflies";
}

void tst_ReminderEffectPicker::pills()
{
    QFETCH(int, index);
    QFETCH(ReminderEffect, effect);
    QFETCH(QString, symbol);
    QFETCH(QString, title);
    show();
    // findChildren lists the pills in the order of their parent's children, so index checks that
    // order; the x comparison below ties it to the order on screen.
    const QList<EffectPickerPill *> pills = m_picker->findChildren<EffectPickerPill *>();
    QCOMPARE(pills.size(), 4);
    EffectPickerPill *inPlace = pills.at(index);
    QCOMPARE(inPlace, &pill(effect));
    QCOMPARE(inPlace->symbol(), symbol);
    QCOMPARE(inPlace->text(), title);
    QCOMPARE(inPlace->toolTip(), title);
    // Left to right in the order of the effects.
    if (index > 0)
        QCOMPARE_LT(pills.at(index - 1)->x(), inPlace->x());
}

void tst_ReminderEffectPicker::titlesFollowTheLanguage()
{
    show(AppLanguage::french);
    QCOMPARE(pill(ReminderEffect::soundRipple).text(), QStringLiteral("Ondes sonores"));
    QCOMPARE(pill(ReminderEffect::fireflies).toolTip(), QStringLiteral("Lucioles"));
}

void tst_ReminderEffectPicker::layout()
{
    show();
    const EffectPickerPill &first = pill(ReminderEffect::soundRipple);
    const EffectPickerPill &second = pill(ReminderEffect::pixelPets);
    const EffectPickerPill &last = pill(ReminderEffect::fireflies);
    QCOMPARE(first.pos(), QPoint(4, 4));
    // QRect::right() is x + width - 1, hence the + 1 to reach the edge. A first pill 80 px wide
    // starting at 4 has right() = 83, so the second starts at 83 + 1 + 4 = 88, with the same 4 px
    // between pills as around the row.
    QCOMPARE(second.x(), first.geometry().right() + 1 + 4);
    QCOMPARE(m_picker->width(), last.geometry().right() + 1 + 4);
    QCOMPARE(m_picker->height(), first.height() + 8);

    // Padding 10 and 6 around the symbol, a gap of 5 and the title.
    const QFontMetricsF metrics(first.font());
    QCOMPARE(first.font().pixelSize(), 11);
    QCOMPARE(first.font().weight(), QFont::Medium);
    // The 20 is the side padding of 10 taken twice, and the 12 below is 6 above and 6 beneath.
    // Rounding up keeps a fractional text width from being clipped.
    QCOMPARE(first.width(),
             int(std::ceil(EffectPickerPill::symbolSize + 5 + metrics.horizontalAdvance(first.text()) + 20)));
    QCOMPARE(first.height(), int(std::ceil(std::max(metrics.height(), EffectPickerPill::symbolSize) + 12)));
}

void tst_ReminderEffectPicker::pickingChangesTheStateThroughTheCallback_data()
{
    QTest::addColumn<ReminderEffect>("effect");
    for (const ReminderEffect effect : allCases<ReminderEffect>())
        QTest::newRow(qPrintable(rawValue(effect))) << effect;
}

void tst_ReminderEffectPicker::pickingChangesTheStateThroughTheCallback()
{
    QFETCH(ReminderEffect, effect);
    show();
    QCOMPARE(selectedCount(), 1);
    QVERIFY(pill(ReminderEffect::soundRipple).isSelected());
    // The test takes the owner's part: without this connection the click would be reported and the
    // selection stay where it was. In the soundRipple row the target is selected already, and the
    // outcome must be the same.
    connect(m_picker, &ReminderEffectPicker::effectPicked, m_state.get(), &ReminderEffectState::setEffect);

    EffectPickerPill &target = pill(effect);
    QTest::mouseClick(&target, Qt::LeftButton, {}, target.rect().center());
    QCOMPARE(m_state->effect(), effect);
    QVERIFY(target.isSelected());
    QCOMPARE(selectedCount(), 1);
}

void tst_ReminderEffectPicker::tappingTheSelectedPillStillReports()
{
    // Set before show(), so the picker has to take its first selection from the state's current
    // value, not from a change.
    m_state->setEffect(ReminderEffect::breathingAura);
    show();
    QSignalSpy picked(m_picker, &ReminderEffectPicker::effectPicked);
    EffectPickerPill &selected = pill(ReminderEffect::breathingAura);
    QVERIFY(selected.isSelected());
    QTest::mouseClick(&selected, Qt::LeftButton, {}, selected.rect().center());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<ReminderEffect>(), ReminderEffect::breathingAura);
}

void tst_ReminderEffectPicker::thePickerNeverWritesTheStateItself()
{
    show();
    QSignalSpy picked(m_picker, &ReminderEffectPicker::effectPicked);
    EffectPickerPill &other = pill(ReminderEffect::fireflies);
    QTest::mouseClick(&other, Qt::LeftButton, {}, other.rect().center());
    QCOMPARE(picked.count(), 1);
    // Nothing connects the signal to the state here, so a pill that became selected would mean the
    // picker keeps a choice of its own.
    QCOMPARE(m_state->effect(), ReminderEffect::soundRipple);
    QVERIFY(!other.isSelected());

    // The owner's write, wherever it comes from, moves the selection.
    m_state->setEffect(ReminderEffect::pixelPets);
    QVERIFY(pill(ReminderEffect::pixelPets).isSelected());
    QCOMPARE(selectedCount(), 1);
}

void tst_ReminderEffectPicker::looks_data()
{
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true})
        QTest::newRow(dark ? "dark" : "light") << dark;
}

void tst_ReminderEffectPicker::looks()
{
    QFETCH(bool, dark);
    Theme::setDark(dark);
    ReminderEffectPicker &picker = show();
    EffectPickerPill &selected = pill(ReminderEffect::soundRipple);
    EffectPickerPill &other = pill(ReminderEffect::pixelPets);
    // A point of each pill's fill that neither symbol nor title covers: the capsule's left end.
    const auto fillOf = [&](EffectPickerPill &p) {
        // Renders afresh on each call, so it shows the pill as it is at that moment. x = 4 lies
        // within the side padding of 10, before the symbol.
        return Pixels::render(picker).pixelColor(p.mapTo(&picker, QPoint(4, p.height() / 2)));
    };
    const QColor backdrop = Theme::app.resolve(0.82);

    COMPARE_COLOR(fillOf(selected), Pixels::over(Theme::accent.resolve(), backdrop), blended);
    COMPARE_COLOR(fillOf(other), backdrop, blended);
    // The row's edge: the 1-pt line drawn inside the capsule.
    COMPARE_COLOR(Pixels::render(picker).pixelColor(picker.width() / 2, 0),
                  Pixels::over(Theme::line.resolve(), backdrop), blended);

    QTest::mouseMove(&other, other.rect().center());
    QVERIFY(other.hover().isHovered());
    settle(other);
    COMPARE_COLOR(fillOf(other), Pixels::over(Theme::softHover.resolve(), backdrop), blended);

    // Hover does not change the selected pill.
    QTest::mouseMove(&selected, selected.rect().center());
    settle(selected);
    COMPARE_COLOR(fillOf(selected), Pixels::over(Theme::accent.resolve(), backdrop), blended);
    // The pointer has left this pill, so its hover fades out; unsettled, the check could catch a
    // mix of hover fill and backdrop.
    settle(other);
    COMPARE_COLOR(fillOf(other), backdrop, blended);

    // Selection moves with the state and eases in.
    m_state->setEffect(ReminderEffect::pixelPets);
    settle(selected);
    settle(other);
    COMPARE_COLOR(fillOf(other), Pixels::over(Theme::accent.resolve(), backdrop), blended);
    // The pointer still rests on this pill, so once it is no longer selected its hover fill shows,
    // not the bare backdrop.
    COMPARE_COLOR(fillOf(selected), Pixels::over(Theme::softHover.resolve(), backdrop), blended);
}

void tst_ReminderEffectPicker::easings()
{
    show();
    EffectPickerPill &target = pill(ReminderEffect::fireflies);
    QCOMPARE(target.hover().transition().duration(), 120);
    QCOMPARE(target.selection().duration(), 140);

    m_state->setEffect(ReminderEffect::fireflies);
    // Half of the 140 ms, set directly so that the test does not wait for real time. A linear
    // change would be at 0.5 here.
    target.selection().setCurrentTime(70);
    // Ease-out: more than half of the change is done by half of the time.
    QCOMPARE_GT(target.selection().progress(), 0.6);
    QCOMPARE_LT(target.selection().progress(), 1.0);
}

QTEST_MAIN(tst_ReminderEffectPicker)
#include "tst_ReminderEffectPicker.moc"
