/*
 * Checks how DesktopColorScheme gets its light or dark value, from a settings portal on the
 * session bus or else from the application palette. The portal tests publish a FakePortal on a
 * second bus connection, then build the scheme on the test's own connection and wait for it to
 * settle. Later changes are sent as signals from the portal's connection, and a barrier pass puts
 * their arrival before the checks. After each test the portal's name and object are withdrawn, so
 * that the next starts without one.
 */
#include "BusBarrier.h"
#include "DesktopColorScheme.h"

#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

namespace {
using Scheme = WidgetTheme::ColorScheme;
} // namespace

/// The settings portal as the desktop serves it, on its own connection.
class FakePortal final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // What Read answers with. Setting it sends no signal; change() does that with a value of its
    // own.
    uint colorScheme = 0;
    /// The portal wraps the value in one variant more than it needs; older ones did not.
    bool wrapsTwice = true;

public Q_SLOTS:
    // Must stay scriptable: publish() exports scriptable slots only, so a plain slot would not be
    // callable over the bus.
    Q_SCRIPTABLE QDBusVariant Read(const QString &group, const QString &key)
    {
        Q_UNUSED(group)
        Q_UNUSED(key)
        const QVariant value = QVariant::fromValue(colorScheme);
        // The return type is itself one variant, so a value of 1 leaves as variant(variant(1))
        // when wrapped twice and as variant(1) otherwise.
        return QDBusVariant(wrapsTwice ? QVariant::fromValue(QDBusVariant(value)) : value);
    }
};

class tst_DesktopColorScheme final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void fromPortalValue_data();
    void fromPortalValue();
    void withoutPortalFollowsThePalette();
    void readsThePortal_data();
    void readsThePortal();
    void followsThePortalsChanges();

private:
    void publish(FakePortal &portal);
    void change(const QString &key, uint value);

    // The desktop's side; it keeps its connection so that releasing the name is a round trip.
    QDBusConnection m_portal{QString()};
    BusBarrier m_barrier;
};

void tst_DesktopColorScheme::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test runs on a private session bus");
    QVERIFY(m_barrier.serve(QDBusConnection::sessionBus()));
    m_portal = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    QVERIFY(m_portal.isConnected());
}

// Runs after every test function and every data row, including those that published nothing, so
// the results are not checked.
void tst_DesktopColorScheme::cleanup()
{
    m_portal.unregisterObject(QLatin1StringView(DesktopColorScheme::portalPath));
    m_portal.unregisterService(QLatin1StringView(DesktopColorScheme::portalService));
}

// The portal is not owned by the connection, so the caller keeps it alive while the scheme may
// call it. Call this before building the scheme, whose first reading should find the portal there.
void tst_DesktopColorScheme::publish(FakePortal &portal)
{
    QVERIFY(m_portal.registerService(QLatin1StringView(DesktopColorScheme::portalService)));
    QVERIFY(m_portal.registerObject(QLatin1StringView(DesktopColorScheme::portalPath), &portal,
                                    QDBusConnection::ExportScriptableSlots));
}

void tst_DesktopColorScheme::change(const QString &key, uint value)
{
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1StringView(DesktopColorScheme::portalPath),
                                                     QLatin1StringView(DesktopColorScheme::portalInterface),
                                                     QStringLiteral("SettingChanged"));
    // The signal carries group, key and value, with the value wrapped in a single variant whatever
    // `wrapsTwice` says.
    signal << QString::fromLatin1(DesktopColorScheme::appearanceNamespace) << key
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
    QVERIFY(m_portal.send(signal));
}

void tst_DesktopColorScheme::fromPortalValue_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<std::optional<Scheme>>("expected");
    QTest::newRow("no preference") << 0u << std::optional<Scheme>();
    QTest::newRow("dark") << 1u << std::optional(Scheme::dark);
    QTest::newRow("light") << 2u << std::optional(Scheme::light);
    // A number outside 0 to 2 counts as no preference, giving an empty optional just as 0 does.
    QTest::newRow("unknown") << 7u << std::optional<Scheme>();
}

