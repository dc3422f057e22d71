/*
 * Checks the widget's texts against literal expectations: the string table in five languages, the
 * choice of a language from a preference list, clock times and the interval phrase. The
 * table-driven tests fetch their rows from the _data slot of the same name and compare one call's
 * result with the row. The key test instead reads the English Linguist file and the widget's
 * sources from directories fixed at build time, and looks up the keys found in the code among the
 * ids of that file. The slots share no state, so each can run alone.
 */
#include "LinguistFile.h"
#include "SourceLiterals.h"
#include "WidgetStrings.h"

#include <QTest>

class tst_WidgetStrings final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void keysUsedInTheSourcesExist();
    void unknownKeyIsReturned();
    void languageFor_data();
    void languageFor();
    void clockTime_data();
    void clockTime();
    void everyMinutes_data();
    void everyMinutes();
};

void tst_WidgetStrings::text_data()
{
    // Doubles as the row's name and as the key looked up, so a failure report names the key
    // directly.
    QTest::addColumn<QString>("key");
    // The order must be that of allCases<AppLanguage>(), because text() pairs texts and languages
    // by index alone. A new language needs a new text in each row.
    QTest::addColumn<QStringList>("texts"); // English, Simplified, Traditional, Japanese, French

    const auto row = [](const char *key, std::initializer_list<const char16_t *> texts) {
        QStringList list;
        for (const char16_t *text : texts)
            list.append(QString::fromUtf16(text));
        QTest::newRow(key) << QString::fromLatin1(key) << list;
    };
    row("nextBreak", {u"Next break", u"下一次休息", u"下一次休息", u"次の休憩", u"Prochaine pause"});
    row("resting", {u"Resting", u"休息中", u"休息中", u"休憩中", u"En pause"});
    row("paused", {u"Paused", u"已暂停", u"已暫停", u"一時停止", u"En attente"});
    row("completed", {u"Complete", u"已完成", u"已完成", u"完了", u"Terminé"});
    row("remindersOff",
        {u"Reminders off", u"提醒已关闭", u"提醒已關閉", u"リマインダーはオフ", u"Rappels désactivés"});
    row("widgetOff", {u"Desktop widget is off", u"桌面小组件已关闭", u"桌面小組件已關閉",
                      u"デスクトップウィジェットはオフです", u"Le widget du Bureau est désactivé"});
    row("openApp", {u"Open Ostrel to begin", u"打开 Ostrel 开始使用", u"開啟 Ostrel 開始使用",
                    u"Ostrel を開いて開始", u"Ouvrez Ostrel pour commencer"});
    row("today", {u"Today", u"今日", u"今日", u"今日", u"Aujourd'hui"});
    row("breaks", {u"breaks", u"次", u"次", u"回", u"pauses"});
    row("minutes", {u"min", u"分钟", u"分鐘", u"分", u"min"});
    row("practice", {u"Current practice", u"当前练习", u"目前練習", u"現在の練習", u"Pratique actuelle"});
    // The %1 is expected back untouched: text() returns the bare pattern, and the number is put in
    // by WidgetStrings::everyMinutes, which has its own test below.
    row("everyMinutes", {u"Every %1 min", u"每 %1 分钟", u"每 %1 分鐘", u"%1 分ごと", u"Toutes les %1 min"});
    row("cadence", {u"Interval", u"提醒间隔", u"提醒間隔", u"リマインド間隔", u"Intervalle"});
    row("quietDeferred",
        {u"Quiet hours", u"安静时段延后", u"安靜時段延後", u"静かな時間で延期", u"Heures calmes"});
}

void tst_WidgetStrings::text()
{
    QFETCH(QString, key);
    QFETCH(QStringList, texts);
    const auto languages = allCases<AppLanguage>();
    // Comes before the loop because texts is indexed by the language's position. With a sixth
    // language and five texts, the test stops here instead of reading past the end of the list.
    QCOMPARE(qsizetype(languages.size()), texts.size());
    for (std::size_t index = 0; index < languages.size(); ++index)
        QCOMPARE(WidgetStrings::text(key, languages[index]), texts[qsizetype(index)]);
}

void tst_WidgetStrings::keysUsedInTheSourcesExist()
{
    const LinguistFile english =
        LinguistFile::read(QStringLiteral(OSTREL_TRANSLATIONS_DIR "/ostrel-widget_en.ts"));
    QVERIFY2(english.error.isEmpty(), qPrintable(english.error));
    const QStringList keys = english.ids();

    const SourceLiterals sources = SourceLiterals::under(QStringLiteral(OSTREL_SOURCE_DIR "/widget"));
    // A source that could not be read would contribute no literals and its keys would go
    // unchecked, so it fails the test by name.
    QVERIFY2(sources.unreadable.isEmpty(), qPrintable(sources.unreadable.join(u'\n')));
    qsizetype checked = 0;
    for (const SourceLiterals::Literal &literal : sources.literals) {
        // The views write their keys at the lookup itself.
        if (!literal.line.contains(u"WidgetStrings::text("))
            continue;
        // Any literal on a line with the lookup call counts as a key, so another string on that
        // line would have to be an id too.
        ++checked;
        QVERIFY2(keys.contains(literal.text), qPrintable(literal.place + u' ' + literal.text));
    }
    // Guards against passing with nothing checked, for example after the lookup function is
    // renamed and the filter above no longer matches any line.
    QVERIFY2(checked > 0, "no key found in the sources");
}

