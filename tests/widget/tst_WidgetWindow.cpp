/*
 * Drives a real widget window through the mouse and through its clock. The first test presses,
 * moves and releases, and expects either one opened link or a moved window, never both. The second
 * stores a snapshot, advances a fake clock and has the host tick, then compares the window's
 * pixels with a fresh painting of the same entry. Settings go to a temporary directory set up
 * before the tests, and the link catcher lives as long as the test object, so its record has to be
 * emptied between rows.
 */
#include "FakeClock.h"
#include "LinkCatcher.h"
#include "OstrelOpener.h"
#include "OstrelWidgetEntryView.h"
#include "WidgetColorScheme.h"
#include "WidgetData.h"
#include "WidgetHost.h"
#include "WidgetWindow.h"

#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(WidgetFamily)

class tst_WidgetWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pressAndDrag_data();
    void pressAndDrag();
    void eachSecondShowsTheEntryDrawnAfresh_data();
    void eachSecondShowsTheEntryDrawnAfresh();

private:
    // Must outlive the tests, because the directory is deleted together with this object.
    QTemporaryDir m_settings;
    // The desktop's handler of ostrel:// links, which the widget uses without a bus.
    LinkCatcher m_links{QStringLiteral("ostrel")};
};

void tst_WidgetWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Has to run before any settings are opened, since the path applies to QSettings objects
    // created afterwards. Without it the tests would write into the user's own configuration.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void tst_WidgetWindow::pressAndDrag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<bool>("opens");

    // Read from the platform, so the rows sit on either side of the real threshold: with a
    // distance of 10, a move of 9 is still a click and a move of 10 is a drag.
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    QTest::newRow("click") << Qt::LeftButton << QPoint() << true;
    QTest::newRow("a tremor within the drag distance") << Qt::LeftButton << QPoint(distance - 1, 0) << true;
    QTest::newRow("a drag of the drag distance") << Qt::LeftButton << QPoint(0, distance) << false;
    QTest::newRow("a long diagonal drag") << Qt::LeftButton << QPoint(-60, 45) << false;
    QTest::newRow("right click") << Qt::RightButton << QPoint() << false;
    QTest::newRow("right-button drag") << Qt::RightButton << QPoint(-60, 45) << false;
}

void tst_WidgetWindow::pressAndDrag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, drag);
    QFETCH(bool, opens);

    const FakeClock clock;
    const WidgetHost host(clock);
    const WidgetColorScheme colorScheme(QDBusConnection::sessionBus());
    OstrelOpener opener(QDBusConnection::sessionBus());
    WidgetWindow window(host, colorScheme, opener, clock, WidgetFamily::systemSmall);
    const QPoint placed(300, 200);
    window.setPosition(placed);
    window.showOnDesktop();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The catcher is shared by all rows, so a link opened by an earlier click would otherwise be
    // counted here.
    m_links.opened.clear();

    const QPoint pressed(40, 30);
    // Taken in screen coordinates before the window can move. For the diagonal drag the press is
    // at (340, 230) on the screen and the pointer ends at (280, 275).
    const QPoint pointer = window.mapToGlobal(pressed + drag);
    QTest::mousePress(&window, button, {}, pressed);
    QTest::mouseMove(&window, pressed + drag);
    // The pointer stays where it went while the window moves under it.
    QCoreApplication::processEvents();
    // Translated back only now, after the move. With the window dragged to (240, 245), the pointer
    // at (280, 275) is again at (40, 30) inside it, just where it was pressed.
    QTest::mouseRelease(&window, button, {}, window.mapFromGlobal(pointer));
    QCoreApplication::processEvents();

    QCOMPARE(m_links.opened, opens ? QList<QUrl>{QUrl(QStringLiteral("ostrel://open"))} : QList<QUrl>());
    // Where the window system cannot move it (here), the window follows the pointer itself.
    const bool moves = button == Qt::LeftButton && !opens;
    // Retries for a while, because a window's new position may be reported late. The diagonal drag
    // should end at (240, 245); clicks and right-button drags leave the window at (300, 200).
    QTRY_COMPARE(window.position(), moves ? placed + drag : placed);
}

