/*
 * Runs DesktopColorScheme against a fake settings portal on the session bus and checks the
 * preference it reports, how often it signals a change and when it counts as settled. Each fake is
 * published over the desktop connection that the one PortalFixture holds, while the scheme listens
 * on the session bus. Answers and announcements are asynchronous, so the tests go through the
 * fixture's settled() or delivered() before they compare, except where the point is what happens
 * without the event loop. An empty optional stands for no preference.
 */
#include "DesktopColorScheme.h"
#include "FakeSettingsPortal.h"
#include "PortalFixture.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
using Scheme = DesktopColorScheme::Scheme;
using Preference = std::optional<Scheme>;

const QString colorSchemeKey = QString::fromLatin1(DesktopColorScheme::colorSchemeKey);
// Matches a part of the warning. QTest::ignoreMessage also fails a test whose expected message
// never comes, so using this pattern asserts the warning as well as silencing it.
const QRegularExpression notANumber(QStringLiteral("not a number"));
} // namespace

class tst_DesktopColorScheme final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void followsAPortalThatStartsLater();
    void readsThePortalWithoutWaiting_data();
    void readsThePortalWithoutWaiting();
    void anAnswerInBeforeAWindowShowsIsTakenThen_data();
    void anAnswerInBeforeAWindowShowsIsTakenThen();
    void followsTheColorSchemeAlone();
    void withoutBusSettlesAtOnce();

private:
    PortalFixture m_fixture;
};

void tst_DesktopColorScheme::initTestCase()
{
    // A failure in initTestCase keeps QtTest from running the other slots, so a missing bus shows
    // up here once and not as a failure in each test.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs on a private session bus");
    QVERIFY(m_fixture.connect());
}

// First of all: nothing in this process has used QtDBus's types yet, as in a program just started.
void tst_DesktopColorScheme::followsAPortalThatStartsLater()
{
    const DesktopColorScheme scheme(QDBusConnection::sessionBus());
    // Nobody answers the read at this point, and the scheme has to settle all the same, with no
    // preference.
    QVERIFY(PortalFixture::settled(scheme));
    QCOMPARE(scheme.preference(), Preference());

    FakeSettingsPortal portal(m_fixture.desktop());
    QVERIFY(portal.publish());
    QSignalSpy changed(&scheme, &DesktopColorScheme::changed);
    // The fake's colorScheme field is left alone in this test; the value 1 travels in the
    // announcement.
    QVERIFY(portal.announce(colorSchemeKey, QVariant::fromValue(1u)));
    QVERIFY(m_fixture.delivered());
    QCOMPARE(scheme.preference(), Preference(Scheme::dark));
    QCOMPARE(changed.count(), 1);
}

void tst_DesktopColorScheme::readsThePortalWithoutWaiting_data()
{
    QTest::addColumn<bool>("published");
    QTest::addColumn<bool>("hasReadOne");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Preference>("expected");
    QTest::addColumn<bool>("malformed");
    // QVariant keeps the type of its argument, so these rows carry an unsigned integer. The
    // "signed integer" row calls fromValue(1) directly to get an int instead.
    const auto number = [](uint value) { return QVariant::fromValue(value); };
    QTest::newRow("dark") << true << true << number(1) << Preference(Scheme::dark) << false;
    QTest::newRow("light") << true << true << number(2) << Preference(Scheme::light) << false;
    QTest::newRow("no preference") << true << true << number(0) << Preference() << false;
    QTest::newRow("a value it does not define") << true << true << number(7) << Preference() << false;
    QTest::newRow("older portal: Read, dark")
        << true << false << number(1) << Preference(Scheme::dark) << false;
    QTest::newRow("older portal: Read, light")
        << true << false << number(2) << Preference(Scheme::light) << false;
    QTest::newRow("signed integer") << true << true << QVariant::fromValue(1) << Preference(Scheme::dark)
                                    << false;
    // QVariant could convert "1" to a number, and true as well, yet both rows expect no preference
    // and a warning: the type of the value decides, not whether it can be converted.
    QTest::newRow("a string") << true << true << QVariant(QStringLiteral("1")) << Preference() << true;
    QTest::newRow("a boolean") << true << false << QVariant(true) << Preference() << true;
    // An invalid QVariant stands for a setting the portal does not have. That is an ordinary
    // answer, so unlike a value of the wrong type it brings no warning.
    QTest::newRow("no such setting") << true << true << QVariant() << Preference() << false;
    // The fake still holds 1 here but is never published, so a dark result would have come from
    // somewhere other than the bus.
    QTest::newRow("no portal") << false << true << number(1) << Preference() << false;
}

void tst_DesktopColorScheme::readsThePortalWithoutWaiting()
{
    QFETCH(bool, published);
    QFETCH(bool, hasReadOne);
    QFETCH(QVariant, value);
    QFETCH(Preference, expected);
    QFETCH(bool, malformed);
    FakeSettingsPortal portal(m_fixture.desktop());
    portal.hasReadOne = hasReadOne;
    portal.colorScheme = value;
    if (published)
        QVERIFY(portal.publish());
    // Has to be in place before the event loop runs below, since the warning comes while the
    // answer is handled.
    if (malformed)
        QTest::ignoreMessage(QtWarningMsg, notANumber);

    const DesktopColorScheme scheme(QDBusConnection::sessionBus());
    // Attached after construction and still early enough: no answer is handled before settled()
    // runs the event loop.
    QSignalSpy changed(&scheme, &DesktopColorScheme::changed);
    // The answer comes through the event loop: constructing it waited for nothing.
    QVERIFY(!scheme.isSettled());
    QVERIFY(PortalFixture::settled(scheme));
    QCOMPARE(scheme.preference(), expected);
    // The preference starts out empty, so an answer that leaves it empty is no change: 1 gives
    // dark and one signal, 7 gives no preference and none.
    QCOMPARE(changed.count(), expected ? 1 : 0);
}

