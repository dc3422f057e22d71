/*
 * Tests the full-screen break reminder at two levels. Some tests build a BreakReminderView alone
 * to measure its layout at a chosen size and language; the others start a whole model through
 * WindowHarness, open the overlay with previewBreakReminder and look at the window that the
 * reminder controller holds. Closing has two stages: the controller forgets its window at once,
 * while the object itself is deleted later, when collectClosedWindows runs. Tests that look at a
 * closed window therefore keep a QPointer to it and do so before collecting.
 */
#include "BreakReminderView.h"
#include "CoverGeometry.h"
#include "EffectPickerPill.h"
#include "FullScreenRestWindow.h"
#include "QuietDial.h"
#include "ReminderActionButton.h"
#include "ReminderEffectPainter.h"
#include "ReminderEffectState.h"
#include "ReminderPracticeCard.h"
#include "ReminderWindow.h"
#include "ThemedLabel.h"
#include "WindowHarness.h"

#include <QCursor>
#include <QPointer>
#include <QTest>

class tst_BreakReminderWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coversTheScreenUnderThePointer_data();
    void coversTheScreenUnderThePointer();
    void compactBelow820_data();
    void compactBelow820();
    void controlsStayOffTheGround_data();
    void controlsStayOffTheGround();
    void repeatedPresentationKeepsWindowAndContent();
    void keys_data();
    void keys();
    void effectPickerChangesTheSettingAndTheBackdrop();
    void closingOperationsCloseTheOverlay_data();
    void closingOperationsCloseTheOverlay();

private:
    // Needs an open reminder, as the window is dereferenced without a check. The result is null if
    // the window's content is of another type.
    static BreakReminderView *view(const WindowHarness &harness)
    {
        return qobject_cast<BreakReminderView *>(harness.reminder->window()->content());
    }
};

void tst_BreakReminderWindow::initTestCase()
{
    // Comes before any model is created, so that no test touches the user's stores.
    ModelHarness::isolateStores();
    // The placement rows rely on a left and a right screen; with any other setup they would fail
    // for reasons that have nothing to do with the window.
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void tst_BreakReminderWindow::coversTheScreenUnderThePointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<qreal>("dial");

    QTest::newRow("left") << QPoint(700, 450) << WindowHarness::left << false << 243.0;
    QTest::newRow("right") << QPoint(2000, 300) << WindowHarness::right << true << 200.0;
    // Screens do not overlap: the left one ends with column 1439, and x 1440 is the first column
    // of the right one.
    QTest::newRow("on the shared edge") << QPoint(1440, 10) << WindowHarness::right << true << 200.0;
    QTest::newRow("just before the shared edge") << QPoint(1439, 10) << WindowHarness::left << false << 243.0;
    // At this height x 2000 lies on neither screen, so the overlay falls back to the primary one,
    // on the left.
    QTest::newRow("below the short right screen: the primary")
        << QPoint(2000, 800) << WindowHarness::left << false << 243.0;
}

void tst_BreakReminderWindow::coversTheScreenUnderThePointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRect, frame);
    QFETCH(bool, compact);
    QFETCH(qreal, dial);

    WindowHarness harness;
    AppModel &model = harness.start();
    // Placed before the preview, because the screen is picked from the pointer's position when the
    // overlay is presented.
    QCursor::setPos(pointer);
    model.previewBreakReminder();
    WindowHarness::settle();

    ReminderWindow *window = harness.reminder->window();
    QVERIFY(window);
    // Exactly one overlay is visible, and it is the one the controller holds; the other screen
    // stays uncovered.
    QCOMPARE(WindowHarness::visibleWindows<ReminderWindow>(), QList<ReminderWindow *>{window});
    QCOMPARE(window->geometry(), frame);
    QCOMPARE(window->screen(), WindowHarness::screenAt(frame));
    QVERIFY(window->windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(view(harness)->size(), frame.size());
    QCOMPARE(view(harness)->isCompact(), compact);
    QCOMPARE(view(harness)->dialSize(), dial);
}

