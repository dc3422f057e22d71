// The tray icon in a real tray host: trayer, an XEmbed tray, on an X server (Xvfb). Without a
// session bus Qt embeds the icon into it, as it does wherever no StatusNotifier host runs.
#include "MenuBarContent.h"
#include "MenuBarLabel.h"
#include "ModelHarness.h"
#include "PanelContrast.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <map>

namespace {

/// The colour most of `image` has: the panel around the icon.
QColor commonest(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

} // namespace

class tst_TrayHost final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void readsOnThePanel_data();
    void readsOnThePanel();

private:
    QString m_trayer;
    QProcess m_host;
};

void tst_TrayHost::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        QSKIP("needs an X server");
    m_trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (m_trayer.isEmpty())
        QSKIP("trayer, the tray host this test runs, is not installed");
    ModelHarness::isolateStores();
}

void tst_TrayHost::cleanup()
{
    m_host.terminate();
    if (!m_host.waitForFinished(5000))
        m_host.kill();
    m_host.waitForFinished();
}

void tst_TrayHost::readsOnThePanel_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::newRow("dark panel, the Xfce default") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("light panel") << QColor(0xF0, 0xF0, 0xF0);
}

void tst_TrayHost::readsOnThePanel()
{
    QFETCH(QColor, panel);
    // A panel of one flat colour along the top edge.
    const QString tint = QStringLiteral("0x") + panel.name().mid(1);
    m_host.start(m_trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                            QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                            QStringLiteral("--height"), QStringLiteral("32"), QStringLiteral("--transparent"),
                            QStringLiteral("true"), QStringLiteral("--alpha"), QStringLiteral("0"),
                            QStringLiteral("--tint"), tint});
    QVERIFY2(m_host.waitForStarted(), qPrintable(m_host.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);

    ModelHarness harness;
    AppModel &model = harness.start();
    MenuBarContent menu(model);
    MenuBarLabel label(model, menu);
    QVERIFY(label.trayIcon().isVisible());

    // What the screen shows in the icon's slot once the host has embedded it in the panel.
    QImage shown;
    const auto embedded = [&] {
        const QRect slot = label.trayIcon().geometry();
        if (slot.isEmpty())
            return false;
        shown = QGuiApplication::primaryScreen()
                    ->grabWindow(0, slot.x(), slot.y(), slot.width(), slot.height())
                    .toImage();
        return PanelContrast::ratio(commonest(shown), panel) < 1.05;
    };
    QTRY_VERIFY_WITH_TIMEOUT(embedded(), 10000);
    const PanelContrast::Reading reading = PanelContrast::read(shown, commonest(shown));
    // What stands out may be the fill inside the outline: allow for the outline's width.
    const int slack = int(std::ceil(reading.markBounds.width() * MenuBarLabel::outlinePerSide)) + 1;
    QVERIFY2(reading.reads(slack), qPrintable(reading.describe()));
    // The whole mark, not a corner of it.
    QVERIFY(reading.markBounds.width() >= MenuBarLabel::iconPoints - 2);
}

QTEST_MAIN(tst_TrayHost)
#include "tst_TrayHost.moc"
