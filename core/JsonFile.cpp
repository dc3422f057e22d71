#include "JsonFile.h"

#include <QDir>
#include <QHash>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace JsonFile {

std::optional<QByteArray> read(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<Stamp> stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return Stamp{info.size(), info.lastModified(), info.metadataChangeTime()};
}

QString setAsideName(const QString &path, const QDateTime &when)
{
    return path + QStringLiteral(".unreadable-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

namespace {

/// Decoding a long history only to learn that it is readable costs more than the write itself.
/// Each file's stamp as this process last knew it readable.
QHash<QString, Stamp> &knownReadable()
{
    static QHash<QString, Stamp> files;
    return files;
}

bool isKnownReadable(const QString &path)
{
    const auto known = knownReadable().constFind(path);
    if (known == knownReadable().constEnd() || stampOf(path) != *known)
        return false;
    // Unchanged, but this process may have lost the right to read it meanwhile.
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

SaveResult createFolderOf(const QString &path)
{
    const std::filesystem::path folder = std::filesystem::path(path.toStdString()).parent_path();
    if (folder.empty())
        return SaveResult::success(); // a bare file name lives in the working folder, which exists
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return SaveResult::failure(QString::fromStdString(error.message()));
    return SaveResult::success();
}

// QFile does not say why it could not open a file; the C library does.
bool readingRefused(const QString &path)
{
    errno = 0;
    if (std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb")) {
        std::fclose(file);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

// A failure to set the old file aside stops the write: overwriting it would lose it.
SaveResult setAsideIfUnreadable(const QString &path, const std::function<bool(const QByteArray &)> &decodes,
                                const SetAsideReport &report)
{
    if (!QFileInfo::exists(path) || isKnownReadable(path))
        return SaveResult::success();
    const auto bytes = read(path);
    if (bytes && decodes(*bytes))
        return SaveResult::success();
    const SetAside::Cause cause =
        !bytes && readingRefused(path) ? SetAside::Cause::noPermission : SetAside::Cause::damaged;
    QString target = setAsideName(path, QDateTime::currentDateTime());
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = setAsideName(path, QDateTime::currentDateTime()) + u'-' + QString::number(n);
    QFile file(path);
    if (!file.rename(target))
        return SaveResult::failure(file.errorString());
    if (report)
        report({path, target, cause});
    return SaveResult::success();
}

// The name QSaveFile gives its temporary file: the target's name, a dot and six ASCII letters.
bool isTemporaryOf(QStringView name, QStringView target)
{
    constexpr qsizetype letters = 6;
    if (name.size() != target.size() + 1 + letters || !name.startsWith(target) || name[target.size()] != u'.')
        return false;
    return std::all_of(name.end() - letters, name.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

// A save cut short (the process killed) can leave the temporary file of QSaveFile behind. Saves
// of one file never overlap, so any such file found before a save is a leftover; nothing else in
// the folder is touched.
void removeLeftoverTemporaries(const QString &path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString targetName = target.fileName();
    for (const QString &name : folder.entryList(QDir::Files | QDir::NoSymLinks)) {
        if (!isTemporaryOf(name, targetName))
            continue;
        QFile file(folder.filePath(name));
        if (!file.remove()) {
            qWarning("Could not remove %s, left by an interrupted save: %s", qUtf8Printable(file.fileName()),
                     qUtf8Printable(file.errorString()));
        }
    }
}

} // namespace

SaveResult write(const QString &path, const QByteArray &bytes,
                 const std::function<bool(const QByteArray &)> &decodes, const SetAsideReport &report)
{
    if (SaveResult folder = createFolderOf(path); !folder)
        return folder;
    removeLeftoverTemporaries(path);
    if (SaveResult setAside = setAsideIfUnreadable(path, decodes, report); !setAside)
        return setAside;
    // Unbuffered, so every byte goes through write(): commit() does not notice a failed final
    // flush (QTBUG-75077) and would put a cut-short file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::failure(file.errorString());
    for (qint64 done = 0; done < bytes.size();) {
        // A short write is followed by one more, which then reports the reason (disk full…).
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            SaveResult failed = SaveResult::failure(file.errorString());
            file.cancelWriting();
            return failed;
        }
        done += written;
    }
    if (!file.commit())
        return SaveResult::failure(file.errorString());
    markReadable(path);
    return SaveResult::success();
}

void markReadable(const QString &path)
{
    if (const std::optional<Stamp> stamp = stampOf(path))
        knownReadable().insert(path, *stamp);
    else
        knownReadable().remove(path);
}

} // namespace JsonFile
