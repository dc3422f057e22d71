#include "SystemTimeZone.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

SystemTimeZone::SystemTimeZone(QString zoneFile, Reader read)
    : m_zoneFile(std::move(zoneFile))
    , m_read(std::move(read))
{}

SystemTimeZone::~SystemTimeZone()
{
    // Null once the application object has taken its children along.
    delete m_watcher;
}

QTimeZone SystemTimeZone::timeZone() const
{
    QByteArray tzVariable = qgetenv("TZ");
    if (!watching() || tzVariable != m_tzVariable)
        m_stale = true;
    if (m_stale) {
        m_zone = usable(m_read());
        m_tzVariable = std::move(tzVariable);
        m_stale = false;
    }
    return m_zone;
}

QTimeZone SystemTimeZone::usable(const QTimeZone &zone)
{
    return zone.isValid() ? zone : QTimeZone::utc();
}

bool SystemTimeZone::watching() const
{
    if (m_watcher)
        return true;
    QCoreApplication *application = QCoreApplication::instance();
    if (m_watchFailed || !application || application->thread() != QThread::currentThread())
        return false;

    // The zone file is usually a symbolic link that is replaced, not written: only its folder
    // sees that. Watching the file as well catches a zone file rewritten in place.
    auto *watcher = new QFileSystemWatcher(application);
    const QString folder = QFileInfo(m_zoneFile).absolutePath();
    if (!watcher->addPath(folder)) {
        qWarning("Cannot watch %s for changes of the time zone; reading the zone at every use",
                 qPrintable(folder));
        delete watcher;
        m_watchFailed = true;
        return false;
    }
    const auto changed = [this, watcher] {
        m_stale = true;
        // A replaced file drops out of the watch.
        if (QFileInfo::exists(m_zoneFile) && !watcher->files().contains(m_zoneFile) &&
            !watcher->addPath(m_zoneFile))
            qWarning("Cannot watch %s for changes of the time zone", qPrintable(m_zoneFile));
    };
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, changed);
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, watcher, changed);
    changed();
    m_watcher = watcher;
    return true;
}

const TimeZoneProvider &TimeZoneProvider::system()
{
    static const SystemTimeZone zone;
    return zone;
}
