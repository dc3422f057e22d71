/*
 * Drives a break through the full screen rest window and checks that window, controls and model
 * agree. Most cases build a harness, let openDuringBreak start the break and enter full screen,
 * then click controls or move the fake clock and read back the timer, sessions or settings. The
 * two layout cases instead show a FullScreenRestView alone at a chosen size and measure where its
 * parts lie. Apart from initTestCase, each case has its own harness, so no model state passes from
 * one to the next.
 */
#include "CoverGeometry.h"
#include "EffectPickerPill.h"
#include "EndControlButton.h"
#include "FullScreenRestView.h"
#include "FullScreenRestWindow.h"
#include "Localization.h"
#include "PaintCounter.h"
#include "PracticeChip.h"
#include "QuietCapsuleButton.h"
#include "QuietDial.h"
#include "ReminderEffectPainter.h"
#include "ReminderEffectPicker.h"
#include "ReminderEffectStage.h"
#include "RoundControlButton.h"
#include "StatusPill.h"
#include "ThemedLabel.h"
#include "WindowHarness.h"

#include <QPointer>
#include <QTest>

namespace {
using Phase = BreakTimer::Phase;
} // namespace

class tst_FullScreenRestWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coversTheScreenOfTheMainWindow_data();
    void coversTheScreenOfTheMainWindow();
    void repeatedPresentationKeepsTheWindow();
    void pauseAndResume();
    void aTickRepaintsNoUnchangedControl();
    void completionInsideTheWindow_data();
    void completionInsideTheWindow();
    void endingAnActiveBreak_data();
    void endingAnActiveBreak();
    void escapeLeavesFullScreenOnly();
    void effectPickerChangesTheSettingAndTheNextOverlay();
    void followsTheLanguage();
    void headerKeepsClear_data();
    void headerKeepsClear();
    void controlsStayOffTheGround_data();
    void controlsStayOffTheGround();

private:
    /// A running break shown full screen.
    static AppModel &openDuringBreak(WindowHarness &harness)
    {
        // The break starts before full screen is entered, so the window opens on a running timer.
        // Settling comes last, so that callers find the window and its controls in place.
        AppModel &model = harness.start();
        model.startBreak();
        model.enterFullScreenRest();
        WindowHarness::settle();
        return model;
    }
    // Finds a control in the window that is open now, or null when there is none; callers use the
    // result unchecked and so need an open window. Without a name the null QString matches any
    // object name and the first widget of the type is returned. Adding a second widget of that
    // type to the window can therefore change which one a test sees.
    template <typename Widget> static Widget *find(const WindowHarness &harness, const char *name = nullptr)
    {
        FullScreenRestWindow *window = harness.rest->window();
        return window ? window->findChild<Widget *>(name ? QString::fromLatin1(name) : QString()) : nullptr;
    }
    // One button serves as Pause, Resume and Again, so it is looked up by its object name and not
    // by its text.
    static RoundControlButton *toggle(const WindowHarness &harness)
    {
        return find<RoundControlButton>(harness, "toggle");
    }
    // Reads End while a break is under way and Done once it is completed.
    static EndControlButton *end(const WindowHarness &harness)
    {
        return find<EndControlButton>(harness, "end");
    }
};