void tst_DesktopColorScheme::anAnswerInBeforeAWindowShowsIsTakenThen_data()
{
    QTest::addColumn<bool>("hasReadOne");
    QTest::newRow("current portal") << true;
    QTest::newRow("older portal") << false;
}

void tst_DesktopColorScheme::anAnswerInBeforeAWindowShowsIsTakenThen()
{
    QFETCH(bool, hasReadOne);
    // The portal answers from a thread of its own, as another process would, while this thread
    // stays out of its event loop.
    QThread desktopThread;
    desktopThread.start();
    FakeSettingsPortal portal(m_fixture.desktop());
    portal.hasReadOne = hasReadOne;
    portal.colorScheme = QVariant::fromValue(1u);
    // The fields are set before the move, while this thread alone uses the object. Publishing
    // comes after it, when the portal already belongs to the thread that will answer.
    portal.moveToThread(&desktopThread);
    // Declared after the thread and the portal, so it runs before either is destroyed, also when a
    // failed check returns early. The thread has then ended before the portal goes, and a QThread
    // must not be destroyed while it runs.
    const auto stopDesktop = qScopeGuard([&desktopThread] {
        desktopThread.quit();
        desktopThread.wait();
    });
    QVERIFY(portal.publish());

    const DesktopColorScheme scheme(QDBusConnection::sessionBus());
    // A blocking round trip: the portal's answers to the reads, sent before its answer to this, are in.
    QDBusMessage roundTrip = QDBusMessage::createMethodCall(
        QLatin1StringView(DesktopColorScheme::portalService),
        QLatin1StringView(DesktopColorScheme::portalPath),
        QLatin1StringView(DesktopColorScheme::portalInterface), QStringLiteral("Read"));
    // Asks for a different setting and drops the reply: just the order of the answers matters.
    roundTrip << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("contrast");
    // QDBus::Block waits without running this thread's event loop, so the answers can arrive but
    // are not handled yet. The empty preference below shows that.
    QDBusConnection::sessionBus().call(roundTrip, QDBus::Block);
    QCOMPARE(scheme.preference(), Preference());

    QEvent show(QEvent::Show);
    // sendEvent delivers at once, with no event loop involved. The receiver is this test object
    // and no window, so it is the Show event passing through the application that makes the scheme
    // take the waiting answer.
    QCoreApplication::sendEvent(this, &show);
    QCOMPARE(scheme.preference(), Preference(Scheme::dark));
    QVERIFY(scheme.isSettled());
}

void tst_DesktopColorScheme::followsTheColorSchemeAlone()
{
    FakeSettingsPortal portal(m_fixture.desktop());
    portal.colorScheme = QVariant::fromValue(1u);
    QVERIFY(portal.publish());
    const DesktopColorScheme scheme(QDBusConnection::sessionBus());
    QVERIFY(PortalFixture::settled(scheme));
    QCOMPARE(scheme.preference(), Preference(Scheme::dark));
    // Attached once the first answer is in, so the counts below start from 0 and cover
    // announcements alone.
    QSignalSpy changed(&scheme, &DesktopColorScheme::changed);

    // Other settings, and the same key of another group, change nothing.
    QVERIFY(portal.announce(QStringLiteral("contrast"), QVariant::fromValue(2u)));
    QVERIFY(portal.announce(colorSchemeKey, QVariant::fromValue(2u),
                            QStringLiteral("org.gnome.desktop.interface")));
    QVERIFY(m_fixture.delivered());
    // Both announcements carried 2 while the scheme stood at dark, so taking either by mistake
    // would have turned it light and raised this count.
    QCOMPARE(changed.count(), 0);

    QVERIFY(portal.announce(colorSchemeKey, QVariant::fromValue(2u)));
    QVERIFY(m_fixture.delivered());
    QCOMPARE(scheme.preference(), Preference(Scheme::light));
    QCOMPARE(changed.count(), 1);

    // A value that is no number states no preference, and says so.
    QTest::ignoreMessage(QtWarningMsg, notANumber);
    QVERIFY(portal.announce(colorSchemeKey, QStringLiteral("dark")));
    QVERIFY(m_fixture.delivered());
    QCOMPARE(scheme.preference(), Preference());
    // Going from light to no preference is a change too, so it is signalled like the others.
    QCOMPARE(changed.count(), 2);

    QVERIFY(portal.announce(colorSchemeKey, QVariant::fromValue(1u)));
    QVERIFY(m_fixture.delivered());
    QCOMPARE(scheme.preference(), Preference(Scheme::dark));
    QCOMPARE(changed.count(), 3);
}

void tst_DesktopColorScheme::withoutBusSettlesAtOnce()
{
    // No connection was ever opened under this name, so the object is a disconnected one. With
    // nobody to ask, the scheme is settled as soon as its constructor returns.
    const DesktopColorScheme scheme(QDBusConnection(QStringLiteral("not connected")));
    QVERIFY(scheme.isSettled());
    QCOMPARE(scheme.preference(), Preference());
}

QTEST_GUILESS_MAIN(tst_DesktopColorScheme)
#include "tst_DesktopColorScheme.moc"
