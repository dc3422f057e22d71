/*
 * Runs an AppModel on the real services in a temporary home and checks the effects outside the
 * model: the settings file and the autostart entry on disk.
 */
#include "AppServices.h"
#include "SettingsPersistence.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

/// The model on the real services, with the user's folders moved into a temporary one.
class tst_AppServices final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // The variables must be set before the first model is made, since the services derive
        // their folders from them.
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    }

    void theModelRunsOnTheRealServices()
    {
        AppModel model(AppServices::real(QString()));
        QCOMPARE(model.settings(), AppSettings::defaults());
        // No notification server on this private bus: the start-up task reads "denied".
        QTRY_COMPARE(model.notificationStatus(), NotificationAuthorizationStatus::denied);
        QVERIFY(model.nextBreakDate() > model.now());

        model.setSoundEnabled(false);
        const QString settings = QDir(m_home.path()).filePath(QStringLiteral("data/Ostrel/settings.json"));
        // Loaded from disk right after the setter, without waiting, so the model must have written
        // the file by the time setSoundEnabled returns.
        QCOMPARE(SettingsPersistence::load(settings).soundEnabled, false);

        model.setLaunchAtLogin(true);
        QVERIFY(!model.loginItemMessage());
        QVERIFY(QFile::exists(
            QDir(m_home.path()).filePath(QStringLiteral("config/autostart/app.kemb.ostrel.desktop"))));
        // Here only the setting is checked, not whether the autostart entry is gone.
        model.setLaunchAtLogin(false);
        QVERIFY(!model.settings().launchAtLogin);
    }
};

QTEST_GUILESS_MAIN(tst_AppServices)
#include "tst_AppServices.moc"
