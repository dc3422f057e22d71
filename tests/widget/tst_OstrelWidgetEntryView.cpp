/*
 * Pins down what the entry view says and draws at one fixed moment. Small builders make snapshots,
 * and the data functions vary them into rows. The tests hand each row to the view, then check its
 * message, single pixels of the rendered image, or a whole drawing against one put together from
 * two steps. Time is passed in everywhere, so no result depends on when the tests run.
 */
#include "OstrelWidgetEntryView.h"
#include "Pixels.h"
#include "WidgetStrings.h"

#include <QDir>
#include <QTest>

namespace {
using Phase = WidgetSnapshot::BreakPhase;
using Scheme = WidgetTheme::ColorScheme;

// 10:00 in Paris on an ordinary day.
const Date now =
    Date::fromDateTime(QDateTime::fromString(QStringLiteral("2024-03-12T09:00:00Z"), Qt::ISODate));

// A snapshot without a break, its times all relative to now. The last update lies 1800 s back and
// the next break 3600 s ahead, together 5400 s, which is the 90 minutes of the interval. Tests
// take a copy and change single fields, so keep these values in agreement.
WidgetSnapshot idle(AppLanguage language = AppLanguage::english)
{
    WidgetSnapshot snapshot;
    snapshot.updatedAt = now - 1800;
    snapshot.nextBreakDate = now + 3600;
    snapshot.intervalMinutes = 90;
    snapshot.practiceID = QStringLiteral("eyes");
    snapshot.practiceTitle = QStringLiteral("Eyes 20-20-20");
    snapshot.completedCount = 4;
    snapshot.completedMinutes = 20;
    snapshot.language = language;
    return snapshot;
}

// Deadline and remaining seconds state the same 150 s and must change together. Each phase gets
// both, so the paused and completed snapshots carry a deadline too.
WidgetSnapshot withBreak(Phase phase)
{
    WidgetSnapshot snapshot = idle();
    snapshot.breakPhase = phase;
    snapshot.breakDeadline = now + 150;
    snapshot.breakRemainingSeconds = 150;
    return snapshot;
}

// The switch has no default, so a compiler that checks enum switches can point out a family left
// out. The return below it serves values outside the enum.
QString familyName(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall:
        return QStringLiteral("small");
    case WidgetFamily::systemMedium:
        return QStringLiteral("medium");
    case WidgetFamily::systemLarge:
        return QStringLiteral("large");
    }
    return {};
}
} // namespace

class tst_OstrelWidgetEntryView final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messages();
    void renders_data();
    void renders();
    void handedCountdownCompletesTheDrawing_data();
    void handedCountdownCompletesTheDrawing();

private:
    // Folder for the drawn images, filled once by initTestCase(); while it is empty, renders()
    // only checks and saves nothing.
    QString m_renders;
};

void tst_OstrelWidgetEntryView::initTestCase()
{
    // Local times must come out as Paris time whatever zone the machine is in. The constant now is
    // parsed from a UTC text, so it stays the same instant although it is initialised before this
    // line runs.
    qputenv("TZ", "Europe/Paris");
    // Set OSTREL_WIDGET_RENDERS to a folder to look at every image drawn here.
    m_renders = qEnvironmentVariable("OSTREL_WIDGET_RENDERS");
    // mkpath() also creates missing parents and succeeds on a folder that exists, so one folder
    // can serve several runs.
    if (!m_renders.isEmpty())
        QVERIFY(QDir().mkpath(m_renders));
}

