/*
 * Checks the quiet hours card of the settings page in both directions: stored settings to rows and
 * pills, and clicks or edits back to the model. Times are stored as minutes after midnight, and a
 * period may end on a smaller number than it starts, as 1080 to 540 does for 18:00 to 09:00. A
 * missing list and an empty one differ throughout: without a list the preset in use supplies the
 * single row, while an empty list means no periods at all. The conversions between minutes and
 * clock times are also tested on their own, without a page.
 */
#include "Localization.h"
#include "PlainSymbolButton.h"
#include "QuietHoursCard.h"
#include "QuietHoursPeriodRow.h"
#include "SettingPresetPill.h"
#include "SettingToggleRow.h"
#include "SettingsPageFixture.h"
#include "TimePicker.h"
#include "ToggleSwitch.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using MinutePairs = QList<std::pair<qint64, qint64>>;

// Draws a new random id at each call, so a test that needs the id later has to keep the returned
// period.
QuietHoursPeriod period(qint64 start, qint64 end)
{
    return QuietHoursPeriod(QUuid::createUuid(), start, end);
}

// Passing std::nullopt leaves the settings without a list, so presetIndex decides what the card
// shows. With a list, even an empty one, the index is merely stored beside it.
AppSettings withPeriods(const std::optional<QList<QuietHoursPeriod>> &periods, qint64 presetIndex = 0)
{
    AppSettings settings = ModelHarness::englishDefaults();
    settings.quietHoursPeriods = periods;
    settings.quietHoursPresetIndex = presetIndex;
    return settings;
}

} // namespace

class tst_SettingsPageQuietHours final : public QObject
{
    Q_OBJECT

    static QuietHoursCard *card(const SettingsPageFixture &fixture)
    {
        return fixture.page->findChild<QuietHoursCard *>();
    }
    // Reads the preset pills in index order, so {false, false, true} means that preset 2 is
    // marked. The lookup relies on the object names quietPresetPill0 to quietPresetPill2.
    static QList<bool> selectedPills(const SettingsPageFixture &fixture)
    {
        QList<bool> selected;
        for (int i = 0; i < 3; ++i)
            selected.append(
                fixture.find<SettingPresetPill>(QStringLiteral("quietPresetPill%1").arg(i))->isSelected());
        return selected;
    }
    // Takes the times from the pickers and not from the settings, so a comparison proves what the
    // rows display, in their order on the card.
    static QList<std::pair<QTime, QTime>> shownTimes(const SettingsPageFixture &fixture)
    {
        QList<std::pair<QTime, QTime>> times;
        for (const QuietHoursPeriodRow *row : card(fixture)->periodRows())
            times.append({row->startPicker()->time(), row->endPicker()->time()});
        return times;
    }

private Q_SLOTS:
    // Runs once before the first test, ahead of the fixtures that save settings to a file and load
    // them again.
    void initTestCase() { ModelHarness::isolateStores(); }

