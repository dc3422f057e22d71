#include "BusBarrier.h"
#include "FakeSettingsPortal.h"
#include "WidgetColorScheme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

namespace {
using Scheme = WidgetTheme::ColorScheme;

void setPaletteLightness(bool dark)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
    QGuiApplication::setPalette(palette);
}

bool settle(const WidgetColorScheme &scheme)
{
    QSignalSpy settled(&scheme.desktop(), &DesktopColorScheme::settled);
    return scheme.desktop().isSettled() || settled.wait();
}
} // namespace

class tst_WidgetColorScheme final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_barrier.serve(QDBusConnection::sessionBus()));
        m_desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
        QVERIFY(m_desktop.isConnected());
    }

    void cleanup() { setPaletteLightness(false); }

    void thePortalsPreferenceOverThePalette_data()
    {
        QTest::addColumn<QVariant>("portalValue");
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<Scheme>("expected");
        QTest::newRow("no portal, light palette") << QVariant() << false << Scheme::light;
        QTest::newRow("no portal, dark palette") << QVariant() << true << Scheme::dark;
        QTest::newRow("no preference, dark palette") << QVariant::fromValue(0u) << true << Scheme::dark;
        QTest::newRow("dark over a light palette") << QVariant::fromValue(1u) << false << Scheme::dark;
        QTest::newRow("light over a dark palette") << QVariant::fromValue(2u) << true << Scheme::light;
    }

    void thePortalsPreferenceOverThePalette()
    {
        QFETCH(QVariant, portalValue);
        QFETCH(bool, darkPalette);
        QFETCH(Scheme, expected);
        FakeSettingsPortal portal(m_desktop);
        portal.colorScheme = portalValue;
        if (portalValue.isValid())
            QVERIFY(portal.publish());
        setPaletteLightness(darkPalette);

        const WidgetColorScheme scheme(QDBusConnection::sessionBus());
        QVERIFY(settle(scheme));
        QCOMPARE(scheme.colorScheme(), expected);
    }

    void followsThePaletteOnlyWithoutPreference()
    {
        FakeSettingsPortal portal(m_desktop);
        QVERIFY(portal.publish());
        const WidgetColorScheme scheme(QDBusConnection::sessionBus());
        QVERIFY(settle(scheme));
        QCOMPARE(scheme.colorScheme(), Scheme::light);
        QSignalSpy changed(&scheme, &WidgetColorScheme::changed);

        setPaletteLightness(true);
        QCOMPARE(scheme.colorScheme(), Scheme::dark);
        QCOMPARE(changed.count(), 1);

        // Once the desktop states a preference, the palette no longer decides.
        QVERIFY(portal.announce(QString::fromLatin1(DesktopColorScheme::colorSchemeKey),
                                QVariant::fromValue(2u)));
        QVERIFY(m_barrier.pass(m_desktop));
        QCOMPARE(scheme.colorScheme(), Scheme::light);
        QCOMPARE(changed.count(), 2);
        setPaletteLightness(false);
        setPaletteLightness(true);
        QCOMPARE(scheme.colorScheme(), Scheme::light);
        QCOMPARE(changed.count(), 2);
    }

private:
    QDBusConnection m_desktop{QString()};
    BusBarrier m_barrier;
};

QTEST_MAIN(tst_WidgetColorScheme)
#include "tst_WidgetColorScheme.moc"
