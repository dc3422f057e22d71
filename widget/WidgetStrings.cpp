#include "WidgetStrings.h"

#include <initializer_list>
#include <utility>

namespace WidgetStrings {

namespace {
using Entry = std::pair<const char16_t *, const char16_t *>;

Table build(std::initializer_list<Entry> entries)
{
    Table table;
    table.reserve(qsizetype(entries.size()));
    for (const auto &[key, value] : entries)
        table.insert(QString::fromUtf16(key), QString::fromUtf16(value));
    return table;
}

const Table &table(AppLanguage language)
{
    switch (language) {
    case AppLanguage::english:
        return english();
    case AppLanguage::simplifiedChinese:
        return simplifiedChinese();
    case AppLanguage::traditionalChinese:
        return traditionalChinese();
    case AppLanguage::japanese:
        return japanese();
    case AppLanguage::french:
        return french();
    }
    return english();
}
} // namespace

const Table &english()
{
    static const Table table = build({
        {u"nextBreak", u"Next break"},
        {u"resting", u"Resting"},
        {u"paused", u"Paused"},
        {u"completed", u"Complete"},
        {u"remindersOff", u"Reminders off"},
        {u"widgetOff", u"Desktop widget is off"},
        {u"openApp", u"Open Ostrel to begin"},
        {u"today", u"Today"},
        {u"breaks", u"breaks"},
        {u"minutes", u"min"},
        {u"practice", u"Current practice"},
        {u"everyMinutes", u"Every %ld min"},
        {u"cadence", u"Interval"},
        {u"quietDeferred", u"Quiet hours"},
    });
    return table;
}

const Table &simplifiedChinese()
{
    static const Table table = build({
        {u"nextBreak", u"下一次休息"},
        {u"resting", u"休息中"},
        {u"paused", u"已暂停"},
        {u"completed", u"已完成"},
        {u"remindersOff", u"提醒已关闭"},
        {u"widgetOff", u"桌面小组件已关闭"},
        {u"openApp", u"打开 Ostrel 开始使用"},
        {u"today", u"今日"},
        {u"breaks", u"次"},
        {u"minutes", u"分钟"},
        {u"practice", u"当前练习"},
        {u"everyMinutes", u"每 %ld 分钟"},
        {u"cadence", u"提醒间隔"},
        {u"quietDeferred", u"安静时段延后"},
    });
    return table;
}

const Table &traditionalChinese()
{
    static const Table table = build({
        {u"nextBreak", u"下一次休息"},
        {u"resting", u"休息中"},
        {u"paused", u"已暫停"},
        {u"completed", u"已完成"},
        {u"remindersOff", u"提醒已關閉"},
        {u"widgetOff", u"桌面小組件已關閉"},
        {u"openApp", u"開啟 Ostrel 開始使用"},
        {u"today", u"今日"},
        {u"breaks", u"次"},
        {u"minutes", u"分鐘"},
        {u"practice", u"目前練習"},
        {u"everyMinutes", u"每 %ld 分鐘"},
        {u"cadence", u"提醒間隔"},
        {u"quietDeferred", u"安靜時段延後"},
    });
    return table;
}

const Table &japanese()
{
    static const Table table = build({
        {u"nextBreak", u"次の休憩"},
        {u"resting", u"休憩中"},
        {u"paused", u"一時停止"},
        {u"completed", u"完了"},
        {u"remindersOff", u"リマインダーはオフ"},
        {u"widgetOff", u"デスクトップウィジェットはオフです"},
        {u"openApp", u"Ostrel を開いて開始"},
        {u"today", u"今日"},
        {u"breaks", u"回"},
        {u"minutes", u"分"},
        {u"practice", u"現在の練習"},
        {u"everyMinutes", u"%ld 分ごと"},
        {u"cadence", u"リマインド間隔"},
        {u"quietDeferred", u"静かな時間で延期"},
    });
    return table;
}

const Table &french()
{
    static const Table table = build({
        {u"nextBreak", u"Prochaine pause"},
        {u"resting", u"En pause"},
        {u"paused", u"En attente"},
        {u"completed", u"Terminé"},
        {u"remindersOff", u"Rappels désactivés"},
        {u"widgetOff", u"Le widget du Bureau est désactivé"},
        {u"openApp", u"Ouvrez Ostrel pour commencer"},
        {u"today", u"Aujourd'hui"},
        {u"breaks", u"pauses"},
        {u"minutes", u"min"},
        {u"practice", u"Pratique actuelle"},
        {u"everyMinutes", u"Toutes les %ld min"},
        {u"cadence", u"Intervalle"},
        {u"quietDeferred", u"Heures calmes"},
    });
    return table;
}

QString text(QStringView key, AppLanguage language)
{
    const QString name = key.toString();
    if (const auto found = table(language).constFind(name); found != table(language).cend())
        return *found;
    if (const auto found = english().constFind(name); found != english().cend())
        return *found;
    return name;
}

AppLanguage languageFor(const QStringList &preferredLanguages)
{
    const QString tag = preferredLanguages.isEmpty() ? QString() : preferredLanguages.first().toLower();
    if (tag.startsWith(u"zh-hant") || tag.startsWith(u"zh-tw") || tag.startsWith(u"zh-hk"))
        return AppLanguage::traditionalChinese;
    if (tag.startsWith(u"zh"))
        return AppLanguage::simplifiedChinese;
    if (tag.startsWith(u"ja"))
        return AppLanguage::japanese;
    if (tag.startsWith(u"fr"))
        return AppLanguage::french;
    return AppLanguage::english;
}

AppLanguage systemLanguage()
{
    return languageFor(QLocale::system().uiLanguages());
}

QString clockTime(Date date, AppLanguage language, const QTimeZone &zone)
{
    return locale(language).toString(date.toDateTime(zone).time(), u"HH:mm");
}

QString everyMinutes(qint64 minutes, AppLanguage language)
{
    QLocale numbers = locale(language);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return text(u"everyMinutes", language).replace(QLatin1StringView("%ld"), numbers.toString(minutes));
}

} // namespace WidgetStrings
