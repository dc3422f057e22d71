#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <sys/types.h>
#include <unistd.h>

/// Makes a file unreadable to the test while it lives: its mode becomes 000, and since modes do
/// not stop root, a test run as root acts as the user nobody meanwhile, who is given the test's
/// folder so that files can still be made and renamed in it.
class UnreadableFile final
{
public:
    static constexpr uid_t nobody = 65534;

    /// `file` lies somewhere under `folder`.
    UnreadableFile(const QString &file, const QString &folder)
    {
        if (!QFile::setPermissions(file, {}))
            return;
        if (::geteuid() != 0) {
            m_ready = true;
            return;
        }
        bool given = giveToNobody(folder);
        for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            given = giveToNobody(it.next()) && given;
        m_actingAsNobody = given && ::seteuid(nobody) == 0;
        m_ready = m_actingAsNobody;
    }
    ~UnreadableFile()
    {
        if (m_actingAsNobody && ::seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    Q_DISABLE_COPY_MOVE(UnreadableFile)

    bool isReady() const { return m_ready; }

private:
    static bool giveToNobody(const QString &path)
    {
        return ::chown(QFile::encodeName(path), nobody, nobody) == 0;
    }

    bool m_ready = false;
    bool m_actingAsNobody = false;
};
