/*
 * Checks that a HistoryPreload, which is given a path when built, hands out from take() the same
 * sessions that BreakLog::load() would read at that moment. The tests cover missing, empty, long
 * and damaged files, a file saved again after the preload was built, and a request for a different
 * path. Each works on files in its own temporary directory.
 */
#include "CoreTestSupport.h"
#include "HistoryPreload.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QList<BreakSession> history(int count, const QString &practice = QStringLiteral("breath"))
{
    QList<BreakSession> sessions;
    // Newest first: starts lie 1200 s apart and each session lasts 300 s, so none overlap.
    // Sessions 0, 3, 6 and so on are unfinished, which puts both states into any history of two or
    // more.
    for (int n = 0; n < count; ++n)
        sessions.append({QUuid::createUuid(), Date(790000000.0 - n * 1200), Date(790000300.0 - n * 1200),
                         practice, 300, n % 3 != 0});
    return sessions;
}

} // namespace

class tst_HistoryPreload final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before every test and every data row, so no row finds a file left by
    // another; "no file" depends on that.
    void init();

    void givesWhatLoadGives_data();
    void givesWhatLoadGives();
    void aHistorySavedMeanwhileIsReadAgain();
    void anotherFileIsReadItself();

private:
    QString path(const QString &name = QStringLiteral("sessions.json")) const
    {
        return m_dir->filePath(name);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HistoryPreload::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_HistoryPreload::givesWhatLoadGives_data()
{
    // An empty optional means that no file is written, which is a different case from a file
    // holding an empty history.
    QTest::addColumn<std::optional<QByteArray>>("bytes");

    QTest::newRow("no file") << std::optional<QByteArray>();
    QTest::newRow("empty history") << std::optional(BreakLog::encode({}));
    QTest::newRow("short history") << std::optional(BreakLog::encode(history(3)));
    QTest::newRow("long history") << std::optional(BreakLog::encode(history(20000)));
    // Well-formed JSON that is no valid session. The row doesn't fix the result, only that take()
    // and load() agree and the file keeps its bytes.
    QTest::newRow("damaged") << std::optional(QByteArray("[{\"id\": 1}]"));
}

void tst_HistoryPreload::givesWhatLoadGives()
{
    QFETCH(std::optional<QByteArray>, bytes);

    if (bytes)
        QVERIFY(writeFile(path(), *bytes));
    // Built only after the file is in place, so that an early reading can find it.
    HistoryPreload preload(path());
    QCOMPARE(preload.take(path()), BreakLog::load(path()));
    if (bytes)
        QCOMPARE(readFile(path()), *bytes); // reading writes nothing back
}

void tst_HistoryPreload::aHistorySavedMeanwhileIsReadAgain()
{
    // Five sessions first, then six of another practice, so a stale result can't pass for the new
    // one.
    QVERIFY(BreakLog::save(history(5), path()));
    HistoryPreload preload(path());
    // Whether the reading is done by now or not, what is taken is the file as it is now.
    const QList<BreakSession> saved = history(6, QStringLiteral("eyes"));
    QVERIFY(BreakLog::save(saved, path()));
    QCOMPARE(preload.take(path()), saved);
}

void tst_HistoryPreload::anotherFileIsReadItself()
{
    const QList<BreakSession> other = history(2);
    QVERIFY(BreakLog::save(history(4), path()));
    QVERIFY(BreakLog::save(other, path(QStringLiteral("other.json"))));
    // The preload is built for the four sessions but asked for the other path; returning what it
    // was built for would give four instead of two.
    HistoryPreload preload(path());
    QCOMPARE(preload.take(path(QStringLiteral("other.json"))), other);
}

QTEST_GUILESS_MAIN(tst_HistoryPreload)
#include "tst_HistoryPreload.moc"
