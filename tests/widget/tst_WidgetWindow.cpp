#include "FakeClock.h"
#include "LinkCatcher.h"
#include "OstrelOpener.h"
#include "WidgetColorScheme.h"
#include "WidgetHost.h"
#include "WidgetWindow.h"

#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

class tst_WidgetWindow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pressAndDrag_data();
    void pressAndDrag();

private:
    QTemporaryDir m_settings;
    // The desktop's handler of ostrel:// links, which the widget uses without a bus.
    LinkCatcher m_links{QStringLiteral("ostrel")};
};

void tst_WidgetWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void tst_WidgetWindow::pressAndDrag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<bool>("opens");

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
    m_links.opened.clear();

    const QPoint pressed(40, 30);
    const QPoint pointer = window.mapToGlobal(pressed + drag);
    QTest::mousePress(&window, button, {}, pressed);
    QTest::mouseMove(&window, pressed + drag);
    // The pointer stays where it went while the window moves under it.
    QCoreApplication::processEvents();
    QTest::mouseRelease(&window, button, {}, window.mapFromGlobal(pointer));
    QCoreApplication::processEvents();

    QCOMPARE(m_links.opened, opens ? QList<QUrl>{QUrl(QStringLiteral("ostrel://open"))} : QList<QUrl>());
    // Where the window system cannot move it (here), the window follows the pointer itself.
    const bool moves = button == Qt::LeftButton && !opens;
    QTRY_COMPARE(window.position(), moves ? placed + drag : placed);
}

QTEST_MAIN(tst_WidgetWindow)
#include "tst_WidgetWindow.moc"