void tst_OstrelWidgetEntryView::messages()
{
    const WidgetTheme theme(Scheme::light);
    // Without a snapshot there is no language to go by, so the text is expected in the system's
    // language.
    const OstrelWidgetEntryView empty{{now, std::nullopt}, WidgetFamily::systemSmall, theme, now};
    QCOMPARE(empty.message(), WidgetStrings::text(u"openApp", WidgetStrings::systemLanguage()));

    // The switched-off widget wins over the break: no phase, a running one and a completed one all
    // give the same text, in the snapshot's French and not in the system's language.
    for (const std::optional<Phase> phase :
         {std::optional<Phase>(), std::optional(Phase::running), std::optional(Phase::completed)}) {
        WidgetSnapshot off = idle(AppLanguage::french);
        off.breakPhase = phase;
        off.desktopWidgetEnabled = false;
        const OstrelWidgetEntryView view{{now, off}, WidgetFamily::systemLarge, theme, now};
        QCOMPARE(view.message(), u"Le widget du Bureau est désactivé");
    }
    const OstrelWidgetEntryView shown{{now, idle()}, WidgetFamily::systemMedium, theme, now};
    // A snapshot that can be shown gives no message at all, which is distinct from an empty text.
    QCOMPARE(shown.message(), std::nullopt);
}

void tst_OstrelWidgetEntryView::renders_data()
{
    QTest::addColumn<std::optional<WidgetSnapshot>>("snapshot");

    QTest::newRow("no data") << std::optional<WidgetSnapshot>();
    WidgetSnapshot off = idle();
    off.desktopWidgetEnabled = false;
    QTest::newRow("widget off") << std::optional(off);
    QTest::newRow("idle") << std::optional(idle());
    WidgetSnapshot frenchOff = idle(AppLanguage::french);
    frenchOff.desktopWidgetEnabled = false;
    QTest::newRow("French, widget off") << std::optional(frenchOff);
    WidgetSnapshot japaneseOff = idle(AppLanguage::japanese);
    japaneseOff.desktopWidgetEnabled = false;
    QTest::newRow("Japanese, widget off") << std::optional(japaneseOff);
    QTest::newRow("running") << std::optional(withBreak(Phase::running));
    QTest::newRow("paused") << std::optional(withBreak(Phase::paused));
    QTest::newRow("completed") << std::optional(withBreak(Phase::completed));
    WidgetSnapshot remindersOff = idle();
    remindersOff.remindersEnabled = false;
    remindersOff.nextBreakDate.reset();
    QTest::newRow("reminders off") << std::optional(remindersOff);
    WidgetSnapshot deferred = idle();
    deferred.reminderDeferredByQuietHours = true;
    // Five hours on from 10:00 is 15:00, so the deferred time differs from the idle row's 11:00.
    deferred.nextBreakDate = now + 5 * 3600;
    QTest::newRow("deferred") << std::optional(deferred);
    QTest::newRow("Simplified Chinese") << std::optional(idle(AppLanguage::simplifiedChinese));
    WidgetSnapshot japanese = withBreak(Phase::running);
    japanese.language = AppLanguage::japanese;
    japanese.practiceTitle = QStringLiteral("20-20-20 の目");
    QTest::newRow("Japanese, running") << std::optional(japanese);
    WidgetSnapshot french = idle(AppLanguage::french);
    french.practiceTitle = QStringLiteral("Respiration 4–6");
    french.completedCount = 12;
    french.completedMinutes = 60;
    french.reminderDeferredByQuietHours = true;
    QTest::newRow("French, deferred") << std::optional(french);
    QTest::newRow("Traditional Chinese, paused") << std::optional([] {
        WidgetSnapshot snapshot = withBreak(Phase::paused);
        snapshot.language = AppLanguage::traditionalChinese;
        return snapshot;
    }());
}