void tst_FullScreenRestWindow::initTestCase()
{
    // Has to run before the first harness is built, since the model is created after this.
    ModelHarness::isolateStores();
    // The cases place windows on a left and a right screen, so a run with another number of
    // screens stops here with a plain reason.
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void tst_FullScreenRestWindow::coversTheScreenOfTheMainWindow_data()
{
    QTest::addColumn<std::optional<QRect>>("mainWindow");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<qreal>("dial");
    // The dial tells whether the view was laid out for the screen it covers: 342 is 0.38 of a
    // height of 900, and 273.6 is 0.38 of 720.
    QTest::newRow("no main window: the primary screen")
        << std::optional<QRect>() << WindowHarness::left << 342.0;
    QTest::newRow("main window on the right")
        << std::optional<QRect>(QRect(1600, 100, 900, 600)) << WindowHarness::right << 273.6;
    QTest::newRow("main window on the left")
        << std::optional<QRect>(QRect(100, 100, 900, 600)) << WindowHarness::left << 342.0;
}

void tst_FullScreenRestWindow::coversTheScreenOfTheMainWindow()
{
    QFETCH(std::optional<QRect>, mainWindow);
    QFETCH(QRect, frame);
    QFETCH(qreal, dial);

    QWidget main;
    // The controller publishes the object name that marks the main window. In the row without a
    // main window the widget carries the name too but is never shown, and the primary screen is
    // expected.
    main.setObjectName(QLatin1StringView(FullScreenRestWindowController::mainWindowName));
    if (mainWindow) {
        main.setGeometry(*mainWindow);
        main.show();
        WindowHarness::settle();
        // Makes sure the main window really landed on the intended screen; otherwise the checks
        // below would prove nothing about following it.
        QCOMPARE(main.screen(), WindowHarness::screenAt(frame));
    }
    // Built after the main window is in place, because the screen is chosen when full screen is
    // entered in the next step.
    WindowHarness harness;
    openDuringBreak(harness);

    FullScreenRestWindow *window = harness.rest->window();
    QVERIFY(window);
    QVERIFY(harness.rest->isPresented());
    // Comparing the whole list also rules out a second visible rest window, for instance one on
    // the other screen.
    QCOMPARE(WindowHarness::visibleWindows<FullScreenRestWindow>(), QList<FullScreenRestWindow *>{window});
    QCOMPARE(window->geometry(), frame);
    QCOMPARE(QApplication::activeWindow(), window);
    auto *view = qobject_cast<FullScreenRestView *>(window->content());
    QCOMPARE(view->size(), frame.size());
    QCOMPARE(view->dialSize(), dial);
}

void tst_FullScreenRestWindow::repeatedPresentationKeepsTheWindow()
{
    WindowHarness harness;
    AppModel &model = openDuringBreak(harness);
    FullScreenRestWindow *first = harness.rest->window();
    // ignoreMessage must come before the call that logs. It also demands the message: if the
    // second presentation did not try to raise the existing window, the warning would be absent
    // and the test would fail.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    model.enterFullScreenRest();
    QCOMPARE(harness.rest->window(), first);
    QCOMPARE(WindowHarness::visibleWindows<FullScreenRestWindow>().size(), 1);
}

void tst_FullScreenRestWindow::pauseAndResume()
{
    WindowHarness harness;
    AppModel &model = openDuringBreak(harness);
    // Pill and dial are fetched once and read again after the pause, so the window has to update
    // these widgets in place; rebuilding them would leave the pointers dangling.
    auto *pill = find<StatusPill>(harness);
    auto *dial = find<QuietDial>(harness);
    QCOMPARE(toggle(harness)->text(), QStringLiteral("Pause"));
    QCOMPARE(toggle(harness)->symbol(), QStringLiteral("pause.fill"));
    QCOMPARE(pill->text(), QStringLiteral("In progress"));
    QVERIFY(pill->isActive());
    QVERIFY(dial->isRunning());
    QCOMPARE(find<PracticeChip>(harness)->practiceID(), QStringLiteral("breath"));
    QCOMPARE(find<PracticeChip>(harness)->title(), QStringLiteral("Breathing 4–6"));
    QCOMPARE(find<ThemedLabel>(harness)->text(),
             QStringLiteral("Soften your jaw and let your shoulders drop"));

    harness.fakes.tick(40);
    toggle(harness)->click();
    QCOMPARE(model.timer().state().phase, Phase::paused);
    QCOMPARE(toggle(harness)->text(), QStringLiteral("Resume"));
    QCOMPARE(toggle(harness)->symbol(), QStringLiteral("play.fill"));
    QCOMPARE(pill->text(), QStringLiteral("Paused"));
    QVERIFY(!pill->isActive());
    QVERIFY(!dial->isRunning());
    // With 40 seconds gone, 260 remain of a break of 300, and the dial holds that reading while
    // paused.
    QCOMPARE(dial->currentReading().remaining, 260.0);
    QCOMPARE(end(harness)->text(), QStringLiteral("End"));

    toggle(harness)->click();
    QCOMPARE(model.timer().state().phase, Phase::running);
    QCOMPARE(toggle(harness)->symbol(), QStringLiteral("pause.fill"));
    QVERIFY(harness.rest->window());
    // Pausing and resuming neither closes the window nor records a session; that happens when a
    // break completes or is ended.
    QVERIFY(model.sessions().isEmpty());
}

void tst_FullScreenRestWindow::aTickRepaintsNoUnchangedControl()
{
    // Every repaint in front of the effect is a copy to the display of its own, so the ticks of
    // a running break must leave the controls whose looks stay the same alone.
    WindowHarness harness;
    openDuringBreak(harness);
    // The effect's frames repaint what it passes under, on a timer that a busy machine lets fire
    // between the ticks; only what the ticks repaint is counted here.
    find<ReminderEffectStage>(harness)->hide();
    // Lets the repaints caused by opening the window and hiding the effect finish before the
    // counter is attached, so they are not counted.
    WindowHarness::settle();
    PaintCounter paints;
    // The dial is left out, because its reading moves with the time and it may repaint.
    const QList<QWidget *> controls = {find<StatusPill>(harness),
                                       toggle(harness),
                                       end(harness),
                                       find<QuietCapsuleButton>(harness),
                                       find<PracticeChip>(harness),
                                       find<ThemedLabel>(harness)};
    for (QWidget *control : controls)
        control->installEventFilter(&paints);

    for (int tick = 0; tick < 3; ++tick) {
        // Settling after each tick gives that tick's repaints the chance to happen. Qt merges
        // pending updates of a widget, so three ticks in a row could otherwise show up as one
        // repaint.
        harness.fakes.tick(0.2);
        WindowHarness::settle();
    }
    QCOMPARE(paints.count, 0);
}

void tst_FullScreenRestWindow::completionInsideTheWindow_data()
{
    QTest::addColumn<bool>("again");
    QTest::newRow("Done finishes") << false;
    QTest::newRow("Again starts a new break") << true;
}

void tst_FullScreenRestWindow::completionInsideTheWindow()
{
    QFETCH(bool, again);
    WindowHarness harness;
    AppModel &model = openDuringBreak(harness);
    // Moves the clock by the whole length of the break in one step, which has to complete it
    // without a click.
    harness.fakes.tick(AppModel::breakDuration);

    QCOMPARE(model.timer().state().phase, Phase::completed);
    // The session is recorded on completion, before Done or Again is clicked, and the window stays
    // open to offer both.
    QCOMPARE(model.sessions().size(), 1);
    QVERIFY(model.sessions().first().completed);
    QVERIFY(harness.rest->window());
    QCOMPARE(toggle(harness)->text(), QStringLiteral("Again"));
    QCOMPARE(toggle(harness)->symbol(), QStringLiteral("arrow.clockwise"));
    QCOMPARE(end(harness)->text(), QStringLiteral("Done"));
    QCOMPARE(find<StatusPill>(harness)->text(), QStringLiteral("Completed"));
    QVERIFY(!find<StatusPill>(harness)->isActive());

    if (again) {
        toggle(harness)->click();
        QCOMPARE(model.timer().state().phase, Phase::running);
        QVERIFY(harness.rest->window());
    } else {
        // Done closes the window, so from here on find() returns null and the controls must not be
        // looked up again.
        end(harness)->click();
        QCOMPARE(model.timer().state().phase, Phase::ready);
        QCOMPARE(model.section(), AppSection::today);
        QVERIFY(!harness.rest->window());
    }
    // Holds for both rows: Done does not record the break a second time, and the new break started
    // by Again is not recorded while it runs.
    QCOMPARE(model.sessions().size(), 1);
}

void tst_FullScreenRestWindow::endingAnActiveBreak_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
}