void tst_BreakReminderWindow::compactBelow820_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("titleSize");
    // The two heights sit right at the threshold: 819 is still compact and 820 is already roomy.
    QTest::newRow("819: compact") << 819 << 18 << 34;
    QTest::newRow("820: roomy") << 820 << 24 << 40;
}

void tst_BreakReminderWindow::compactBelow820()
{
    QFETCH(int, height);
    QFETCH(int, spacing);
    QFETCH(int, titleSize);

    ReminderEffectState effect(ReminderEffect::soundRipple);
    FakeClock clock(ModelHarness::morning());
    BreakReminderView view(Practice::with(u"breath"), AppLanguage::english, effect, {}, clock);
    view.resize(1440, height);
    view.show();
    WindowHarness::settle();

    auto *title = view.findChild<ThemedLabel *>(QStringLiteral("title"));
    QCOMPARE(title->font().pixelSize(), titleSize);
    // The tightening stays the same in both layouts, although the font size changes.
    QCOMPARE(title->font().letterSpacing(), -1.0);
    // The column's spacing separates the dial from the title block.
    const QWidget *dial = view.findChild<QuietDial *>();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A dial at top 100
    // and 200 high has its bottom at 299; a title block starting at 324 gives 324 - 299 - 1 = 24.
    // Both geometries must be relative to the same parent.
    QCOMPARE(title->parentWidget()->geometry().top() - dial->geometry().bottom() - 1, spacing);
}

void tst_BreakReminderWindow::controlsStayOffTheGround_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<AppLanguage>("language");
    for (const AppLanguage language :
         {AppLanguage::english, AppLanguage::french, AppLanguage::simplifiedChinese}) {
        // Adds the language to the size, so that the six rows get distinct names.
        const QByteArray name = rawValue(language).toLatin1();
        QTest::newRow("1280x720 " + name) << QSize(1280, 720) << language;
        QTest::newRow("1440x900 " + name) << QSize(1440, 900) << language;
    }
}

/// The buttons end above the ground line the pets walk on, and lifting them squeezes nothing.
void tst_BreakReminderWindow::controlsStayOffTheGround()
{
    QFETCH(QSize, size);
    QFETCH(AppLanguage, language);
    ReminderEffectState effect(ReminderEffect::pixelPets);
    FakeClock clock(ModelHarness::morning());
    BreakReminderView view(Practice::with(u"breath"), language, effect, {}, clock);
    QVERIFY(WindowHarness::showAt(view, size));

    // The widgets may sit in different parents, so their frames are converted to the view's
    // coordinates before they are compared.
    const auto frame = [&view](const QWidget *widget) { return WindowHarness::frameIn(view, widget); };
    const QRect start = frame(view.findChild<ReminderActionButton *>(QStringLiteral("start")));
    const QRect snooze = frame(view.findChild<ReminderActionButton *>(QStringLiteral("snooze")));
    const QRect card = frame(view.findChild<ReminderPracticeCard *>());
    const QRect dial = frame(view.findChild<QuietDial *>());
    const double ground = ReminderEffectPainter::petGroundY(QSizeF(size));
    for (const QRect &button : {start, snooze})
        QVERIFY2(
            button.bottom() + 1 <= ground - CoverGeometry::groundClearance,
            qPrintable(QStringLiteral("button ends at %1, ground at %2").arg(button.bottom()).arg(ground)));
    // Lifting the buttons takes room from the column above. These checks make sure that dial, card
    // and buttons still follow one another without overlap, and that the dial keeps the height it
    // asks for, apart from a fraction of a pixel.
    QVERIFY(card.bottom() < start.top());
    QVERIFY(dial.bottom() < card.top());
    QVERIFY(dial.height() >= int(view.dialSize()));
}