void tst_WidgetWindow::eachSecondShowsTheEntryDrawnAfresh_data()
{
    QTest::addColumn<WidgetFamily>("family");
    QTest::addColumn<double>("secondsLeft");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("steps");

    // The half seconds keep each sample away from a change of digit, so a tiny rounding error in
    // the time cannot alter the text.
    QTest::newRow("small, one digit") << WidgetFamily::systemSmall << 125.5 << 1.0 << 1;
    QTest::newRow("medium, a minute carries") << WidgetFamily::systemMedium << 119.5 << 1.0 << 1;
    QTest::newRow("medium, ten seconds at once") << WidgetFamily::systemMedium << 95.5 << 10.0 << 1;
    // Digits come back in places they were drawn in before.
    QTest::newRow("small, seconds come round") << WidgetFamily::systemSmall << 75.5 << 1.0 << 25;
    // Thirty steps of 7 s cover 210 s, so this row also runs past zero: after step 27 the break
    // lies 3.5 s in the past.
    QTest::newRow("medium, minutes come round") << WidgetFamily::systemMedium << 185.5 << 7.0 << 30;
    // Starts a little over 1:05:05 before the break, so the minutes change during the 15 steps
    // while the hour stays.
    QTest::newRow("large, hours long") << WidgetFamily::systemLarge << 3905.5 << 1.0 << 15;
    QTest::newRow("large, the last hour drops a digit") << WidgetFamily::systemLarge << 3599.5 << 1.0 << 15;
}

// The window draws only the countdown's changes each second over what it keeps: what it shows
// must be the entry drawn afresh at that moment.
void tst_WidgetWindow::eachSecondShowsTheEntryDrawnAfresh()
{
    QFETCH(WidgetFamily, family);
    QFETCH(double, secondsLeft);
    QFETCH(double, step);
    QFETCH(int, steps);

    const Date start(750'000'000);
    WidgetSnapshot snapshot;
    snapshot.updatedAt = start;
    snapshot.nextBreakDate = start + secondsLeft;
    snapshot.language = AppLanguage::english;
    snapshot.practiceID = QStringLiteral("breath");
    snapshot.practiceTitle = QStringLiteral("Breathing");
    // The snapshot reaches the host through the store, not as an argument, so it is saved before
    // the host is built.
    QVERIFY(WidgetData::save(snapshot));
    FakeClock clock(start);
    WidgetHost host(clock);
    const WidgetColorScheme colorScheme(QDBusConnection::sessionBus());
    OstrelOpener opener(QDBusConnection::sessionBus());
    WidgetWindow window(host, colorScheme, opener, clock, family);
    window.showOnDesktop();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (int done = 1; done <= steps; ++done) {
        // The clock moves first, so that the redraw set off by the tick already sees the new time.
        clock.advance(step);
        Q_EMIT host.tick();
        QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        // A grabbed image holds device pixels; the ratio gives both images the same logical size,
        // and the painter below scales its drawing by it.
        shown.setDevicePixelRatio(window.devicePixelRatio());
        // Takes over size and format from the grab, because images of different formats would not
        // compare equal.
        QImage fresh(shown.size(), shown.format());
        fresh.setDevicePixelRatio(window.devicePixelRatio());
        {
            QPainter painter(&fresh);
            // Paints the whole entry at the clock's current time, with none of the pixels the
            // window has kept from earlier seconds.
            OstrelWidgetEntryView{host.currentEntry(), family, WidgetTheme(colorScheme.colorScheme()),
                                  clock.now()}
                .paint(painter, QRectF(QPointF(), widgetFamilySize(family)));
        }
        QVERIFY2(shown == fresh, qPrintable(QStringLiteral("after %1 s").arg(step * done)));
    }
}

QTEST_MAIN(tst_WidgetWindow)
#include "tst_WidgetWindow.moc"