void tst_WidgetStrings::unknownKeyIsReturned()
{
    // A missing key shows up as its own name in the widget, whichever language is asked for.
    for (const AppLanguage language : allCases<AppLanguage>()) {
        QCOMPARE(WidgetStrings::text(u"no.such.key", language), u"no.such.key");
        QCOMPARE(WidgetStrings::text(u"", language), u"");
    }
}

void tst_WidgetStrings::languageFor_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<AppLanguage>("expected");

    // Puts en-US behind the tag under test, as a preference list usually holds several entries. A
    // tag such as fr-CA must win over that second entry.
    const auto row = [](const char *tag, AppLanguage language) {
        QTest::newRow(tag) << QStringList{QString::fromLatin1(tag), QStringLiteral("en-US")} << language;
    };
    row("zh-Hant", AppLanguage::traditionalChinese);
    row("zh-TW", AppLanguage::traditionalChinese);
    row("zh-HK", AppLanguage::traditionalChinese);
    row("zh-Hant-HK", AppLanguage::traditionalChinese);
    // Tags are matched without regard to case.
    row("ZH-TW", AppLanguage::traditionalChinese);
    row("zh-Hans-CN", AppLanguage::simplifiedChinese);
    row("zh-CN", AppLanguage::simplifiedChinese);
    // Chinese with neither script nor region falls to Simplified; Hant, TW or HK selects
    // Traditional.
    row("zh", AppLanguage::simplifiedChinese);
    row("ja-JP", AppLanguage::japanese);
    row("ja", AppLanguage::japanese);
    row("fr-CA", AppLanguage::french);
    row("de-DE", AppLanguage::english);
    row("en-US", AppLanguage::english);
    row("C", AppLanguage::english);
    // The rows above cannot tell a fallback to English from a match on their second entry, en-US.
    // Here the second entry is French, so English can only come from the fallback for de-DE.
    QTest::newRow("only the first counts")
        << QStringList{QStringLiteral("de-DE"), QStringLiteral("fr-FR")} << AppLanguage::english;
    QTest::newRow("empty list") << QStringList() << AppLanguage::english;
}

void tst_WidgetStrings::languageFor()
{
    QFETCH(QStringList, preferred);
    QFETCH(AppLanguage, expected);
    QCOMPARE(WidgetStrings::languageFor(preferred), expected);
}

void tst_WidgetStrings::clockTime_data()
{
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("expected");
    QTest::newRow("morning") << QStringLiteral("2024-03-12T08:05:00Z") << QStringLiteral("09:05");
    // Paris is one hour ahead of UTC on this date, so 20:30:59Z is 21:30:59 there. The seconds are
    // cut off, not rounded up to 21:31.
    QTest::newRow("evening") << QStringLiteral("2024-03-12T20:30:59Z") << QStringLiteral("21:30");
    // Midnight is written 00:00, not 24:00, and the hour keeps its leading zero.
    QTest::newRow("midnight") << QStringLiteral("2024-03-12T23:00:00Z") << QStringLiteral("00:00");
}

void tst_WidgetStrings::clockTime()
{
    QFETCH(QString, utc);
    QFETCH(QString, expected);
    const Date date = Date::fromDateTime(QDateTime::fromString(utc, Qt::ISODate));
    // The expected text is the same in all languages: a 24-hour clock even in English, with no AM
    // or PM. The zone is passed in, so the machine's own zone has no influence.
    for (const AppLanguage language : allCases<AppLanguage>())
        QCOMPARE(WidgetStrings::clockTime(date, language, QTimeZone("Europe/Paris")), expected);
}

void tst_WidgetStrings::everyMinutes_data()
{
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << AppLanguage::english << qint64(90) << QStringLiteral("Every 90 min");
    QTest::newRow("Japanese puts the number first")
        << AppLanguage::japanese << qint64(45) << QStringLiteral("45 分ごと");
    QTest::newRow("Simplified Chinese")
        << AppLanguage::simplifiedChinese << qint64(1) << QStringLiteral("每 1 分钟");
    // French locale formatting would group the thousands of 1200; the phrase must hold the plain
    // digits.
    QTest::newRow("French, no group separator")
        << AppLanguage::french << qint64(1200) << QStringLiteral("Toutes les 1200 min");
}

void tst_WidgetStrings::everyMinutes()
{
    QFETCH(AppLanguage, language);
    QFETCH(qint64, minutes);
    QFETCH(QString, expected);
    QCOMPARE(WidgetStrings::everyMinutes(minutes, language), expected);
}

// A core application is enough here, since nothing in these tests draws or measures fonts.
QTEST_GUILESS_MAIN(tst_WidgetStrings)
#include "tst_WidgetStrings.moc"
