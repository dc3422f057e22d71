/*
 * Finds a data folder by testing paths relative to the executable, so the working directory has no
 * effect.
 */
#include "InstalledData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace InstalledData {

QString directory(const QString &relative)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    // The nearer parent wins: from /usr/bin, "icons" tries /usr/share/icons before /share/icons.
    for (const QString &up : {QStringLiteral(".."), QStringLiteral("../..")}) {
        const QString candidate = QDir::cleanPath(bin.filePath(up + QStringLiteral("/share/") + relative));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

} // namespace InstalledData