    // Preset 2 is 18:00 to 09:00, or 1080 to 540, and preset 1 is 12:00 to 13:00, or 720 to 780.
    // The stored list is expected back in its own order, not sorted by time.
    void listedPeriods_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::addColumn<MinutePairs>("periods");
        using Periods = MinutePairs;
        QTest::newRow("no list: the preset in use") << withPeriods(std::nullopt, 2) << Periods{{1080, 540}};
        // Quiet hours being off must not hide the periods: preset 1 is still listed.
        QTest::newRow("no list, quiet hours off") << [] {
            AppSettings settings = withPeriods(std::nullopt, 1);
            settings.quietHoursEnabled = false;
            return settings;
        }() << Periods{{720, 780}};
        QTest::newRow("stored list") << withPeriods(QList{period(60, 120), period(1380, 30)})
                                     << Periods{{60, 120}, {1380, 30}};
        QTest::newRow("stored empty list") << withPeriods(QList<QuietHoursPeriod>()) << Periods{};
    }

    // Compares start and end minutes alone, because the ids are random or, for a preset's period,
    // not known to the test.
    void listedPeriods()
    {
        QFETCH(AppSettings, settings);
        QFETCH(MinutePairs, periods);
        MinutePairs listed;
        for (const QuietHoursPeriod &p : QuietHoursCard::quietPeriods(settings))
            listed.append({p.startMinute, p.endMinute});
        QCOMPARE(listed, periods);
    }

    // With no list the stored index picks the pill. With a list the times decide, and a pill is
    // marked only when the list is exactly that preset's period.
    void presetSelection_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::addColumn<QList<bool>>("selected");
        QTest::addColumn<int>("rows");
        QTest::newRow("defaults") << withPeriods(std::nullopt) << QList{true, false, false} << 1;
        QTest::newRow("no list, preset 2") << withPeriods(std::nullopt, 2) << QList{false, false, true} << 1;
        QTest::newRow("custom list with a preset's times")
            << withPeriods(QList{period(720, 780)}) << QList{false, true, false} << 1;
        // The stored index says preset 0, yet the list holds preset 2's times, so pill 2 is the
        // one marked.
        QTest::newRow("list beside the stored index")
            << withPeriods(QList{period(1080, 540)}, 0) << QList{false, false, true} << 1;
        // One minute off is enough to match no preset: 12:00 to 13:01 instead of 12:00 to 13:00.
        QTest::newRow("other times") << withPeriods(QList{period(720, 781)}) << QList{false, false, false}
                                     << 1;
        // The second period equals preset 1, but a list of two matches no preset as a whole.
        QTest::newRow("two periods") << withPeriods(QList{period(750, 840), period(720, 780)})
                                     << QList{false, false, false} << 2;
        QTest::newRow("empty list") << withPeriods(QList<QuietHoursPeriod>()) << QList{false, false, false}
                                    << 0;
    }

    void presetSelection()
    {
        QFETCH(AppSettings, settings);
        QFETCH(QList<bool>, selected);
        QFETCH(int, rows);
        SettingsPageFixture fixture(settings);
        fixture.open();
        QCOMPARE(selectedPills(fixture), selected);
        QCOMPARE(card(fixture)->periodRows().size(), rows);
        // isVisibleTo() asks whether the text would show if the page did, so the answer does not
        // depend on the window itself being on screen.
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("quietEmptyText"))->isVisibleTo(fixture.page.get()),
                 rows == 0);
    }

    // The defaults use preset 0, so its pill and the single row must agree on 12:30 to 14:00,
    // which is 750 to 840 in minutes.
    void defaultsShowThePresetAsOneRow()
    {
        SettingsPageFixture fixture;
        fixture.open();
        QCOMPARE(fixture.find<SettingPresetPill>(QStringLiteral("quietPresetPill0"))->text(),
                 QStringLiteral("12:30\u201414:00"));
        QCOMPARE(fixture.find<SettingPresetPill>(QStringLiteral("quietPresetPill2"))->text(),
                 QStringLiteral("18:00\u201409:00"));
        QCOMPARE(shownTimes(fixture), (QList<std::pair<QTime, QTime>>{{QTime(12, 30), QTime(14, 0)}}));
    }

    void choosingAPresetStoresItsPeriods()
    {
        SettingsPageFixture fixture;
        fixture.open();
        fixture.find<SettingPresetPill>(QStringLiteral("quietPresetPill2"))->click();
        QCOMPARE(selectedPills(fixture), (QList{false, false, true}));
        QCOMPARE(shownTimes(fixture), (QList<std::pair<QTime, QTime>>{{QTime(18, 0), QTime(9, 0)}}));
        // The model holds the new index as soon as click() returns; no event loop runs in between.
        QCOMPARE(fixture.model().settings().quietHoursPresetIndex, 2);

        // Still chosen after a restart, from the stored file.
        SettingsPageFixture restarted(SettingsPersistence::load(fixture.harness.settingsPath()));
        // The first fixture is still alive when the file is loaded for this one, so the choice
        // must have been written by the click and not on closing.
        restarted.open();
        QCOMPARE(selectedPills(restarted), (QList{false, false, true}));
    }

    // One continuous walk in which each step starts from the list the previous one left: preset
    // row, two periods, one, none, and one again. A new period is 12:00 to 13:00, the same times
    // as preset 1, which is why pill 1 lights up whenever that period stands alone.
    void addAndRemovePeriods()
    {
        SettingsPageFixture fixture;
        fixture.open();
        auto *add = fixture.find<QAbstractButton>(QStringLiteral("quietAddButton"));
        QuietHoursPeriodRow *first = card(fixture)->periodRows().constFirst();

        // Adding turns the implied preset period into a stored one and puts the new period after
        // it. The order is that of adding, not of time: 12:30 stays ahead of 12:00.
        add->click();
        QCOMPARE(shownTimes(fixture), (QList<std::pair<QTime, QTime>>{{QTime(12, 30), QTime(14, 0)},
                                                                      {QTime(12, 0), QTime(13, 0)}}));
        // The preset's row is the same row, now editing the stored list.
        QCOMPARE(card(fixture)->periodRows().constFirst(), first);
        QCOMPARE(selectedPills(fixture), (QList{false, false, false}));

        // The pointer in first must not be used after this click, as its row leaves the card.
        QTest::mouseClick(first->removeButton(), Qt::LeftButton);
        QCOMPARE(shownTimes(fixture), (QList<std::pair<QTime, QTime>>{{QTime(12, 0), QTime(13, 0)}}));
        QCOMPARE(selectedPills(fixture), (QList{false, true, false}));

        QTest::mouseClick(card(fixture)->periodRows().constFirst()->removeButton(), Qt::LeftButton);
        QVERIFY(card(fixture)->periodRows().isEmpty());
        QVERIFY(fixture.find<ThemedLabel>(QStringLiteral("quietEmptyText"))->isVisibleTo(fixture.page.get()));
        QCOMPARE(fixture.find<ThemedLabel>(QStringLiteral("quietEmptyText"))->text(),
                 QStringLiteral("No quiet periods yet."));
        QCOMPARE(selectedPills(fixture), (QList{false, false, false}));
        // The setting has to end as an empty list and not as a missing one; a missing list would
        // bring the preset's row back.
        QCOMPARE(fixture.model().settings().quietHoursPeriods, QList<QuietHoursPeriod>());
        // Removed rows leave the card at once.
        QCOMPARE(fixture.page->findChildren<QuietHoursPeriodRow *>().size(), 0);

        add->click();
        QCOMPARE(selectedPills(fixture), (QList{false, true, false}));
        QVERIFY(
            !fixture.find<ThemedLabel>(QStringLiteral("quietEmptyText"))->isVisibleTo(fixture.page.get()));
    }

    // All rows start from 750 to 840 and change one end. A picked time becomes hours times 60 plus
    // minutes, so 12:45 gives 765 and 23:59 gives 1439. An end equal to the start is stored as it
    // is, neither refused nor moved.
    void editingAPickerUpdatesThatPeriod_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<qint64>("startMinute");
        QTest::addColumn<qint64>("endMinute");
        QTest::newRow("start 12:45") << true << QTime(12, 45) << qint64(765) << qint64(840);
        QTest::newRow("start 00:00") << true << QTime(0, 0) << qint64(0) << qint64(840);
        QTest::newRow("end 23:59") << false << QTime(23, 59) << qint64(750) << qint64(1439);
        QTest::newRow("end equal to start") << false << QTime(12, 30) << qint64(750) << qint64(750);
    }

    void editingAPickerUpdatesThatPeriod()
    {
        QFETCH(bool, start);
        QFETCH(QTime, picked);
        QFETCH(qint64, startMinute);
        QFETCH(qint64, endMinute);
        const QuietHoursPeriod stored = period(750, 840);
        // The second period is a bystander: the edit must reach the period of the edited row and
        // leave 60 to 90 alone.
        SettingsPageFixture fixture(withPeriods(QList{stored, period(60, 90)}));
        fixture.open();
        QuietHoursPeriodRow *row = card(fixture)->periodRows().constFirst();
        QSignalSpy updates(row, &QuietHoursPeriodRow::updated);

        (start ? row->startPicker() : row->endPicker())->setTime(picked);
        // Setting the picker's time from code counts as an edit and gives exactly one signal.
        QCOMPARE(updates.size(), 1);
        const QList<QuietHoursPeriod> periods = *fixture.model().settings().quietHoursPeriods;
        QCOMPARE(periods.size(), 2);
        // The edited period keeps its id, so it is changed in place and not replaced by a new one.
        QCOMPARE(periods[0], QuietHoursPeriod(stored.id, startMinute, endMinute));
        QCOMPARE(periods[1].startMinute, 60);
        // Editing keeps the row, and the model's answer does not echo back as another edit.
        QCOMPARE(card(fixture)->periodRows().constFirst(), row);
        QCOMPARE(updates.size(), 1);
    }

    void keyboardStepsTheMinute()
    {
        SettingsPageFixture fixture(withPeriods(QList{period(750, 840)}));
        fixture.open();
        TimePicker *picker = card(fixture)->periodRows().constFirst()->startPicker();
        picker->setFocus();
        // The Up key steps the section that is current, so the minutes are chosen first; on the
        // hour section the same key would add 60 and not 1.
        picker->setCurrentSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(fixture.model().settings().quietHoursPeriods->constFirst().startMinute, 751);
    }

    void switchingOffDimsButKeepsTheDetailsUsable()
    {
        SettingsPageFixture fixture;
        fixture.open();
        QuietHoursCard *quiet = card(fixture);
        QCOMPARE(quiet->detailOpacity(), 1.0);

        QTest::mouseClick(fixture.find<SettingToggleRow>(QStringLiteral("quietHoursToggle"))->toggleSwitch(),
                          Qt::LeftButton);
        QCOMPARE(fixture.model().settings().quietHoursEnabled, false);
        // The fade is moved to its end by hand instead of waiting 160 ms; only there has the
        // opacity come down to 0.52.
        QCOMPARE(quiet->fade().duration(), 160);
        quiet->fade().setCurrentTime(quiet->fade().duration());
        QCOMPARE(quiet->detailOpacity(), 0.52);
        // Dimming is a matter of opacity alone. Disabling the block would make the pills and the
        // add button below ignore their clicks.
        QVERIFY(quiet->detailBlock()->isEnabled());

        // Everything still answers while dimmed.
        fixture.find<SettingPresetPill>(QStringLiteral("quietPresetPill1"))->click();
        QCOMPARE(selectedPills(fixture), (QList{false, true, false}));
        fixture.find<QAbstractButton>(QStringLiteral("quietAddButton"))->click();
        // The row of preset 1 and the added one. Neither click may switch quiet hours back on,
        // which the next line checks.
        QCOMPARE(quiet->periodRows().size(), 2);
        QCOMPARE(fixture.model().settings().quietHoursEnabled, false);

        QTest::mouseClick(fixture.find<SettingToggleRow>(QStringLiteral("quietHoursToggle"))->toggleSwitch(),
                          Qt::LeftButton);
        quiet->fade().setCurrentTime(quiet->fade().duration());
        QCOMPARE(quiet->detailOpacity(), 1.0);
    }

    void removeButtonHoverAndTooltip()
    {
        SettingsPageFixture fixture(withPeriods(QList{period(750, 840)}));
        fixture.open();
        PlainSymbolButton *remove = card(fixture)->periodRows().constFirst()->removeButton();
        QCOMPARE(remove->toolTip(), QStringLiteral("Remove period"));
        QCOMPARE(remove->symbol(), QStringLiteral("minus.circle.fill"));
        // The events go straight to the button, so the hover state does not depend on where the
        // real mouse is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(remove, &enter);
        QVERIFY(remove->hover().isHovered());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(remove, &leave);
        QVERIFY(!remove->hover().isHovered());

        // The button was looked up before the language change and is used again after it, so the
        // existing row has to be relabelled in place and not rebuilt.
        fixture.model().setLanguage(AppLanguage::japanese);
        QCOMPARE(remove->toolTip(), Localization::text(u"settings.quietRemove", AppLanguage::japanese));
        QCOMPARE(card(fixture)->periodRows().constFirst()->startPicker()->accessibleName(),
                 Localization::text(u"settings.quietStart", AppLanguage::japanese));
    }

    // The offset column, in seconds east of UTC, proves which side of a clock change the result
    // lies on, which the time alone cannot show. The day must stay the given one in every row.
    void minuteToToday_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<qint64>("minute");
        QTest::addColumn<QTime>("shown");
        QTest::addColumn<int>("offset");
        QTest::newRow("midnight") << QByteArray("Europe/Berlin") << QDate(2024, 6, 1) << qint64(0)
                                  << QTime(0, 0) << 7200;
        QTest::newRow("12:45") << QByteArray("Europe/Berlin") << QDate(2024, 6, 1) << qint64(765)
                               << QTime(12, 45) << 7200;
        QTest::newRow("last minute") << QByteArray("Europe/Berlin") << QDate(2024, 6, 1) << qint64(1439)
                                     << QTime(23, 59) << 7200;
        // In Berlin the clock jumps from 02:00 to 03:00 on this day. Minutes 120 and 150 do not
        // exist and move forward to 03:00, where minute 180 lies anyway, while minute 119 is still
        // 01:59 at one hour east of UTC.
        QTest::newRow("gap start") << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << qint64(120)
                                   << QTime(3, 0) << 7200;
        QTest::newRow("inside the gap")
            << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << qint64(150) << QTime(3, 0) << 7200;
        QTest::newRow("gap end") << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << qint64(180)
                                 << QTime(3, 0) << 7200;
        QTest::newRow("before the gap")
            << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << qint64(119) << QTime(1, 59) << 3600;
        // 02:30 comes twice on this day, first at 7200 seconds and an hour later at 3600; the
        // first one is wanted.
        QTest::newRow("repeated: the earlier")
            << QByteArray("Europe/Berlin") << QDate(2024, 10, 27) << qint64(150) << QTime(2, 30) << 7200;
        QTest::newRow("New York gap") << QByteArray("America/New_York") << QDate(2024, 3, 10) << qint64(150)
                                      << QTime(3, 0) << -4 * 3600;
        // The jump here is only half an hour, from 02:00 to 02:30. Minute 135 is 02:15, inside the
        // gap, so it becomes 02:30 and not 03:00; adding a fixed hour would fail this row.
        QTest::newRow("half-hour gap") << QByteArray("Australia/Lord_Howe") << QDate(2024, 10, 6)
                                       << qint64(135) << QTime(2, 30) << 11 * 3600;
        // Same day and minute as the row inside the Berlin gap, but a fixed offset has no jumps,
        // so 02:30 exists and is kept.
        QTest::newRow("fixed offset")
            << QByteArray() << QDate(2024, 3, 31) << qint64(150) << QTime(2, 30) << 3600;
    }

    void minuteToToday()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(qint64, minute);
        QFETCH(QTime, shown);
        QFETCH(int, offset);
        const QTimeZone timeZone = zone.isEmpty() ? QTimeZone(3600) : QTimeZone(zone);
        // Without time zone data for the name the zone is invalid; stopping here shows that cause
        // instead of a confusing wrong time.
        QVERIFY(timeZone.isValid());
        // Supplies the day and the zone. Its own offset must not be reused: at 10:00 on the gap
        // day Berlin is already at 7200, but 01:59 needs 3600.
        const QDateTime now(day, QTime(10, 0), timeZone);
        const QDateTime date = QuietHoursPeriodRow::date(minute, now);
        QCOMPARE(date.date(), day);
        QCOMPARE(date.time(), shown);
        QCOMPARE(date.offsetFromUtc(), offset);
    }

    // Seconds are cut off, not rounded: 12:45:59 gives 12 * 60 + 45 = 765. An invalid time gives
    // 0, the same as midnight.
    void timeToMinute_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<qint64>("minute");
        QTest::newRow("00:00") << QTime(0, 0) << qint64(0);
        QTest::newRow("12:45:59") << QTime(12, 45, 59) << qint64(765);
        QTest::newRow("23:59") << QTime(23, 59) << qint64(1439);
        QTest::newRow("invalid") << QTime() << qint64(0);
    }

    void timeToMinute()
    {
        QFETCH(QTime, time);
        QFETCH(qint64, minute);
        QCOMPARE(QuietHoursPeriodRow::minute(time), minute);
    }

    void gapDayShowsTheTimeAfterTheJumpAndKeepsTheStoredMinute()
    {
        const QTimeZone berlin("Europe/Berlin");
        const Date morning = Date::fromDateTime(QDateTime(QDate(2024, 3, 31), QTime(10, 0), berlin));
        const QuietHoursPeriod stored = period(150, 240);
        SettingsPageFixture fixture(withPeriods(QList{stored}), morning);
        fixture.harness.zone.set(berlin);
        fixture.open();
        QuietHoursPeriodRow *row = card(fixture)->periodRows().constFirst();
        QCOMPARE(row->startPicker()->time(), QTime(3, 0));

        // A clock tick must not write the shown 03:00 back as if someone had picked it.
        fixture.harness.fireClock();
        QCOMPARE(fixture.model().settings().quietHoursPeriods->constFirst().startMinute, 150);
        // Editing the end saves 4 * 60 + 30 = 270 and must carry the stored start along, not the
        // time shown in the start picker.
        row->endPicker()->setTime(QTime(4, 30));
        QCOMPARE(fixture.model().settings().quietHoursPeriods->constFirst(),
                 QuietHoursPeriod(stored.id, 150, 270));
        QCOMPARE(row->startPicker()->time(), QTime(3, 0));
    }

    // The hour keeps the form of its locale: two digits in German, no leading zero in Japanese,
    // and AM or PM in American English.
    void pickersUseTheSystemsTimeFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::newRow("C, seconds left out") << QStringLiteral("C") << QStringLiteral("HH:mm");
        QTest::newRow("en_US, 12-hour") << QStringLiteral("en_US") << QStringLiteral("h:mm AP");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("HH:mm");
        QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << QStringLiteral("H:mm");
    }

    void pickersUseTheSystemsTimeFormat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        // The function takes the locale as an argument, so formats can be checked that the machine
        // running the test does not use.
        QCOMPARE(TimePicker::systemFormat(QLocale(locale)), format);

        // Whatever the application's language.
        SettingsPageFixture fixture(withPeriods(QList{period(750, 840)}));
        fixture.open();
        const TimePicker *picker = card(fixture)->periodRows().constFirst()->startPicker();
        // On the page the locale is the machine's own, so the expected format is computed and not
        // written out as text.
        QCOMPARE(picker->displayFormat(), TimePicker::systemFormat(QLocale::system()));
        QCOMPARE(picker->locale(), QLocale::system());
        QVERIFY(picker->width() >= TimePicker::narrowestWidth && picker->width() <= TimePicker::widestWidth);
    }
};

QTEST_MAIN(tst_SettingsPageQuietHours)
#include "tst_SettingsPageQuietHours.moc"
