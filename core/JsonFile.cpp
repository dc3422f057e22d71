#include "JsonFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

QString setAsideName(const QString &path, const QDateTime &when)
{
    return path + QStringLiteral(".unreadable-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

namespace {

std::optional<QString> createFolderOf(const QString &path)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path.toStdString()).parent_path();
    std::filesystem::create_directories(folder, error);
    if (error)
        return QString::fromStdString(error.message());
    return std::nullopt;
}

// A failure to set the old file aside stops the write: overwriting it would lose it.
std::optional<QString> setAsideIfUnreadable(const QString &path,
                                            const std::function<bool(const QByteArray &)> &decodes)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const auto bytes = read(path);
    if (bytes && decodes(*bytes))
        return std::nullopt;
    QString target = setAsideName(path, QDateTime::currentDateTime());
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = setAsideName(path, QDateTime::currentDateTime()) + u'-' + QString::number(n);
    QFile file(path);
    if (!file.rename(target))
        return file.errorString();
    return std::nullopt;
}

} // namespace

std::optional<QString> write(const QString &path, const QByteArray &bytes,
                             const std::function<bool(const QByteArray &)> &decodes)
{
    if (auto error = createFolderOf(path))
        return error;
    if (auto error = setAsideIfUnreadable(path, decodes))
        return error;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace JsonFile