void tst_FullScreenRestWindow::endingAnActiveBreak()
{
    QFETCH(bool, paused);
    WindowHarness harness;
    AppModel &model = openDuringBreak(harness);
    // In the paused row the pause follows these 30 seconds, so both rows must end with 30 elapsed
    // seconds.
    harness.fakes.tick(30);
    if (paused)
        toggle(harness)->click();

    end(harness)->click();

    QCOMPARE(model.timer().state().phase, Phase::ready);
    QCOMPARE(model.section(), AppSection::today);
    QVERIFY(!harness.rest->window());
    QVERIFY(WindowHarness::visibleWindows<FullScreenRestWindow>().isEmpty());
    QCOMPARE(model.sessions().size(), 1);
    // Ending early still records a session, marked as not completed. Leaving with Escape, tested
    // below, records none.
    QVERIFY(!model.sessions().first().completed);
    QCOMPARE(model.sessions().first().elapsedSeconds, 30);
}

void tst_FullScreenRestWindow::escapeLeavesFullScreenOnly()
{
    WindowHarness harness;
    AppModel &model = openDuringBreak(harness);
    // The controller lets go of the window at once, while the object itself lives on until closed
    // windows are collected. The QPointer allows both to be checked: hidden first, then deleted.
    const QPointer<FullScreenRestWindow> window = harness.rest->window();
    const int activations = harness.fakes.activations;

    QTest::keyClick(window.data(), Qt::Key_Escape);

    QVERIFY(!harness.rest->window());
    QVERIFY(!window->isVisible());
    // Leaving full screen asks for the application to be activated exactly once more than before.
    QCOMPARE(harness.fakes.activations, activations + 1);
    // Escape closes the window but not the break: the timer runs on and nothing is recorded.
    QCOMPARE(model.timer().state().phase, Phase::running);
    QVERIFY(model.sessions().isEmpty());
    WindowHarness::collectClosedWindows();
    QVERIFY(!window);
}

