/*
 * Checks how an Appearance turns a ThemePreference and the desktop's answer into the application's
 * Theme and palette. The desktop is played by a FakeSettingsPortal published on the connection of
 * one shared fixture, and by an application palette set light or dark beforehand. Where a portal
 * takes part, a test publishes it first, then applies a preference, waits until the appearance's
 * desktop has settled and reads the result from Theme. Later changes are announced through the
 * portal and checked once the fixture reports them delivered. Theme and the application palette
 * are global state, so they are reset before each test.
 */
#include "Appearance.h"
#include "DesktopPalette.h"
#include "FakeSettingsPortal.h"
#include "PortalFixture.h"
#include "Theme.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {

const QString colorSchemeKey = QString::fromLatin1(DesktopColorScheme::colorSchemeKey);

// The setting is an unsigned number, 1 for dark and 2 for light. The remaining answer, 0 for no
// preference, is written out in the one row that needs it.
QVariant portalValue(bool dark)
{
    return QVariant::fromValue(dark ? 1u : 2u);
}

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
    // Runs once before the tests. If the connection fails here, Qt Test runs none of them, so the
    // tests can use the fixture without checking it again.
    void initTestCase() { QVERIFY(m_fixture.connect()); }

    // Runs before each data row too. A row that ends dark would otherwise pass its theme and
    // palette on to the next, whose starting point must be light.
    void init()
    {
        Theme::setDark(false);
        QApplication::setPalette(QApplication::style()->standardPalette());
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
        FakeSettingsPortal portal(m_fixture.desktop());
        // The portal answers the opposite of the forced preference, so an appearance that followed
        // it would fail the checks below in both rows.
        portal.colorScheme = portalValue(!dark);
        QVERIFY(portal.publish());

        // Declared after the portal, so it is destroyed first and the portal outlives it.
        Appearance appearance;
        appearance.apply(preference);
        // Checking before this point would prove little, as the contrary answer might simply not
        // have come yet.
        QVERIFY(PortalFixture::settled(appearance.desktop()));
        QCOMPARE(Theme::isDark(), dark);
        QCOMPARE(appearance.isDark(), dark);
        // Standard controls follow too.
        QCOMPARE(QApplication::palette().color(QPalette::Base), Theme::app.resolve(dark, 1.0));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), Theme::accent.resolve(dark, 1.0));
    }

    void systemTakesThePortalsAnswerWhenItComes_data()
    {
        QTest::addColumn<QVariant>("colorScheme");
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark over a light palette") << portalValue(true) << false << true;
        QTest::newRow("light over a dark palette") << portalValue(false) << true << false;
        // With 0 the portal leaves the choice to the palette, so the dark look taken at first has
        // to stay.
        QTest::newRow("no preference: the dark palette") << QVariant::fromValue(0u) << true << true;
    }

    void systemTakesThePortalsAnswerWhenItComes()
    {
        QFETCH(QVariant, colorScheme);
        QFETCH(bool, darkPalette);
        QFETCH(bool, dark);
        FakeSettingsPortal portal(m_fixture.desktop());
        portal.colorScheme = colorScheme;
        QVERIFY(portal.publish());
        // Must come before apply(), which is expected to read the palette at once.
        setDesktopPaletteLightness(darkPalette);

        Appearance appearance;
        appearance.apply(ThemePreference::system);
        // Until the portal answers, the desktop palette decides; nothing waited for the answer.
        QCOMPARE(Theme::isDark(), darkPalette);
        // Created after apply(), so it counts only what the portal's answer changes, not the first
        // choice made from the palette.
        QSignalSpy changed(&appearance, &Appearance::changed);
        QVERIFY(PortalFixture::settled(appearance.desktop()));
        QCOMPARE(Theme::isDark(), dark);
        // An answer that agrees with the palette is no change: the first two rows expect one
        // signal, the third, dark over dark, expects none.
        QCOMPARE(changed.count(), dark == darkPalette ? 0 : 1);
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
        // No portal is published in this test, so the palette is all there is to decide by.
        setDesktopPaletteLightness(darkPalette);

        Appearance appearance;
        appearance.apply(ThemePreference::system);
        QVERIFY(PortalFixture::settled(appearance.desktop()));
        QCOMPARE(Theme::isDark(), darkPalette);
        // Forcing and releasing the appearance goes back to the desktop's own palette.
        appearance.apply(darkPalette ? ThemePreference::light : ThemePreference::dark);
        // Forcing an appearance replaces the application palette with the theme's colours. Over a
        // dark desktop, light is forced first, and reading that replaced palette here would
        // wrongly give light instead of dark.
        appearance.apply(ThemePreference::system);
        QCOMPARE(Theme::isDark(), darkPalette);
    }

    void systemFollowsChangesOfTheDesktop()
    {
        FakeSettingsPortal portal(m_fixture.desktop());
        portal.colorScheme = portalValue(false);
        QVERIFY(portal.publish());
        Appearance appearance;
        appearance.apply(ThemePreference::system);
        QVERIFY(PortalFixture::settled(appearance.desktop()));
        QVERIFY(!Theme::isDark());
        // Starts counting after the first answer has been taken in, so the counts below run 1,
        // then 2, for the two announcements alone.
        QSignalSpy changed(&appearance, &Appearance::changed);

        QVERIFY(portal.announce(colorSchemeKey, portalValue(true)));
        QVERIFY(m_fixture.delivered());
        QCOMPARE(changed.count(), 1);
        QVERIFY(Theme::isDark());

        QVERIFY(portal.announce(colorSchemeKey, portalValue(false)));
        QVERIFY(m_fixture.delivered());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!Theme::isDark());
    }

    void forcedAppearanceRemembersDesktopChangesForLater()
    {
        FakeSettingsPortal portal(m_fixture.desktop());
        portal.colorScheme = portalValue(false);
        QVERIFY(portal.publish());
        Appearance appearance;
        appearance.apply(ThemePreference::light);
        QVERIFY(PortalFixture::settled(appearance.desktop()));
        QSignalSpy changed(&appearance, &Appearance::changed);

        QVERIFY(portal.announce(colorSchemeKey, portalValue(true)));
        QVERIFY(m_fixture.delivered());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!Theme::isDark());

        // The change announced while light was forced must have been kept: the switch to system is
        // dark at once, with no wait in between, and the portal's read count stays where it was.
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
        // Lets paints still pending from showing the window happen before the count is taken. One
        // arriving later would pass for the repaint that the switch has to cause.
        QCoreApplication::processEvents();
        const int paints = window.paints;
        QSignalSpy changed(&appearance, &Appearance::changed);

        appearance.apply(ThemePreference::dark);
        QCOMPARE(changed.count(), 1);
        // A repaint is delivered through the event loop, so this keeps processing events until the
        // count rises or the time runs out.
        QTRY_VERIFY(window.paints > paints);

        // Applying the preference already in force changes nothing and must not signal again.
        appearance.apply(ThemePreference::dark);
        QCOMPARE(changed.count(), 1);
    }

private:
    // Connected once in initTestCase() and shared by the tests; its desktop connection is what
    // each fake portal is published on.
    PortalFixture m_fixture;
};

// The test class is declared in a source file, so the moc output for its Q_OBJECT has to be
// included below it.
QTEST_MAIN(tst_Appearance)
#include "tst_Appearance.moc"
