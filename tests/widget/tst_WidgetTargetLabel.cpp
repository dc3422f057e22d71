/*
 * Checks which text the widget's small label shows for a snapshot, when a moon stands beside it
 * and how much room the moon takes. The rows build snapshots through one helper that varies the
 * break phase, the reminder switch, the quiet-hours flag and the next break. The time zone has to
 * be fixed before the first label is made, which initTestCase does.
 */
#include "WidgetTargetLabel.h"

#include <QTest>

namespace {
using Phase = WidgetSnapshot::BreakPhase;
const WidgetTheme light(WidgetTheme::ColorScheme::light);

// 09:05 in Paris.
const Date nine =
    Date::fromDateTime(QDateTime::fromString(QStringLiteral("2024-03-12T08:05:00Z"), Qt::ISODate));

// Leaving out next gives the 09:05 break, while passing std::nullopt means that no break is
// planned. The fields not set here keep the snapshot's defaults, and the 05:00 expected for a
// break phase comes from those.
WidgetSnapshot snapshot(std::optional<Phase> phase, bool reminders, bool deferred,
                        std::optional<Date> next = nine)
{
    WidgetSnapshot result;
    result.breakPhase = phase;
    result.remindersEnabled = reminders;
    result.reminderDeferredByQuietHours = deferred;
    result.nextBreakDate = next;
    result.language = AppLanguage::japanese;
    return result;
}
} // namespace

class tst_WidgetTargetLabel final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rules_data();
    void rules();
    void moonWidensTheLabel();
};

void tst_WidgetTargetLabel::initTestCase()
{
    // The label shows clock times in the system's zone.
    qputenv("TZ", "Europe/Paris");
    // Stops the run at once if the variable had no effect; otherwise the 09:05 rows would fail
    // with a puzzling hour.
    QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Paris"));
}

void tst_WidgetTargetLabel::rules_data()
{
    QTest::addColumn<WidgetSnapshot>("snapshot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("moon");

    // A break phase takes precedence over the rest: although a next break at 09:05 is set and
    // deferred, the label shows the break's 05:00 and no moon.
    QTest::newRow("running") << snapshot(Phase::running, true, true) << QStringLiteral("05:00") << false;
    QTest::newRow("paused") << snapshot(Phase::paused, true, false) << QStringLiteral("05:00") << false;
    QTest::newRow("completed, reminders off")
        << snapshot(Phase::completed, false, false) << QStringLiteral("05:00") << false;
    QTest::newRow("next break") << snapshot(std::nullopt, true, false) << QStringLiteral("09:05") << false;
    QTest::newRow("next break, deferred")
        << snapshot(std::nullopt, true, true) << QStringLiteral("09:05") << true;
    QTest::newRow("no next break") << snapshot(std::nullopt, true, false, std::nullopt) << QStringLiteral("—")
                                   << false;
    // With reminders off, both the planned 09:05 and the deferral are ignored, leaving a dash
    // without a moon.
    QTest::newRow("reminders off") << snapshot(std::nullopt, false, true) << QStringLiteral("—") << false;
}

void tst_WidgetTargetLabel::rules()
{
    QFETCH(WidgetSnapshot, snapshot);
    QFETCH(QString, text);
    QFETCH(bool, moon);
    const WidgetTargetLabel label{snapshot, 10.5, light};
    QCOMPARE(label.text(), text);
    QCOMPARE(label.showsMoon(), moon);
}

void tst_WidgetTargetLabel::moonWidensTheLabel()
{
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QSizeF plain = WidgetTargetLabel{snapshot(std::nullopt, true, false), 10.5, light}.size(probe);
    const QSizeF deferred = WidgetTargetLabel{snapshot(std::nullopt, true, true), 10.5, light}.size(probe);
    // Both labels read 09:05, so the width of the text cancels out and what remains is the 12
    // units added for the moon.
    QCOMPARE(deferred.width(), plain.width() + 9 + 3);
}

QTEST_MAIN(tst_WidgetTargetLabel)
#include "tst_WidgetTargetLabel.moc"