void tst_OstrelWidgetEntryView::renders()
{
    QFETCH(std::optional<WidgetSnapshot>, snapshot);
    const OstrelEntry entry{now, snapshot};
    for (const WidgetFamily family :
         {WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge}) {
        for (const Scheme scheme : {Scheme::light, Scheme::dark}) {
            // The last argument is the scale: two pixels a point, hence the doubled family size
            // expected below.
            const QImage image = OstrelWidgetEntryView::render(entry, family, scheme, 2);
            QCOMPARE(image.size(), (widgetFamilySize(family) * 2).toSize());

            // The background fills every corner; the content sets some pixel off it in the accent.
            const WidgetTheme theme(scheme);
            const QSizeF size = widgetFamilySize(family);
            // Positions are in points, like the family's size. Half a point in from two opposite
            // corners ties each surface colour to its own end of the background.
            COMPARE_COLOR(Pixels::at(image, {0.5, 0.5}), theme.surfaceTop(), exact);
            COMPARE_COLOR(Pixels::at(image, {size.width() - 0.5, size.height() - 0.5}), theme.surfaceBottom(),
                          exact);
            bool accent = false;
            // Both loop conditions test the flag, so the scan stops at the first matching pixel.
            for (int y = 0; y < image.height() && !accent; ++y) {
                for (int x = 0; x < image.width() && !accent; ++x)
                    accent = Pixels::near(image.pixelColor(x, y), theme.accent(), Pixels::exact);
            }
            QVERIFY2(accent, "nothing drawn in the accent colour");

            if (!m_renders.isEmpty()) {
                // The row's tag becomes part of a file name: "French, deferred" turns into
                // "French,-deferred", and dropping the comma gives
                // "French-deferred-small-light.png". Tags must stay distinct after this, or one
                // image overwrites another.
                QString name = QStringLiteral("%1-%2-%3.png")
                                   .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'),
                                        familyName(family), scheme == Scheme::dark ? u"dark" : u"light");
                QVERIFY(image.save(QDir(m_renders).filePath(name.remove(u','))));
            }
        }
    }
}

void tst_OstrelWidgetEntryView::handedCountdownCompletesTheDrawing_data()
{
    QTest::addColumn<WidgetFamily>("family");
    QTest::addColumn<WidgetSnapshot>("snapshot");
    for (const WidgetFamily family :
         {WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge}) {
        QTest::addRow("%s, idle", qPrintable(familyName(family))) << family << idle();
        QTest::addRow("%s, break running", qPrintable(familyName(family)))
            << family << withBreak(Phase::running);
    }
}

void tst_OstrelWidgetEntryView::handedCountdownCompletesTheDrawing()
{
    // The window keeps the drawing without its countdown and adds the countdown each second:
    // together they must be the whole drawing at that second.
    QFETCH(WidgetFamily, family);
    QFETCH(WidgetSnapshot, snapshot);
    const OstrelEntry entry{now, snapshot};
    const QSizeF size = widgetFamilySize(family);
    // Both kinds of countdown are still running 37 s on: 3563 s are left to the idle break and 113
    // s of the running one.
    const Date later = now + 37;
    // Both drawings need the same start, as they are compared whole. A new QImage has
    // uninitialised pixels, so the fill cannot be left out.
    const auto canvas = [&] {
        QImage image(size.toSize() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        return image;
    };

    QImage whole = canvas();
    QPainter wholePainter(&whole);
    OstrelWidgetEntryView{entry, family, WidgetTheme(Scheme::light), later}.paint(wholePainter,
                                                                                  QRectF(QPointF(), size));
    wholePainter.end();

    QImage parts = canvas();
    std::optional<WidgetLiveCountdown> live;
    QPainter partsPainter(&parts);
    OstrelWidgetEntryView{entry, family, WidgetTheme(Scheme::light), now, &live}.paint(
        partsPainter, QRectF(QPointF(), size));
    QVERIFY(live);
    // The first step must leave something out; if the images were equal already, the last
    // comparison would prove nothing about the countdown.
    QVERIFY(parts != whole);
    // Only the countdown moves on to the later time. The rest was drawn at now, so the final
    // comparison also shows that nothing else changes within these 37 s.
    live->countdown.now = later;
    live->countdown.paint(partsPainter, live->area);
    partsPainter.end();
    QCOMPARE(parts, whole);
}

// Painting text needs a GUI application object, which this macro creates.
QTEST_MAIN(tst_OstrelWidgetEntryView)
#include "tst_OstrelWidgetEntryView.moc"
