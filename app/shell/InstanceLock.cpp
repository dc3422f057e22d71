#include "InstanceLock.h"

#include "BreakLog.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

InstanceLock::InstanceLock(const QString &folder)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(QLatin1StringView(fileName)))
    , m_file(m_path)
{
    // Ostrel runs for days: its lock is stale only when its process is gone, never by age.
    m_file.setStaleLockTime(0);
}

bool InstanceLock::tryLock()
{
    if (!QDir().mkpath(m_folder)) {
        qWarning("ostrel: cannot create %s for the lock that keeps Ostrel to one process",
                 qPrintable(QDir::toNativeSeparators(m_folder)));
        return true;
    }
    if (m_file.tryLock(0))
        return true;
    if (m_file.error() == QLockFile::LockFailedError)
        return false;
    qWarning("ostrel: cannot write %s, so nothing keeps a second Ostrel from starting",
             qPrintable(QDir::toNativeSeparators(m_path)));
    return true;
}

qint64 InstanceLock::holder() const
{
    qint64 pid = 0;
    QString hostName;
    QString application;
    return m_file.getLockInfo(&pid, &hostName, &application) ? pid : 0;
}

QString InstanceLock::defaultFolder()
{
    // Read directly: QStandardPaths would invent a folder in /tmp, with a warning, when it is unset.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return BreakLog::applicationSupportDirectory();
}