void tst_FullScreenRestWindow::effectPickerChangesTheSettingAndTheNextOverlay()
{
    WindowHarness harness;
    AppModel &model = openDuringBreak(harness);
    FullScreenRestWindow *window = harness.rest->window();
    // The enum value serves as the index, so the pills must be created in the order in which the
    // effects are declared.
    window->findChildren<EffectPickerPill *>().at(qsizetype(ReminderEffect::pixelPets))->click();

    QCOMPARE(model.settings().reminderEffect, ReminderEffect::pixelPets);
    QVERIFY(harness.backdropShows(window, ReminderEffect::pixelPets));

    // The reminder opens a window of its own after the change, which shows that it takes the
    // effect from the settings and not from the rest window.
    model.endBreak();
    model.previewBreakReminder();
    QVERIFY(harness.backdropShows(harness.reminder->window(), ReminderEffect::pixelPets));
}

void tst_FullScreenRestWindow::followsTheLanguage()
{
    WindowHarness harness;
    AppModel &model = openDuringBreak(harness);
    // The language changes while the window is open, so the texts below must be replaced without
    // reopening it.
    model.setLanguage(AppLanguage::japanese);

    const auto japanese = [](QStringView key) { return Localization::text(key, AppLanguage::japanese); };
    QCOMPARE(find<QuietCapsuleButton>(harness, "exit")->text(), japanese(u"rest.exitFullScreen"));
    QCOMPARE(toggle(harness)->text(), japanese(u"action.pause"));
    QCOMPARE(end(harness)->text(), japanese(u"rest.end"));
    const QList<EffectPickerPill *> pills = harness.rest->window()->findChildren<EffectPickerPill *>();
    // There must be one pill for each effect, with soundRipple first.
    QCOMPARE(pills.size(), qsizetype(allCases<ReminderEffect>().size()));
    QCOMPARE(pills.first()->text(), japanese(u"reminder.effect.soundRipple"));
}

void tst_FullScreenRestWindow::headerKeepsClear_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<bool>("pickerInTheRow");
    // Label widths differ between languages, so the picker must move out of the row at 800 and
    // keep its place from 1280 on in both.
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::japanese}) {
        const QByteArray name = rawValue(language).toLatin1();
        QTest::newRow("800x600 " + name) << QSize(800, 600) << language << false;
        QTest::newRow("1280x720 " + name) << QSize(1280, 720) << language << true;
        QTest::newRow("1440x900 " + name) << QSize(1440, 900) << language << true;
    }
}

