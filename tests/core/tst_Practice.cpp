/*
 * Pins down the catalogue of practices and the lookup by id. catalogue() compares each entry field
 * by field with its expected texts, idsInOrder() fixes the length and order of the list, and
 * with() checks that an id finds its entry and that an unmatched one falls back to "breath". A
 * change to a text, an id or the order in the catalogue therefore has to be made here as well.
 */
#include "Practice.h"

#include <QTest>

class tst_Practice final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void idsInOrder();
    void with_data();
    void with();
};

void tst_Practice::catalogue_data()
{
    // The position is part of what is checked: the right entry in the wrong place fails.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("guidance");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("symbol");

    // The en dash of the first title is U+2013, with no spaces around it.
    QTest::newRow("breath") << 0 << "breath" << QStringLiteral("呼吸 4\u20136") << "松开下巴，肩膀落下来"
                            << "吸气 4 秒，呼气 6 秒。\n不必用力，只跟随节奏。"
                            << "wind";
    QTest::newRow("eyes") << 1 << "eyes"
                          << "眼睛 20-20-20"
                          << "看向远处，让目光松开"
                          << "看向 20 步外，停留 20 秒。\n重复三次，不处理消息。"
                          << "eye";
    QTest::newRow("shoulders") << 2 << "shoulders"
                               << "松开肩颈"
                               << "吸气时耸肩，呼气时落下"
                               << "让肩膀离开耳朵，再慢慢落下。\n重复三轮，不追求标准。"
                               << "figure.mind.and.body";
    QTest::newRow("window") << 3 << "window"
                            << "走到窗边"
                            << "离开屏幕，去看一看远处"
                            << "走到窗边，看看远处的树或天空。\n这五分钟，不回到工作。"
                            << "window.vertical.open";
}

void tst_Practice::catalogue()
{
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, guidance);
    QFETCH(QString, detail);
    QFETCH(QString, symbol);

    // The fields are filled by position, so this order must follow the declaration in Practice;
    // all five are strings, and a swap would still compile.
    const Practice expected{id, title, guidance, detail, symbol};
    QCOMPARE(Practice::all().at(index), expected);
}

void tst_Practice::idsInOrder()
{
    QStringList ids;
    for (const Practice &practice : Practice::all())
        ids.append(practice.id);
    // Comparing the whole list also catches a fifth entry, which the lookups by index in
    // catalogue() would never notice.
    QCOMPARE(ids, QStringList({"breath", "eyes", "shoulders", "window"}));
}

void tst_Practice::with_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expectedId");

    QTest::newRow("eyes") << "eyes"
                          << "eyes";
    QTest::newRow("window") << "window"
                            << "window";
    QTest::newRow("breath") << "breath"
                            << "breath";
    // Ids match exactly: "Eyes" differs from "eyes" by case, and " eyes" below by a space that is
    // not trimmed. Both get the fallback, just like an unknown id.
    QTest::newRow("other case") << "Eyes"
                                << "breath";
    QTest::newRow("empty") << ""
                           << "breath";
    QTest::newRow("padded") << " eyes"
                            << "breath";
    QTest::newRow("unknown") << "yoga"
                             << "breath";
}

void tst_Practice::with()
{
    QFETCH(QString, id);
    QFETCH(QString, expectedId);

    // Bound as a reference on purpose: a copy would have its own address and fail the last check.
    // That check also means that repeated calls must return the same object.
    const Practice &practice = Practice::with(id);
    QCOMPARE(practice.id, expectedId);
    QCOMPARE(&practice, &Practice::with(expectedId)); // the catalogue entry itself, not a copy
}

QTEST_APPLESS_MAIN(tst_Practice)
#include "tst_Practice.moc"
