/*
 * Builds the list of guided practices once, at first use, and finds entries in it by id. Lookups
 * return references into that one static list, so callers share its entries and copy nothing.
 */
#include "Practice.h"

const QList<Practice> &Practice::all()
{
    static const QList<Practice> catalogue{
        {QStringLiteral("breath"), QStringLiteral("呼吸 4–6"), QStringLiteral("松开下巴，肩膀落下来"),
         QStringLiteral("吸气 4 秒，呼气 6 秒。\n不必用力，只跟随节奏。"), QStringLiteral("wind")},
        {QStringLiteral("eyes"), QStringLiteral("眼睛 20-20-20"), QStringLiteral("看向远处，让目光松开"),
         QStringLiteral("看向 20 步外，停留 20 秒。\n重复三次，不处理消息。"), QStringLiteral("eye")},
        {QStringLiteral("shoulders"), QStringLiteral("松开肩颈"), QStringLiteral("吸气时耸肩，呼气时落下"),
         QStringLiteral("让肩膀离开耳朵，再慢慢落下。\n重复三轮，不追求标准。"),
         QStringLiteral("figure.mind.and.body")},
        {QStringLiteral("window"), QStringLiteral("走到窗边"), QStringLiteral("离开屏幕，去看一看远处"),
         QStringLiteral("走到窗边，看看远处的树或天空。\n这五分钟，不回到工作。"),
         QStringLiteral("window.vertical.open")},
    };
    return catalogue;
}

const Practice &Practice::with(QStringView id)
{
    for (const Practice &practice : all()) {
        if (practice.id == id)
            return practice;
    }
    // An unknown or empty id ends here, so callers get a usable practice without checking; first()
    // needs the catalogue to be non-empty.
    return all().first();
}
