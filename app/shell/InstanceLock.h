#pragma once

#include <QLockFile>
#include <QString>

/// The lock file held by the running Ostrel, so that a start the session bus cannot join to it
/// (no bus, or another one) does not make a second process writing the same files.
class InstanceLock final
{
public:
    static constexpr auto fileName = "app.kemb.ostrel.lock";

    /// The lock file in `folder`, created when missing.
    explicit InstanceLock(const QString &folder = defaultFolder());

    /// Takes the lock unless a running process holds it; a lock left by a process that is gone
    /// is taken over. A lock that cannot be written at all is logged and counts as taken, so
    /// Ostrel still runs.
    bool tryLock();

    /// The process holding the lock, after tryLock() failed; 0 when it cannot be read.
    qint64 holder() const;

    QString filePath() const { return m_path; }

    /// The session's runtime folder ($XDG_RUNTIME_DIR), else the data folder's base.
    static QString defaultFolder();

private:
    QString m_folder;
    QString m_path;
    QLockFile m_file;
};