void tst_BreakReminderWindow::repeatedPresentationKeepsWindowAndContent()
{
    WindowHarness harness;
    AppModel &model = harness.start();
    model.previewBreakReminder();
    // A QPointer becomes null when its object is deleted, which is how the end of this test tells
    // a deleted window from a hidden one.
    const QPointer<ReminderWindow> first = harness.reminder->window();
    QVERIFY(first);
    auto *card = first->findChild<ReminderPracticeCard *>();
    QCOMPARE(card->practiceID(), QStringLiteral("breath"));
    QCOMPARE(card->title(), QStringLiteral("Breathing 4–6"));
    QCOMPARE(card->detail(),
             QStringLiteral("Inhale for 4 seconds, exhale for 6.\nNo force—just follow the rhythm."));

    model.selectPractice(Practice::with(u"eyes"));
    // The second presentation raises the existing window, which the test platform answers with
    // this warning. It must be announced before the call, and the test fails if the warning does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    model.previewBreakReminder();
    QCOMPARE(harness.reminder->window(), first.data());
    QCOMPARE(first->findChild<ReminderPracticeCard *>(), card);
    // The selection is now eyes, but an overlay that is already open keeps the practice it was
    // opened with.
    QCOMPARE(card->practiceID(), QStringLiteral("breath"));
    QCOMPARE(WindowHarness::visibleWindows<ReminderWindow>().size(), 1);

    // Closing forgets the window: the next presentation is built afresh with the new selection.
    harness.reminder->close();
    // The controller lets go of the window at once, before the object is deleted. After the
    // collection below, first is null as well.
    QVERIFY(!harness.reminder->window());
    QVERIFY(WindowHarness::visibleWindows<ReminderWindow>().isEmpty());
    WindowHarness::collectClosedWindows();
    QVERIFY(!first);
    model.previewBreakReminder();
    QVERIFY(harness.reminder->window());
    QCOMPARE(harness.reminder->window()->findChild<ReminderPracticeCard *>()->practiceID(),
             QStringLiteral("eyes"));
}

void tst_BreakReminderWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("snoozeFocused");
    QTest::addColumn<bool>("starts");
    QTest::newRow("Escape snoozes") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Return starts") << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter starts") << int(Qt::Key_Enter) << false << true;
    // The default action keeps Return even while Tab has moved the focus onto the other button.
    QTest::newRow("Return starts, snooze focused") << int(Qt::Key_Return) << true << true;
}

void tst_BreakReminderWindow::keys()
{
    QFETCH(int, key);
    QFETCH(bool, snoozeFocused);
    QFETCH(bool, starts);

    WindowHarness harness;
    AppModel &model = harness.start();
    // Read before the preview, so that the comparison below also covers a change made by opening
    // the overlay.
    const Date plannedBefore = model.nextBreakDate();
    model.previewBreakReminder();
    WindowHarness::settle();
    const QPointer<ReminderWindow> window = harness.reminder->window();
    QCOMPARE(QApplication::activeWindow(), window.data());
    // Keys normally go to the window itself. With the snooze button focused they are sent to that
    // button, which must not take Return for its own click.
    QWidget *target = window.data();
    if (snoozeFocused) {
        target = window->findChild<ReminderActionButton *>(QStringLiteral("snooze"));
        target->setFocus(Qt::TabFocusReason);
    }

    QTest::keyClick(target, Qt::Key(key));

    QVERIFY(!harness.reminder->window());
    // The controller has already dropped the window, but the object still exists until it is
    // collected, so it can be asked whether it is visible. This check has to stay before
    // collectClosedWindows.
    QVERIFY(!window->isVisible());
    if (starts) {
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::running);
        QCOMPARE(model.section(), AppSection::rest);
        // Starting the break from a preview leaves the planned next break as it was.
        QCOMPARE(model.nextBreakDate(), plannedBefore);
    } else {
        QCOMPARE(model.timer().state().phase, BreakTimer::Phase::ready);
        // Snoozing plans the next break the snooze time from now. The sum is in seconds, and the
        // fake clock does not advance during the test, so the dates can be compared exactly.
        QCOMPARE(model.nextBreakDate(), harness.fakes.clock.now() + double(AppModel::snoozeMinutes * 60));
    }
    WindowHarness::collectClosedWindows();
    QVERIFY(!window);
}

