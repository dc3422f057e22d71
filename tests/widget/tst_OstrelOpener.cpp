#include "AppDelegate.h"
#include "BusBarrier.h"
#include "OstrelOpener.h"
#include "OstrelWidgetEntryView.h"
#include "ReopenNotification.h"
#include "SingleInstance.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>

namespace {
/// Stands for the desktop's handler of the "ostrel" scheme.
class DesktopHandler final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

enum class Holder {
    /// Nothing holds the application's name.
    nobody,
    /// The application's own single instance, on a connection of its own.
    ostrel,
    /// A process holds the name but serves nothing under it.
    stranger,
};

const QString holderConnection = QStringLiteral("holder");
} // namespace

Q_DECLARE_METATYPE(Holder)

// The widget's side against the application's real single-instance service.
class tst_OstrelOpener final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_barrier.serve(QDBusConnection::sessionBus()));
        QDesktopServices::setUrlHandler(QString::fromLatin1(AppDelegate::urlScheme), &m_desktop, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QString::fromLatin1(AppDelegate::urlScheme)); }

    void cleanup()
    {
        m_desktop.opened.clear();
        // Leaving the bus releases the name.
        QDBusConnection::disconnectFromBus(holderConnection);
    }

    void theRunningApplicationFirstTheDesktopOtherwise_data()
    {
        QTest::addColumn<Holder>("holder");
        QTest::addColumn<int>("reopened");
        QTest::addColumn<int>("openedByTheDesktop");
        QTest::newRow("a running Ostrel takes it") << Holder::ostrel << 1 << 0;
        QTest::newRow("none: the desktop opens it") << Holder::nobody << 0 << 1;
        QTest::newRow("a name holder that does not answer Open") << Holder::stranger << 0 << 1;
    }

    void theRunningApplicationFirstTheDesktopOtherwise()
    {
        QFETCH(Holder, holder);
        QFETCH(int, reopened);
        QFETCH(int, openedByTheDesktop);
        QDBusConnection holderBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, holderConnection);
        QVERIFY(holderBus.isConnected());
        SingleInstance instance(holderBus);
        if (holder == Holder::ostrel)
            QCOMPARE(instance.start({}), SingleInstance::Role::primary);
        if (holder == Holder::stranger)
            QVERIFY(holderBus.registerService(QLatin1StringView(SingleInstance::serviceName)));
        QSignalSpy reopens(&ReopenNotification::instance(), &ReopenNotification::reopenOstrelWindow);

        OstrelOpener opener(QDBusConnection::sessionBus());
        const QUrl link(QString::fromLatin1(OstrelWidgetEntryView::openUrl));
        opener.open(link);
        QTRY_COMPARE(reopens.count() + m_desktop.opened.size(), 1);
        // The holder's answer was sent before this round trip: the opener has had it.
        QVERIFY(m_barrier.pass(holderBus));
        QCOMPARE(reopens.count(), reopened);
        QCOMPARE(m_desktop.opened, QList<QUrl>(openedByTheDesktop, link));
    }

    void withoutBusTheDesktopOpensIt()
    {
        OstrelOpener opener(QDBusConnection(QStringLiteral("not connected")));
        const QUrl link(QString::fromLatin1(OstrelWidgetEntryView::openUrl));
        opener.open(link);
        QCOMPARE(m_desktop.opened, QList<QUrl>{link});
    }

private:
    DesktopHandler m_desktop;
    BusBarrier m_barrier;
};

QTEST_MAIN(tst_OstrelOpener)
#include "tst_OstrelOpener.moc"
