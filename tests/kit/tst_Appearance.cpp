#include "Appearance.h"
#include "Theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

/// The desktop portal's Settings interface, as current portals ("ReadOne") or older ones (only
/// "Read", which wraps the value in one more variant) offer it.
class FakePortal final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    bool hasReadOne = true;
    uint colorScheme = 0;
    int reads = 0;

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        ++reads;
        if (!hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return value(group, key);
    }

    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        return QDBusVariant(QVariant::fromValue(value(group, key)));
    }

private:
    QDBusVariant value(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Not found"));
            return {};
        }
        return QDBusVariant(colorScheme);
    }
};

void announce(const QString &group, const QString &key, uint value)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("SettingChanged"));
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    QDBusConnection::sessionBus().send(signal);
}

/// Hears the portal's change signal alongside the appearance, so a test knows when the
/// appearance has had it too, whether or not it reacted.
class SettingListener final : public QObject
{
    Q_OBJECT

public:
    SettingListener()
    {
        QDBusConnection::sessionBus().connect(service, path, interface, QStringLiteral("SettingChanged"),
                                              this, SLOT(heard()));
    }

    int count = 0;

    bool waitFor(int expected)
    {
        return QTest::qWaitFor([&] { return count >= expected; });
    }

public Q_SLOTS:
    void heard() { ++count; }
};

/// Counts its paint events, to see that a switch repaints open windows.
class PaintCounter final : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class tst_Appearance final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Theme::setDark(false);
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void cleanup()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(path);
        bus.unregisterService(service);
    }

    void forcedAppearanceIgnoresTheDesktop_data()
    {
        QTest::addColumn<ThemePreference>("preference");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << ThemePreference::light << false;
        QTest::newRow("dark") << ThemePreference::dark << true;
    }

    void forcedAppearanceIgnoresTheDesktop()
    {
        QFETCH(ThemePreference, preference);
        QFETCH(bool, dark);
        FakePortal portal;
        portal.colorScheme = dark ? 2 : 1;
        registerPortal(portal);

        Appearance appearance;
        appearance.apply(preference);
        QCOMPARE(Theme::isDark(), dark);
        QCOMPARE(appearance.isDark(), dark);
        QCOMPARE(portal.reads, 0);
        // Standard controls follow too.
        QCOMPARE(QApplication::palette().color(QPalette::Base), Theme::app.resolve(dark, 1.0));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), Theme::accent.resolve(dark, 1.0));
    }

    void systemFollowsThePortal_data()
    {
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<uint>("colorScheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true << 1u << true;
        QTest::newRow("light") << true << 2u << false;
        QTest::newRow("no preference: light palette") << true << 0u << false;
        QTest::newRow("older portal, dark") << false << 1u << true;
        QTest::newRow("older portal, light") << false << 2u << false;
    }

    void systemFollowsThePortal()
    {
        QFETCH(bool, hasReadOne);
        QFETCH(uint, colorScheme);
        QFETCH(bool, dark);
        FakePortal portal;
        portal.hasReadOne = hasReadOne;
        portal.colorScheme = colorScheme;
        registerPortal(portal);

        Appearance appearance;
        appearance.apply(ThemePreference::system);
        QCOMPARE(Theme::isDark(), dark);
    }

    void withoutPortalSystemFollowsThePaletteLightness_data()
    {
        QTest::addColumn<bool>("darkPalette");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void withoutPortalSystemFollowsThePaletteLightness()
    {
        QFETCH(bool, darkPalette);
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, darkPalette ? QColor(30, 30, 30) : QColor(240, 240, 240));
        QApplication::setPalette(palette);

        Appearance appearance;
        appearance.apply(ThemePreference::system);
        QCOMPARE(Theme::isDark(), darkPalette);
        // Forcing and releasing the appearance goes back to the desktop's own palette.
        appearance.apply(darkPalette ? ThemePreference::light : ThemePreference::dark);
        appearance.apply(ThemePreference::system);
        QCOMPARE(Theme::isDark(), darkPalette);
    }

    void systemFollowsChangesOfTheDesktop()
    {
        FakePortal portal;
        portal.colorScheme = 2;
        registerPortal(portal);
        Appearance appearance;
        appearance.apply(ThemePreference::system);
        QVERIFY(!Theme::isDark());
        QSignalSpy changed(&appearance, &Appearance::changed);
        SettingListener listener;

        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
        QVERIFY(listener.waitFor(1));
        QCOMPARE(changed.count(), 1);
        QVERIFY(Theme::isDark());

        // Other settings are none of the appearance's business.
        announce(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 2);
        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 2);
        QVERIFY(listener.waitFor(3));
        QCOMPARE(changed.count(), 1);
        QVERIFY(Theme::isDark());

        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
        QVERIFY(listener.waitFor(4));
        QCOMPARE(changed.count(), 2);
        QVERIFY(!Theme::isDark());
    }

    void forcedAppearanceRemembersDesktopChangesForLater()
    {
        FakePortal portal;
        portal.colorScheme = 2;
        registerPortal(portal);
        Appearance appearance;
        appearance.apply(ThemePreference::system);
        appearance.apply(ThemePreference::light);
        QSignalSpy changed(&appearance, &Appearance::changed);
        SettingListener listener;

        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
        QVERIFY(listener.waitFor(1));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!Theme::isDark());

        const int reads = portal.reads;
        appearance.apply(ThemePreference::system);
        QVERIFY(Theme::isDark());
        QCOMPARE(portal.reads, reads);
    }

    void aSwitchRepaintsOpenWindowsAndSignalsOnce()
    {
        Appearance appearance;
        appearance.apply(ThemePreference::light);
        PaintCounter window;
        window.resize(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const int paints = window.paints;
        QSignalSpy changed(&appearance, &Appearance::changed);

        appearance.apply(ThemePreference::dark);
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY(window.paints > paints);

        appearance.apply(ThemePreference::dark);
        QCOMPARE(changed.count(), 1);
    }

private:
    static void registerPortal(FakePortal &portal)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerObject(path, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(service));
    }
};

QTEST_MAIN(tst_Appearance)
#include "tst_Appearance.moc"