void tst_BreakReminderWindow::effectPickerChangesTheSettingAndTheBackdrop()
{
    WindowHarness harness;
    AppModel &model = harness.start();
    model.previewBreakReminder();
    ReminderWindow *window = harness.reminder->window();
    QVERIFY(harness.backdropShows(window, ReminderEffect::soundRipple));
    // The check for a wrong effect shows that backdropShows can tell effects apart; without it,
    // the later match with fireflies would prove little.
    QVERIFY(!harness.backdropShows(window, ReminderEffect::fireflies));

    const QList<EffectPickerPill *> pills = window->findChildren<EffectPickerPill *>();
    QCOMPARE(pills.size(), qsizetype(allCases<ReminderEffect>().size()));
    // The pill is found by the enum's value, so the pills must be created in the order in which
    // the effects are declared.
    pills.at(qsizetype(ReminderEffect::fireflies))->click();

    QCOMPARE(model.settings().reminderEffect, ReminderEffect::fireflies);
    // Loads the settings file again, which shows that the choice was written at once and not just
    // held in the model.
    QCOMPARE(SettingsPersistence::load(harness.fakes.settingsPath()).reminderEffect,
             ReminderEffect::fireflies);
    QVERIFY(harness.backdropShows(window, ReminderEffect::fireflies));
    QVERIFY(pills.at(qsizetype(ReminderEffect::fireflies))->isSelected());
    // The backdrop changes inside the open overlay; no new window is built for it.
    QCOMPARE(harness.reminder->window(), window);

    // The full-screen rest shows the same effect afterwards.
    window->findChild<QAbstractButton *>(QStringLiteral("start"))->click();
    // The break has to be started first, through the overlay's own button, and the full-screen
    // rest is then entered from it.
    model.enterFullScreenRest();
    QVERIFY(harness.backdropShows(harness.rest->window(), ReminderEffect::fireflies));
}

void tst_BreakReminderWindow::closingOperationsCloseTheOverlay_data()
{
    // The rows spell out this same std::function type, because QTest requires the type streamed in
    // to match its column. Member functions without arguments convert directly, while the setters
    // need a lambda to supply theirs.
    QTest::addColumn<std::function<void(AppModel &)>>("operation");
    QTest::newRow("start from a page") << std::function<void(AppModel &)>(&AppModel::startBreak);
    QTest::newRow("toggle from the menu") << std::function<void(AppModel &)>(&AppModel::toggleTimer);
    QTest::newRow("reminders off") << std::function<void(AppModel &)>(
        [](AppModel &m) { m.setRemindersEnabled(false); });
    QTest::newRow("full-screen reminder off")
        << std::function<void(AppModel &)>([](AppModel &m) { m.setFullScreenReminderEnabled(false); });
}

void tst_BreakReminderWindow::closingOperationsCloseTheOverlay()
{
    QFETCH(std::function<void(AppModel &)>, operation);
    WindowHarness harness;
    AppModel &model = harness.start();
    model.previewBreakReminder();
    QVERIFY(harness.reminder->window());
    // The operation acts on the model alone. That the overlay disappears shows that the controller
    // follows the model's changes, wherever they come from.
    operation(model);
    QVERIFY(!harness.reminder->window());
    QVERIFY(WindowHarness::visibleWindows<ReminderWindow>().isEmpty());
}

OSTREL_WINDOWS_TEST_MAIN(tst_BreakReminderWindow)
#include "tst_BreakReminderWindow.moc"