void tst_DesktopColorScheme::fromPortalValue()
{
    QFETCH(uint, value);
    QFETCH(std::optional<Scheme>, expected);
    QCOMPARE(DesktopColorScheme::fromPortalValue(value), expected);
}

void tst_DesktopColorScheme::withoutPortalFollowsThePalette()
{
    const QString portal = QString::fromLatin1(DesktopColorScheme::portalService);
    if (QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(portal))
        QSKIP("This bus would start a real settings portal");
    const DesktopColorScheme scheme(QDBusConnection::sessionBus());
    QSignalSpy settled(&scheme, &DesktopColorScheme::settled);
    // The reading may be over before the spy is attached; waiting alone would then time out on a
    // signal already sent.
    QVERIFY(scheme.isSettled() || settled.wait());
    QCOMPARE(scheme.colorScheme(), DesktopColorScheme::fromPalette());

    // A dark palette turns it dark.
    QSignalSpy changed(&scheme, &DesktopColorScheme::changed);
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    QGuiApplication::setPalette(dark);
    QCOMPARE(scheme.colorScheme(), Scheme::dark);
    QCOMPARE(changed.count(), 1);
    // The palette belongs to the whole application, so it is put back for later tests. The next
    // check relies on the original being a light one.
    QGuiApplication::setPalette(original);
    QCOMPARE(scheme.colorScheme(), Scheme::light);

    // No connection has this name, so the object is disconnected and the scheme has to be settled
    // as soon as it is built.
    const DesktopColorScheme offline(QDBusConnection(QStringLiteral("not connected")));
    QVERIFY(offline.isSettled());
}

void tst_DesktopColorScheme::readsThePortal_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("wrapsTwice");
    QTest::addColumn<Scheme>("expected");
    QTest::newRow("dark") << 1u << true << Scheme::dark;
    QTest::newRow("dark, wrapped once") << 1u << false << Scheme::dark;
    QTest::newRow("light") << 2u << true << Scheme::light;
    QTest::newRow("no preference: the palette") << 0u << true << DesktopColorScheme::fromPalette();
}

void tst_DesktopColorScheme::readsThePortal()
{
    QFETCH(uint, value);
    QFETCH(bool, wrapsTwice);
    QFETCH(Scheme, expected);
    FakePortal portal;
    portal.colorScheme = value;
    portal.wrapsTwice = wrapsTwice;
    publish(portal);

    const DesktopColorScheme scheme(QDBusConnection::sessionBus());
    QSignalSpy settled(&scheme, &DesktopColorScheme::settled);
    QVERIFY(settled.wait());
    QCOMPARE(scheme.colorScheme(), expected);
}

void tst_DesktopColorScheme::followsThePortalsChanges()
{
    FakePortal portal;
    portal.colorScheme = 1;
    publish(portal);
    const DesktopColorScheme scheme(QDBusConnection::sessionBus());
    QSignalSpy settled(&scheme, &DesktopColorScheme::settled);
    QVERIFY(settled.wait());
    QCOMPARE(scheme.colorScheme(), Scheme::dark);
    QSignalSpy changed(&scheme, &DesktopColorScheme::changed);

    // Another setting of the same group changes nothing.
    change(QStringLiteral("contrast"), 2);
    // Without this round trip a count of 0 could just mean that the signal is still on its way.
    // The value 2 would turn the dark scheme light if the key were ignored.
    QVERIFY(m_barrier.pass(m_portal));
    QCOMPARE(changed.count(), 0);

    change(QString::fromLatin1(DesktopColorScheme::colorSchemeKey), 2);
    QVERIFY(m_barrier.pass(m_portal));
    QCOMPARE(changed.count(), 1);
    // The portal's Read would still answer 1, dark, so light can only have come from the signal's
    // own value.
    QCOMPARE(scheme.colorScheme(), Scheme::light);

    change(QString::fromLatin1(DesktopColorScheme::colorSchemeKey), 1);
    QVERIFY(m_barrier.pass(m_portal));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(scheme.colorScheme(), Scheme::dark);
}

QTEST_MAIN(tst_DesktopColorScheme)
#include "tst_DesktopColorScheme.moc"
