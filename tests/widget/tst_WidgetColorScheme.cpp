/*
 * Checks which source decides between light and dark: the preference from the settings portal or
 * the application's palette. A fake portal on the fixture's connection plays the desktop, while
 * the object under test uses the session bus. Answers and announcements travel over the bus, so
 * the tests wait for them before comparing.
 */
#include "DesktopPalette.h"
#include "FakeSettingsPortal.h"
#include "PortalFixture.h"
#include "WidgetColorScheme.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Scheme = WidgetTheme::ColorScheme;

} // namespace

class tst_WidgetColorScheme final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_fixture.connect()); }

    // The argument means dark, so false brings the light palette back. The palette is shared by
    // the whole process and would otherwise leak into the next row.
    void cleanup() { setDesktopPaletteLightness(false); }

    void thePortalsPreferenceOverThePalette_data()
    {
        QTest::addColumn<QVariant>("portalValue");
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<Scheme>("expected");
        QTest::newRow("no portal, light palette") << QVariant() << false << Scheme::light;
        QTest::newRow("no portal, dark palette") << QVariant() << true << Scheme::dark;
        // The portal's values are unsigned: 0 leaves the choice to the palette, 1 asks for dark
        // and 2 for light.
        QTest::newRow("no preference, dark palette") << QVariant::fromValue(0u) << true << Scheme::dark;
        QTest::newRow("dark over a light palette") << QVariant::fromValue(1u) << false << Scheme::dark;
        QTest::newRow("light over a dark palette") << QVariant::fromValue(2u) << true << Scheme::light;
    }

    void thePortalsPreferenceOverThePalette()
    {
        QFETCH(QVariant, portalValue);
        QFETCH(bool, darkPalette);
        QFETCH(Scheme, expected);
        FakeSettingsPortal portal(m_fixture.desktop());
        portal.colorScheme = portalValue;
        // An invalid value stands for a desktop without a portal, so nothing is published.
        if (portalValue.isValid())
            QVERIFY(portal.publish());
        setDesktopPaletteLightness(darkPalette);

        const WidgetColorScheme scheme(QDBusConnection::sessionBus());
        QVERIFY(PortalFixture::settled(scheme.desktop()));
        QCOMPARE(scheme.colorScheme(), expected);
    }

    void followsThePaletteOnlyWithoutPreference()
    {
        FakeSettingsPortal portal(m_fixture.desktop());
        QVERIFY(portal.publish());
        const WidgetColorScheme scheme(QDBusConnection::sessionBus());
        QVERIFY(PortalFixture::settled(scheme.desktop()));
        QCOMPARE(scheme.colorScheme(), Scheme::light);
        QSignalSpy changed(&scheme, &WidgetColorScheme::changed);

        setDesktopPaletteLightness(true);
        QCOMPARE(scheme.colorScheme(), Scheme::dark);
        QCOMPARE(changed.count(), 1);

        // Once the desktop states a preference, the palette no longer decides.
        QVERIFY(portal.announce(QString::fromLatin1(DesktopColorScheme::colorSchemeKey),
                                QVariant::fromValue(2u)));
        // The announcement must have arrived before the result is read.
        QVERIFY(m_fixture.delivered());
        QCOMPARE(scheme.colorScheme(), Scheme::light);
        QCOMPARE(changed.count(), 2);
        // The palette is dark at this point, so both calls really change it. It ends dark, yet the
        // scheme stays light and no further signal is sent.
        setDesktopPaletteLightness(false);
        setDesktopPaletteLightness(true);
        QCOMPARE(scheme.colorScheme(), Scheme::light);
        QCOMPARE(changed.count(), 2);
    }

private:
    PortalFixture m_fixture;
};

QTEST_MAIN(tst_WidgetColorScheme)
#include "tst_WidgetColorScheme.moc"