void tst_FullScreenRestWindow::headerKeepsClear()
{
    QFETCH(QSize, size);
    QFETCH(AppLanguage, language);
    QFETCH(bool, pickerInTheRow);
    // The language goes into the settings before the harness is built, so the view is created with
    // it and has no switch to handle.
    AppSettings settings = ModelHarness::englishDefaults();
    settings.language = language;
    WindowHarness harness(settings);
    AppModel &model = harness.start();
    model.startBreak();
    // Wide first, so a narrow size has to move the picker out of the row it started in.
    FullScreenRestView view(model, harness.fakes.clock);
    view.resize(1440, 900);
    view.show();
    view.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Delivers the pending layout requests now; the positions measured below could otherwise still
    // be those from before the resize.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // Maps to the coordinates of the view, because widgets with different parents cannot be
    // compared by their own geometry.
    const auto frame = [&view](const QWidget *widget) {
        return QRect(widget->mapTo(&view, QPoint()), widget->size());
    };
    const QRect picker = frame(view.findChild<ReminderEffectPicker *>());
    const QRect exit = frame(view.findChild<QuietCapsuleButton *>(QStringLiteral("exit")));
    const QRect status = frame(view.findChild<StatusPill *>());
    // QTest::toString() hands its text to the caller to delete; a QString owns its own.
    const auto describe = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    QVERIFY2(!picker.intersects(exit),
             qPrintable(QStringLiteral("picker %1, exit %2").arg(describe(picker), describe(exit))));
    QVERIFY(!picker.intersects(status));
    QVERIFY(view.rect().contains(picker));
    // The picker stays centred across the view whether it shares the row or sits apart from it.
    QCOMPARE(picker.center().x(), view.rect().center().x());
    // Centres of even and odd heights round differently, hence the tolerance of one pixel.
    // Comparing with the flag also makes a narrow view fail if the picker is still in the row.
    QCOMPARE(qAbs(picker.center().y() - exit.center().y()) <= 1, pickerInTheRow);
}

void tst_FullScreenRestWindow::controlsStayOffTheGround_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("roomForTheGround");
    QTest::newRow("1280x720") << QSize(1280, 720) << true;
    QTest::newRow("1440x900") << QSize(1440, 900) << true;
    // Too short for both: the content keeps its room and the controls come as low as it needs.
    QTest::newRow("1024x640") << QSize(1024, 640) << false;
    QTest::newRow("800x600") << QSize(800, 600) << false;
}

/// The controls end above the ground line the pets walk on; lifting them squeezes nothing.
void tst_FullScreenRestWindow::controlsStayOffTheGround()
{
    QFETCH(QSize, size);
    QFETCH(bool, roomForTheGround);
    WindowHarness harness;
    AppModel &model = harness.start();
    model.startBreak();
    FullScreenRestView view(model, harness.fakes.clock);
    QVERIFY(WindowHarness::showAt(view, size));

    const auto frame = [&view](const QWidget *widget) { return WindowHarness::frameIn(view, widget); };
    const QRect toggle = frame(view.findChild<RoundControlButton *>(QStringLiteral("toggle")));
    const QRect endButton = frame(view.findChild<EndControlButton *>(QStringLiteral("end")));
    const QRect chip = frame(view.findChild<PracticeChip *>());
    const QRect dial = frame(view.findChild<QuietDial *>());
    const double ground = ReminderEffectPainter::petGroundY(QSizeF(size));
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge below
    // the controls.
    const int lowest = std::max(toggle.bottom(), endButton.bottom()) + 1;
    // With the ground at 0.84 of the height and a clearance of 16, a height of 720 gives 604.8 −
    // 16 = 588.8, and the controls may end at 588 at the lowest. For the short sizes the
    // comparison has to come out false.
    QCOMPARE(lowest <= ground - CoverGeometry::groundClearance, roomForTheGround);
    // Even where the ground cannot be kept clear, the inset at the bottom of the column remains.
    QVERIFY(lowest <= size.height() - CoverGeometry::columnBottomInset);
    QVERIFY(chip.bottom() < toggle.top());
    QVERIFY(dial.bottom() < chip.top());
    // The layout must not shrink the dial to make room. Widget heights are whole pixels, so the
    // wanted size is cut to an integer first: 273.6 asks for at least 273.
    QVERIFY(dial.height() >= int(view.dialSize()));
}

OSTREL_WINDOWS_TEST_MAIN(tst_FullScreenRestWindow)
#include "tst_FullScreenRestWindow.moc"
